// SPDX-License-Identifier: MIT
// The About window and the exit window used with the keyboard alone, key
// events only, no mouse and no calls into the windows: opened from the Help
// menu and closed again; the refer-a-friend form filled in, sent and left.
#include "KeyboardHelpers.h"
#include "WindowsTestCase.h"
#include "windows/frmAbout.h"
#include "windows/frmMain.h"
#include "windows/frmNagScreen2.h"
#include "web/modHelp.h"
#include "WidgetHelpers.h"
#include "TestMain.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QUrlQuery>
#include <QtTest>

using namespace KeyboardHelpers;

class tst_KeyboardOnlyAboutAndExit : public WindowsTestCase {
    Q_OBJECT

private slots:
    void aboutWindow_data();
    void aboutWindow();
    void exitForm_data();
    void exitForm();
    void linksByKeyboard_data();
    void linksByKeyboard();
};

void tst_KeyboardOnlyAboutAndExit::aboutWindow_data()
{
    QTest::addColumn<int>("closingKey");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

// Alt+H opens the Help menu, A the About window; a key closes it again and
// the main window takes the keys once more.
void tst_KeyboardOnlyAboutAndExit::aboutWindow()
{
    QFETCH(int, closingKey);

    frmMain form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    QPointer<frmAbout> about;
    QString focusInAbout;
    QTimer watch;
    watch.setInterval(10);
    int ticksWithWindow = 0;
    bool stayedOpen = false;
    connect(&watch, &QTimer::timeout, this, [&] {
        auto* shown = qobject_cast<frmAbout*>(QApplication::activeModalWidget());
        if (!shown || !shown->isVisible())
            return;
        // The focus moves in when the window has been activated, which can
        // come a little after it is shown; wait for it, but not forever.
        QWidget* current = QApplication::focusWidget();
        if ((!current || !shown->isAncestorOf(current)) && ++ticksWithWindow < 300)
            return;
        watch.stop();
        about = shown;
        QWidget* focus = QApplication::focusWidget();
        focusInAbout = focus ? focus->objectName() : QStringLiteral("nothing");
        QTest::keyClick(focus ? focus : shown, Qt::Key(closingKey));
        // Should the key not close it, the test fails instead of hanging.
        QCoreApplication::sendPostedEvents();
        if (shown->isVisible()) {
            stayedOpen = true;
            shown->reject();
        }
    });
    watch.start();

    press(Qt::Key_H, Qt::AltModifier);
    QTRY_COMPARE(QApplication::activePopupWidget(), form.mnuHelp);
    QTest::keyClick(form.mnuHelp, Qt::Key_A); // returns when the About window has closed
    watch.stop();

    QVERIFY2(!focusInAbout.isEmpty(), "the About window did not come up");
    QCOMPARE(focusInAbout, QStringLiteral("cmdOK"));
    QVERIFY2(!stayedOpen, "the key did not close the About window");
    QVERIFY2(about.isNull(), "the About window is still there");
    // Giving the activation back is the window manager's part; the
    // offscreen platform used here has none.
    if (!QApplication::activeWindow())
        form.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &form);
    type(QStringLiteral("Bo"));
    QCOMPARE(form.txtNameFirst->text(), QStringLiteral("Bo"));
    QVERIFY(m_platform->openedUrls.isEmpty());
}

void tst_KeyboardOnlyAboutAndExit::exitForm_data()
{
    QTest::addColumn<bool>("byEnter"); // the focused button by Enter, or the access keys

    QTest::newRow("Alt+N, Alt+X") << false;
    QTest::newRow("Tab to the button, Enter") << true;
}

