// SPDX-License-Identifier: MIT
// Every caption of the four windows fits its control at the designed size
// in every language the program speaks: a label's text within the label
// (wrapped where the label wraps, and an auto-sizing label within its
// container), a button's caption on the button, a frame's title on its
// border, each tab's caption on its tab, a box's placeholder in the box and
// the menu bar on one line. Set RURUDEZ_CAPTION_SHOTS to a folder to get a
// picture of each window in each language there.
#include "FakePlatform.h"
#include "ChosenLanguage.h"
#include "TestMain.h"
#include "controls/FormStyle.h"
#include "controls/ResultLabel.h"
#include "reading/Language.h"
#include "reading/ReadingReport.h"
#include "windows/frmAbout.h"
#include "windows/frmCompare.h"
#include "windows/frmMain.h"
#include "windows/frmNagScreen2.h"

#include <QAbstractButton>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTabBar>
#include <QtTest>

#include <climits>

namespace {

// Room a button's face keeps around its caption, and a frame's border
// around its title, in pixels on each side.
constexpr int kButtonPadding = 4;
constexpr int kTitlePadding = 8;

// A caption as it is shown: "&&" is one ampersand, "&" marks a key.
QString shown(QString caption)
{
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    return caption.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

QString where(const QWidget* widget, const QString& text)
{
    return widget->window()->metaObject()->className() + QStringLiteral(" ") + widget->objectName()
        + QStringLiteral(": \"") + text + QLatin1Char('"');
}

// What does not fit, one line for each control; empty when all fit.
QStringList overflowsOfLabel(const QLabel* label)
{
    const QString text = label->text();
    if (text.isEmpty())
        return {};
    const QFontMetrics metrics(label->font());
    const QRect room = label->contentsRect();
    if (label->wordWrap()) {
        const QRect needed = metrics.boundingRect(QRect(room.topLeft(), QSize(room.width(), INT_MAX)),
                                                  int(label->alignment()) | Qt::TextWordWrap, text);
        if (needed.height() > room.height() || needed.width() > room.width())
            return {where(label, text) + QStringLiteral(" needs %1 x %2 in %3 x %4")
                                             .arg(needed.width()).arg(needed.height())
                                             .arg(room.width()).arg(room.height())};
        return {};
    }
    // An auto-sizing label grows to its text: the text on one line, and the
    // label within its container.
    QStringList problems;
    const int width = metrics.boundingRect(QRect(0, 0, INT_MAX, INT_MAX), 0, text).width();
    if (width > room.width())
        problems.append(where(label, text) + QStringLiteral(" is %1 wide in %2").arg(width).arg(room.width()));
    if (const QWidget* parent = label->parentWidget(); parent && !parent->rect().contains(label->geometry()))
        problems.append(where(label, text) + QStringLiteral(" reaches out of its container"));
    return problems;
}

QStringList overflowsOf(QWidget* window)
{
    QStringList problems;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->isWindow())
            continue; // menus and the like are windows of their own
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            problems += overflowsOfLabel(label);
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            const QString text = shown(button->text());
            const int width = QFontMetrics(button->font()).horizontalAdvance(text) + 2 * kButtonPadding;
            if (!text.isEmpty() && width > button->width())
                problems.append(where(button, text) + QStringLiteral(" is %1 wide on %2").arg(width).arg(button->width()));
        } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
            const QString text = shown(frame->title());
            const int width = QFontMetrics(frame->font()).horizontalAdvance(text) + 2 * kTitlePadding;
            if (width > frame->width())
                problems.append(where(frame, text) + QStringLiteral(" is %1 wide on %2").arg(width).arg(frame->width()));
        } else if (auto* box = qobject_cast<QLineEdit*>(widget)) {
            const int width = QFontMetrics(box->font()).horizontalAdvance(box->text());
            if (width > box->contentsRect().width() - 2 * kButtonPadding)
                problems.append(where(box, box->text()) + QStringLiteral(" overflows its box"));
        } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                const QString text = shown(tabs->tabText(i));
                const QRect tab = tabs->tabRect(i);
                const int width = QFontMetrics(tabs->font()).horizontalAdvance(text);
                if (width > tab.width() - 2 * kButtonPadding || tab.left() < 0 || tab.right() >= tabs->width())
                    problems.append(where(tabs, text) + QStringLiteral(" is %1 wide on a tab %2 wide at %3 in %4")
                                                            .arg(width).arg(tab.width()).arg(tab.x()).arg(tabs->width()));
            }
        } else if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
            for (QAction* action : bar->actions()) {
                const QRect item = bar->actionGeometry(action);
                if (!action->isSeparator() && (item.isEmpty() || !bar->rect().contains(item)))
                    problems.append(where(bar, action->text()) + QStringLiteral(" is not on the menu bar"));
            }
        }
    }
    return problems;
}

} // namespace

