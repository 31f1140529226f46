// SPDX-License-Identifier: MIT
// Closing the main window brings up the exit window in its place: centred
// on the main window's screen, not the primary one. CTest runs it once with
// one screen and once with two side by side (two-screens.json).
#include "app/ExitSequence.h"
#include "FakePlatform.h"
#include "windows/frmMain.h"
#include "windows/frmNagScreen2.h"
#include "platform/Forms.h"
#include "TestMain.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

#include <memory>

class tst_ExitWindowScreen : public QObject {
    Q_OBJECT

private slots:
    void opensOnTheMainWindowsScreen();
};

void tst_ExitWindowScreen::opensOnTheMainWindowsScreen()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    QVERIFY(!screens.isEmpty());
    for (QScreen* screen : screens) {
        FakePlatform platform;
        auto* main = new frmMain;
        main->setScreen(screen);
        main->move(screen->availableGeometry().topLeft() + QPoint(40, 40));
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        QCOMPARE(main->screen(), screen);

        ExitSequence::MainWindowUnload(*main);
        delete main;
        std::unique_ptr<frmNagScreen2> nag(Forms::find<frmNagScreen2>());
        QVERIFY(nag);
        QVERIFY(QTest::qWaitForWindowExposed(nag.get()));
        QCOMPARE(nag->screen(), screen);
        const QPoint offCentre = nag->frameGeometry().center() - screen->availableGeometry().center();
        QVERIFY2(offCentre.manhattanLength() <= 2, qPrintable(QStringLiteral("%1: %2,%3 off the centre")
                                                                   .arg(screen->name())
                                                                   .arg(offCentre.x())
                                                                   .arg(offCentre.y())));
    }
}

RURUDEZ_TEST_MAIN(tst_ExitWindowScreen)
#include "tst_ExitWindowScreen.moc"
