// SPDX-License-Identifier: MIT
// The main window used with the keyboard alone, key events only, no mouse
// and no calls into the window: a reading, its tabs and back again, and the
// desktop's keys for the context menu, the reading commands and the help.
#include "KeyboardHelpers.h"
#include "WindowsTestCase.h"
#include "windows/frmMain.h"
#include "controls/LinkLabel.h"
#include "controls/ResultLabel.h"
#include "card/ReadingDialogs.h"
#include "card/ReadingPrint.h"
#include "controls/TabStrip.h"
#include "web/modHelp.h"
#include "TestMain.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

using namespace KeyboardHelpers;

namespace {

// True when `front` is what the user sees where it and `back` overlap.
bool inFront(QWidget* front, QWidget* back)
{
    const QRect shared = front->geometry().intersected(back->geometry());
    QWidget* seen = front->parentWidget()->childAt(shared.center());
    return seen && (seen == front || front->isAncestorOf(seen));
}

} // namespace

class tst_KeyboardOnlyMainWindow : public WindowsTestCase {
    Q_OBJECT

private slots:
    void initTestCase();

    void readingTabsAndBack_data();
    void readingTabsAndBack();
    void desktopKeys_data();
    void desktopKeys();
};

void tst_KeyboardOnlyMainWindow::initTestCase()
{
    WindowsTestCase::initTestCase();
}

void tst_KeyboardOnlyMainWindow::readingTabsAndBack_data()
{
    // How the two buttons are pressed: by their access keys (Alt+G, Alt+D),
    // or with the focus on them by Space or by Enter.
    QTest::addColumn<int>("pressing");

    QTest::newRow("Alt+G, Alt+D") << int(Qt::Key_Alt);
    QTest::newRow("Tab to the button, Space") << int(Qt::Key_Space);
    QTest::newRow("Tab to the button, Enter") << int(Qt::Key_Return);
    QTest::newRow("Tab to the button, keypad Enter") << int(Qt::Key_Enter);
}

void tst_KeyboardOnlyMainWindow::readingTabsAndBack()
{
    QFETCH(int, pressing);
    const bool accessKey = pressing == Qt::Key_Alt;
    const Qt::KeyboardModifiers keypad = pressing == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;

    frmMain form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), form.txtNameFirst);

    type(QStringLiteral("Charlie"));
    press(Qt::Key_Tab);
    type(QStringLiteral("Max"));
    if (accessKey) {
        press(Qt::Key_G, Qt::AltModifier);
        // The access key presses the button at once: the reading is on the
        // page as soon as the key is handled, with no animated press first.
        QVERIFY(inFront(form.fraResult, form.fraMain));
    } else {
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.cmdProceed);
        press(Qt::Key(pressing), keypad);
    }
    QTRY_VERIFY(inFront(form.fraResult, form.fraMain));
    QCOMPARE(form.lblResult[0]->text(), QStringLiteral("11"));
    QCOMPARE(form.lblResult[3]->text(), QStringLiteral("2"));
    QVERIFY(inFront(form.fraInterpretation1, form.fraInterpretation2));

    // The reading takes the focus to its tab strip, where the arrow keys
    // switch the tabs.
    QCOMPARE(QApplication::focusWidget(), form.TS);
    press(Qt::Key_Right);
    QCOMPARE(form.TS->selectedItem(), 2);
    QVERIFY(inFront(form.fraInterpretation2, form.fraInterpretation1));
    press(Qt::Key_Left);
    QCOMPARE(form.TS->selectedItem(), 1);
    QVERIFY(inFront(form.fraInterpretation1, form.fraInterpretation2));

    // Tab and Shift+Tab stay on the page in front: the covered name boxes
    // and button take no key. The links follow, of the two offers the one
    // in front.
    const QList<QWidget*> round = {form.cmdBack, form.Label14, form.lblFullBrand, form.TS};
    for (QWidget* next : round) {
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    for (qsizetype back = round.size() - 2; back >= -1; --back) {
        press(Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), back < 0 ? form.TS : round.at(back));
    }
    // Nor does their access key reach them: on the surname's tab, Alt+G
    // neither reads again nor turns back to the first name's tab. An access
    // key presses its button with an animated click of 100 ms; the wait is
    // longer than that.
    press(Qt::Key_Right);
    QCOMPARE(form.TS->selectedItem(), 2);
    press(Qt::Key_G, Qt::AltModifier);
    QTest::qWait(300);
    QVERIFY(!form.cmdProceed->isDown());
    QVERIFY(inFront(form.fraResult, form.fraMain));
    QCOMPARE(form.TS->selectedItem(), 2);
    QVERIFY(inFront(form.fraInterpretation2, form.fraInterpretation1));
    QCOMPARE(form.txtNameFirst->text(), QStringLiteral("Charlie"));
    QCOMPARE(QApplication::focusWidget(), form.TS);

    // Back to the empty input page, ready to type the next name.
    if (accessKey) {
        press(Qt::Key_D, Qt::AltModifier);
    } else {
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.cmdBack);
        press(Qt::Key(pressing), keypad);
    }
    QTRY_VERIFY(inFront(form.fraMain, form.fraResult));
    QCOMPARE(form.txtNameFirst->text(), QString());
    QCOMPARE(form.txtNameLast->text(), QString());
    QCOMPARE(QApplication::focusWidget(), form.txtNameFirst);
    type(QStringLiteral("Rex"));
    QCOMPARE(form.txtNameFirst->text(), QStringLiteral("Rex"));

    QVERIFY(m_platform->messages.isEmpty());
    QVERIFY(m_platform->openedUrls.isEmpty());
}