// The refer-a-friend form: Tab from field to field, type, send, leave.
void tst_KeyboardOnlyAboutAndExit::exitForm()
{
    QFETCH(bool, byEnter);
    auto pressButton = [byEnter](QPushButton* button, Qt::Key accessKey) {
        if (!byEnter) {
            press(accessKey, Qt::AltModifier);
            return;
        }
        for (int presses = 0; QApplication::focusWidget() != button && presses < 10; ++presses)
            press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), button);
        press(Qt::Key_Return);
    };

    frmNagScreen2 form;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), form.cmdClose);

    const QList<std::pair<QWidget*, QString>> fields = {
        {form.txtName, QStringLiteral("Ann")},
        {form.txtEmail, QStringLiteral("ann@example.org")},
        {form.txtFriendEmail, QStringLiteral("bob@example.org")},
        {form.txtFriendName, QStringLiteral("Bob")},
        {form.txtMessage, QStringLiteral("Try it")},
    };
    for (const auto& [field, text] : fields) {
        for (int presses = 0; QApplication::focusWidget() != field && presses < 3; ++presses)
            press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), field);
        press(Qt::Key_End, Qt::ControlModifier);
        type(text);
    }
    QCOMPARE(form.txtName->text(), QStringLiteral("Ann"));
    QCOMPARE(form.txtFriendName->text(), QStringLiteral("Bob"));

    pressButton(form.cmdSubmit, Qt::Key_N);
    QTRY_COMPARE(m_platform->openedUrls.size(), 1);
    QVERIFY(m_platform->messages.isEmpty());
    const QUrlQuery query(m_platform->openedUrls.constFirst());
    QCOMPARE(query.queryItemValue(QStringLiteral("taf1"), QUrl::FullyDecoded), QStringLiteral("Ann"));
    QCOMPARE(query.queryItemValue(QStringLiteral("taf2"), QUrl::FullyDecoded), QStringLiteral("ann@example.org"));
    QCOMPARE(query.queryItemValue(QStringLiteral("taf3"), QUrl::FullyDecoded),
             QStringLiteral("Your Message\r\nTry it"));
    QCOMPARE(query.queryItemValue(QStringLiteral("taf4"), QUrl::FullyDecoded), QStringLiteral("Bob"));
    QCOMPARE(query.queryItemValue(QStringLiteral("taf5"), QUrl::FullyDecoded), QStringLiteral("bob@example.org"));

    // And "Exit" leaves the program.
    pressButton(form.cmdClose, Qt::Key_X);
    QTRY_VERIFY(!m_platform->exitStatuses.isEmpty());
    for (int status : m_platform->exitStatuses)
        QCOMPARE(status, 0);
}

void tst_KeyboardOnlyAboutAndExit::linksByKeyboard_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("tabs"); // from the control that has the focus when the window opens
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<void*>("opens"); // the link procedure it calls

    const int none = int(Qt::NoModifier);
    const int keypad = int(Qt::KeypadModifier);
    auto procedure = [](void (*link)()) { return reinterpret_cast<void*>(link); };
    // After the designed order: the main window's three controls of the
    // input page, the About window's OK, the exit window's nine controls.
    QTest::newRow("frmMain Label14, Enter") << "frmMain" << "Label14" << 3 << int(Qt::Key_Return) << none
                                           << procedure(&modHelp::VisitForumHome);
    QTest::newRow("frmMain lblFullBrand, Space") << "frmMain" << "lblFullBrand" << 4 << int(Qt::Key_Space) << none
                                                << procedure(&modHelp::OpenFullBrandPage);
    QTest::newRow("frmAbout lblCoBrand, keypad Enter") << "frmAbout" << "lblCoBrand" << 1 << int(Qt::Key_Enter)
                                                      << keypad << procedure(&modHelp::OpenFullBrandPage);
    QTest::newRow("frmAbout lblHomePage, Enter") << "frmAbout" << "lblHomePage" << 2 << int(Qt::Key_Return) << none
                                                << procedure(&modHelp::VisitForumHome);
    QTest::newRow("frmNagScreen2 lblGoToHome, Space") << "frmNagScreen2" << "lblGoToHome" << 9 << int(Qt::Key_Space)
                                                     << none << procedure(&modHelp::VisitSoftwareDirectory);
}

// Each link is reached by Tab after the designed order, shows a focus frame
// and opens its page by Enter or Space; the window stays open.
void tst_KeyboardOnlyAboutAndExit::linksByKeyboard()
{
    QFETCH(QString, window);
    QFETCH(QString, link);
    QFETCH(int, tabs);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(void*, opens);

    reinterpret_cast<void (*)()>(opens)();
    const QList<QUrl> expected = m_platform->openedUrls;
    m_platform->openedUrls.clear();

    auto form = WidgetHelpers::makeWindow(window);
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    auto* label = form->findChild<QLabel*>(link);
    QVERIFY(label);
    const QImage unfocused = label->grab().toImage();

    for (int step = 0; step < tabs; ++step) {
        QVERIFY2(QApplication::focusWidget() != label, "reached before the designed order is through");
        press(Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), label);
    QVERIFY2(label->grab().toImage() != unfocused, "no focus frame shows");

    press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(m_platform->openedUrls, expected);
    QVERIFY(form->isVisible());
    QCOMPARE(QApplication::focusWidget(), label);
    QVERIFY(m_platform->messages.isEmpty());
}

RURUDEZ_TEST_MAIN(tst_KeyboardOnlyAboutAndExit)
#include "tst_KeyboardOnlyAboutAndExit.moc"