class tst_CaptionsFit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { FormStyle::registerFonts(); }
    void cleanup()
    {
        Language::Uninstall();
        ForgetChosenLanguage();
    }

    void everyCaptionFits_data();
    void everyCaptionFits();
};

void tst_CaptionsFit::everyCaptionFits_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::newRow("en") << QByteArray("en");
    QTest::newRow("de") << QByteArray("de");
    QTest::newRow("fr") << QByteArray("fr");
}

void tst_CaptionsFit::everyCaptionFits()
{
    QFETCH(QByteArray, language);
    ChooseLanguage(language);
    QCOMPARE(Language::Install(), QString::fromLatin1(language));

    FakePlatform platform;
    frmMain main;
    main.LoadResultPage();
    frmAbout about;
    frmNagScreen2 exit;
    frmCompare compare(QStringLiteral("Brown"));
    QList<QWidget*> windows = {&main, &about, &exit, &compare};
    for (QWidget* window : windows) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

    QStringList problems;
    for (QWidget* window : windows)
        problems += overflowsOf(window);

    // Texts a control takes on later: every appeal of the exit window, and
    // every reading, with its keywords, on the result page.
    for (int appeal = 0; appeal < 4; ++appeal) {
        exit.Label2->setText(frmNagScreen2::AppealText(appeal));
        problems += overflowsOfLabel(exit.Label2);
    }
    for (int number : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 22}) {
        const ReadingReport::Meaning meaning = ReadingReport::MeaningOf(number);
        compare.lblSurnameReading->setText(frmCompare::tr("%1: number %2, %3").arg("Brown").arg(number).arg(meaning.keywords));
        problems += overflowsOfLabel(compare.lblSurnameReading);
        for (int block : {0, 1}) {
            main.lblResult[std::size_t(block * 3 + 1)]->setText(meaning.keywords);
            main.lblResult[std::size_t(block * 3 + 1)]->adjustSize();
            main.lblResult[std::size_t(block * 3 + 2)]->setText(meaning.interpretation);
            problems += overflowsOfLabel(main.lblResult[std::size_t(block * 3 + 1)]);
            problems += overflowsOfLabel(main.lblResult[std::size_t(block * 3 + 2)]);
        }
    }

    if (const QString folder = qEnvironmentVariable("RURUDEZ_CAPTION_SHOTS"); !folder.isEmpty()) {
        QVERIFY(main.grab().save(QDir(folder).filePath(QStringLiteral("frmMain-input-%1.png")
                                                           .arg(QString::fromLatin1(language)))));
        main.fraResult->raise();
        for (QWidget* window : windows) {
            const QString file = QStringLiteral("%1-%2.png").arg(window->metaObject()->className(),
                                                                 QString::fromLatin1(language));
            QVERIFY(window->grab().save(QDir(folder).filePath(file)));
        }
    }
    problems.removeDuplicates();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

RURUDEZ_TEST_MAIN(tst_CaptionsFit)
#include "tst_CaptionsFit.moc"