void tst_KeyboardOnlyMainWindow::desktopKeys_data()
{
    QTest::addColumn<QString>("page");     // where the key is pressed
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("outcome");

    const int shift = int(Qt::ShiftModifier);
    const int ctrl = int(Qt::ControlModifier);
    const int none = int(Qt::NoModifier);
    struct Row {
        const char* key;
        int code;
        int modifiers;
        const char* onInput;  // in the first name box
        const char* onResult; // on the tab strip or on the button
    };
    const Row rows[] = {
        {"Shift+F10", Qt::Key_F10, shift, "name box menu", "page menu"},
        {"Menu", Qt::Key_Menu, none, "name box menu", "page menu"},
        {"Ctrl+C", Qt::Key_C, ctrl, "refused", "copied"},
        {"Ctrl+S", Qt::Key_S, ctrl, "refused", "save asked"},
        {"Ctrl+P", Qt::Key_P, ctrl, "refused", "print asked"},
        {"F1", Qt::Key_F1, none, "help", "help"},
    };
    for (const Row& row : rows) {
        QTest::addRow("input page, %s", row.key) << "input page" << row.code << row.modifiers << row.onInput;
        QTest::addRow("input page after a reading, %s", row.key)
            << "input page after a reading" << row.code << row.modifiers << row.onInput;
        QTest::addRow("result page, tab 2, %s", row.key) << "result page" << row.code << row.modifiers << row.onResult;
        QTest::addRow("result page, on the button, %s", row.key)
            << "on the button" << row.code << row.modifiers << row.onResult;
    }
}

