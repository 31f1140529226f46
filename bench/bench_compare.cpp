// SPDX-License-Identifier: MIT
// The Compare Names window where its user feels it: a paste of 10,000
// names from Ctrl+V to the table holding them all and drawn, and a key
// typed at the end of those 10,000 names to the table drawn again. The
// floor is a bare QPlainTextEdit beside a bare QTableView over a
// QStringListModel of the same names, in the same run, driven and timed
// the same way; each figure is printed with its ratio to the floor.
// Figures only; nothing here passes or fails on a time.
#include "controls/FormStyle.h"
#include "controls/NameListBox.h"
#include "windows/frmCompare.h"

#include <QAbstractItemModel>
#include <QClipboard>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QStringListModel>
#include <QTableView>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

constexpr int kNames = 10000;
constexpr int kRuns = 7;
constexpr int kKeys = 40;

// 10,000 different names of letters only: "Ba", "Bb", ... "Bzzz".
QString names()
{
    QStringList list;
    for (int i = 0; i < kNames; ++i) {
        QString name = QStringLiteral("B");
        for (int n = i; n > 0 || name.size() == 1; n /= 26)
            name += QChar(u'a' + n % 26);
        list.append(name);
    }
    return list.join(QLatin1Char('\n'));
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A window under test: its box, its table and what makes the table follow
// the box (for the floor, the model reset from the box's text).
struct Subject {
    QWidget* window;
    QPlainTextEdit* box;
    QTableView* table;
};

// Milliseconds from the key sent to the box to the table drawn.
double timeKey(const Subject& subject, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(subject.box, key, modifiers);
    subject.table->viewport()->repaint();
    return double(timer.nsecsElapsed()) / 1e6;
}

void report(const char* what, double figure, double floor)
{
    qInfo("%-44s %8.2f ms   floor %7.2f ms   ratio %5.1f", what, figure, floor, floor > 0 ? figure / floor : 0.0);
}

} // namespace

class bench_compare : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { FormStyle::registerFonts(); }
    void pasteAndTyping();

private:
    // The paste and the typing figures of one subject, made fresh for each run.
    std::pair<double, double> measure(const std::function<Subject()>& make);
};

std::pair<double, double> bench_compare::measure(const std::function<Subject()>& make)
{
    std::vector<double> pastes;
    std::vector<double> keys;
    for (int run = 0; run < kRuns; ++run) {
        const Subject subject = make();
        subject.window->show();
        if (!QTest::qWaitForWindowExposed(subject.window))
            return {};
        subject.box->setFocus();
        QApplication::clipboard()->setText(names());
        pastes.push_back(timeKey(subject, Qt::Key_V, Qt::ControlModifier));
        if (subject.table->model()->rowCount() < kNames)
            qWarning("the table holds %d rows", subject.table->model()->rowCount());
        for (int i = 0; i < kKeys; ++i)
            keys.push_back(timeKey(subject, Qt::Key(Qt::Key_A + i % 26), Qt::NoModifier));
        delete subject.window;
    }
    return {median(pastes), median(keys)};
}

void bench_compare::pasteAndTyping()
{
    const auto [floorPaste, floorKey] = measure([] {
        auto* window = new QWidget;
        window->resize(680, 440);
        auto* box = new QPlainTextEdit(window);
        box->setGeometry(8, 8, 176, 400);
        auto* model = new QStringListModel(window);
        auto* table = new QTableView(window);
        table->setGeometry(200, 8, 470, 400);
        table->setModel(model);
        QObject::connect(box, &QPlainTextEdit::textChanged, model,
                         [box, model] { model->setStringList(box->toPlainText().split(QLatin1Char('\n'))); });
        return Subject{window, box, table};
    });
    const auto [paste, key] = measure([] {
        auto* window = new frmCompare(QStringLiteral("Brown"));
        return Subject{window, window->txtNames, window->grdNames};
    });
    qInfo("Compare Names, median of %d runs (%d keys each for typing):", kRuns, kKeys);
    report("paste of 10,000 names to the table drawn", paste, floorPaste);
    report("a key typed after 10,000 names, table drawn", key, floorKey);
}

QTEST_MAIN(bench_compare)
#include "bench_compare.moc"
