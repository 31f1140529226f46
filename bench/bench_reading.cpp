// SPDX-License-Identifier: MIT
// One reading: cmdProceed_Click from the button to all six labels filled, on
// the real main window. For pasted names of a mebibyte and more it also
// prints the engine's own time for the same names and how far the peak
// memory of the reading rises above what the process held before.
#include "engine/modPetNumerology.h"
#include "controls/FormStyle.h"
#include "windows/frmMain.h"
#include "controls/ResultLabel.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QtTest>

namespace {

// A line of /proc/self/status in KiB ("VmRSS", "VmHWM").
qint64 statusKiB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpression line(QStringLiteral("^%1:\\s*(\\d+) kB").arg(QLatin1String(field)),
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

// Starts a new peak: VmHWM falls back to the present VmRSS.
void resetPeak()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
}

QString repeated(const QString& pattern, qsizetype size)
{
    QString text;
    text.reserve(size);
    while (text.size() < size)
        text += pattern;
    text.truncate(size);
    return text;
}

} // namespace

class bench_reading : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { FormStyle::registerFonts(); }
    void reading_data();
    void reading();
};

void bench_reading::reading_data()
{
    QTest::addColumn<QStringList>("names");
    // Two pets in turn, so that every reading really changes all six labels.
    QTest::newRow("Charlie Max, then Bella Brown") << QStringList{"Charlie", "Max", "Bella", "Brown"};
    QTest::newRow("1000-letter pasted names")
        << QStringList{QString(1000, QLatin1Char('q')), "Brown", QString(1000, QLatin1Char('z')), "Smith"};
    // Pasted once; the same names read again and again.
    QTest::newRow("1 MiB without letters, pasted")
        << QStringList{repeated(QStringLiteral("7-2. "), 1 << 20), "Max"};
    QTest::newRow("8 MiB of letters and others, pasted")
        << QStringList{repeated(QStringLiteral("Charlie Max 7, "), 8 << 20), "Brown"};
}

void bench_reading::reading()
{
    QFETCH(QStringList, names);
    frmMain form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    if (names.size() == 2) {
        form.txtNameFirst->setText(names.at(0));
        form.txtNameLast->setText(names.at(1));
        QCoreApplication::processEvents();

        QElapsedTimer engine;
        engine.start();
        const std::string first = names.at(0).toStdString();
        const std::string last = names.at(1).toStdString();
        const int numbers = modPetNumerology::GetNameNumber(first) + modPetNumerology::GetNameNumber(last);
        const qint64 engineNs = engine.nsecsElapsed();

        const qint64 before = statusKiB("VmRSS");
        resetPeak();
        form.cmdProceed_Click();
        const qint64 peak = statusKiB("VmHWM");
        // -median runs the function again; the first figures are the ones
        // of a fresh window.
        static QSet<QString> told;
        if (!told.contains(QString::fromLatin1(QTest::currentDataTag())))
            qInfo("%s: engine alone %.2f ms (numbers %d); peak memory of a reading %.1f MiB above the %.1f MiB held",
                  QTest::currentDataTag(), engineNs / 1e6, numbers, (peak - before) / 1024.0, before / 1024.0);
        told.insert(QString::fromLatin1(QTest::currentDataTag()));

        QBENCHMARK {
            form.cmdProceed_Click();
        }
    } else {
        int turn = 0;
        QBENCHMARK {
            form.txtNameFirst->setText(names.at(turn));
            form.txtNameLast->setText(names.at(turn + 1));
            form.cmdProceed_Click();
            turn = 2 - turn;
        }
    }
    QVERIFY(!form.lblResult[5]->text().isEmpty());
}

QTEST_MAIN(bench_reading)
#include "bench_reading.moc"