// The keys a desktop user reaches for: the context menu by Shift+F10 or the
// Menu key, the reading commands by Ctrl+C, Ctrl+S and Ctrl+P on the result
// page, and the online help by F1 anywhere. On the input page the name box
// keeps its key filter: a control key is refused with its message.
void tst_KeyboardOnlyMainWindow::desktopKeys()
{
    QFETCH(QString, page);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, outcome);

    modHelp::OpenOnlineHelp();
    const QList<QUrl> helpAddress = m_platform->openedUrls;
    m_platform->openedUrls.clear();
    QStringList asked;
    const auto previousSave = ReadingDialogs::SetSaveChooser([&asked](QWidget*, const QString& suggested) {
        asked.append(QStringLiteral("save as ") + suggested);
        return std::optional<ReadingDialogs::SaveTarget>();
    });
    // The printing that the program loads as a library, stood in for: the
    // window only hands the reading over.
    const auto previousPrint = ReadingPrint::SetPrinting([&asked](const ReadingReport&, QWidget*, QString*) {
        asked.append(QStringLiteral("print"));
        return ReadingPrint::Outcome::Cancelled;
    });
    auto restore = qScopeGuard([&] {
        ReadingDialogs::SetSaveChooser(previousSave);
        ReadingPrint::SetPrinting(previousPrint);
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    });
    QApplication::clipboard()->setText(QStringLiteral("before"));

    frmMain form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    if (page != QLatin1String("input page")) {
        type(QStringLiteral("Charlie"));
        press(Qt::Key_Tab);
        type(QStringLiteral("Max"));
        press(Qt::Key_G, Qt::AltModifier);
        QTRY_VERIFY(inFront(form.fraResult, form.fraMain));
        QCOMPARE(QApplication::focusWidget(), form.TS);
        if (page == QLatin1String("result page")) {
            press(Qt::Key_Right);
            QCOMPARE(form.TS->selectedItem(), 2);
        } else if (page == QLatin1String("on the button")) {
            press(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), form.cmdBack);
        } else {
            press(Qt::Key_D, Qt::AltModifier);
            QTRY_VERIFY(inFront(form.fraMain, form.fraResult));
        }
    }
    QWidget* focus = QApplication::focusWidget();
    if (page.startsWith(QLatin1String("input page")))
        QCOMPARE(focus, form.txtNameFirst);

    press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    const QString refusal = QStringLiteral("First Name Can Accept Text Only");
    if (outcome == QLatin1String("page menu") || outcome == QLatin1String("name box menu")) {
        QTRY_VERIFY(QApplication::activePopupWidget());
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        if (outcome == QLatin1String("page menu")) {
            QCOMPARE(menu, form.mnuResult);
            // Its reading commands can be used, and show their keys.
            QStringList commands;
            for (QAction* item : menu->actions()) {
                if (item->isEnabled() && !item->shortcut().isEmpty())
                    commands.append(item->text() + QLatin1Char('\t') + item->shortcut().toString());
            }
            QCOMPARE(commands, QStringList({"Copy &Reading\tCtrl+C", "&Save Reading As...\tCtrl+S",
                                            "&Print Reading...\tCtrl+P"}));
        } else {
            QCOMPARE(menu->parentWidget(), focus); // the box's own menu
        }
        QVERIFY(m_platform->messages.isEmpty());
        menu->close();
    } else if (outcome == QLatin1String("refused")) {
        QCOMPARE(m_platform->messageTexts(), QStringList{refusal});
        QCOMPARE(form.txtNameFirst->text(), QString());
        QCOMPARE(QApplication::focusWidget(), form.txtNameFirst);
    } else {
        QVERIFY(m_platform->messages.isEmpty());
        QVERIFY(!QApplication::activePopupWidget());
    }

    const QString clipboard = QApplication::clipboard()->text();
    if (outcome == QLatin1String("copied")) {
        QVERIFY(clipboard.startsWith(QStringLiteral("First name: Charlie\nNumber: 11\n")));
        QCOMPARE(clipboard, form.ReadingText());
    } else {
        QCOMPARE(clipboard, QStringLiteral("before"));
    }
    const QStringList expectedAsked = outcome == QLatin1String("save asked")    ? QStringList{"save as Charlie Max - pet numerology reading"}
                                      : outcome == QLatin1String("print asked") ? QStringList{"print"}
                                                                                : QStringList();
    QCOMPARE(asked, expectedAsked);
    QCOMPARE(m_platform->openedUrls, outcome == QLatin1String("help") ? helpAddress : QList<QUrl>());
    // The page stays as it was; before any reading no key builds the result
    // page.
    if (page == QLatin1String("input page"))
        QVERIFY(!form.fraResult);
    else
        QCOMPARE(inFront(form.fraResult, form.fraMain), !page.startsWith(QLatin1String("input page")));
}

RURUDEZ_TEST_MAIN(tst_KeyboardOnlyMainWindow)
#include "tst_KeyboardOnlyMainWindow.moc"
