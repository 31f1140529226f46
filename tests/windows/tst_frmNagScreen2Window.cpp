// SPDX-License-Identifier: MIT
// The exit window itself: leaving it ends the program; it stays on top,
// opens centred on the screen at its designed size, keeps its
// tab order and hides the message box below its frame.
#include "NagScreenFixture.h"
#include "windows/frmMain.h"
#include "platform/Forms.h"
#include "TestMain.h"

#include <QApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QtTest>

using namespace NagScreenFixture;

class tst_frmNagScreen2Window : public QObject {
    Q_OBJECT

private slots:
    void leavingEndsTheProgram_data();
    void leavingEndsTheProgram();
    void staysOnTopWithoutTakingActivation();
    void centredOnTheScreen();
    void tabOrder();
    void pictureShowsItsFocus();
    void messageBoxIsHiddenBelowTheFrame();
};

void tst_frmNagScreen2Window::leavingEndsTheProgram_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Exit button") << "click";
    QTest::newRow("Alt+X") << "alt+x";
    QTest::newRow("title-bar close button") << "close";
}

void tst_frmNagScreen2Window::leavingEndsTheProgram()
{
    QFETCH(QString, how);

    Fixture f;
    QVERIFY(f.showActive());
    if (how == QLatin1String("click"))
        QTest::mouseClick(f.form->cmdClose, Qt::LeftButton);
    else if (how == QLatin1String("alt+x"))
        QTest::keyClick(f.form.get(), Qt::Key_X, Qt::AltModifier); // an animated click: done a moment later
    else
        QVERIFY(f.form->close());

    QTRY_VERIFY(!f.platform.exitStatuses.isEmpty());
    for (int status : f.platform.exitStatuses)
        QCOMPARE(status, 0);
    QVERIFY(f.platform.openedUrls.isEmpty());
    QVERIFY(f.platform.messages.isEmpty());
}

void tst_frmNagScreen2Window::staysOnTopWithoutTakingActivation()
{
    Fixture f;
    const Qt::WindowFlags flags = f.form->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(f.form->testAttribute(Qt::WA_ShowWithoutActivating));

    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    QCOMPARE(f.form->size(), QSize(741, 315));
    QCOMPARE(f.form->minimumSize(), f.form->maximumSize());
    QCOMPARE(f.form->focusWidget(), f.form->cmdClose);

    f.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    QCOMPARE(QApplication::focusWidget(), f.form->cmdClose);
}

// Centred on the screen as it is loaded, before it is shown.
void tst_frmNagScreen2Window::centredOnTheScreen()
{
    Fixture f;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(screen.contains(f.form->geometry()));
    QCOMPARE(f.form->geometry().center(), screen.center());
}

void tst_frmNagScreen2Window::tabOrder()
{
    Fixture f;
    QVERIFY(f.showActive());
    QCOMPARE(QApplication::focusWidget(), f.form->cmdClose);

    const QStringList expected = {"Check1", "Picture1", "txtName", "cmdSubmit", "txtEmail",
                                  "txtFriendEmail", "txtFriendName", "txtMessage", "lblGoToHome", "cmdClose"};
    QStringList visited;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(visited, expected);
    // Tab left the message box instead of typing into it.
    QCOMPARE(f.form->txtMessage->toPlainText(), ph(Field::Message) + "\n");
}

// The picture has no focus frame of its own: a dotted one is drawn one
// pixel inside its edge while it has the focus, and nothing else changes.
void tst_frmNagScreen2Window::pictureShowsItsFocus()
{
    Fixture f;
    QVERIFY(f.showActive());
    QLabel* picture = f.form->Picture1;
    const QImage without = picture->grab().toImage();
    picture->setFocus(Qt::TabFocusReason);
    QVERIFY(picture->hasFocus());
    const QImage with = picture->grab().toImage();
    QCOMPARE(with.size(), without.size());

    const int right = with.width() - 2;
    const int bottom = with.height() - 2;
    int left = 0, top = 0, rightSide = 0, bottomSide = 0;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) == without.pixel(x, y))
                continue;
            const bool onFrame = (x == 1 || x == right) ? (y >= 1 && y <= bottom)
                                                          : (y == 1 || y == bottom) && x >= 1 && x <= right;
            QVERIFY2(onFrame, qPrintable(QStringLiteral("changed off the frame at %1,%2").arg(x).arg(y)));
            left += x == 1;
            rightSide += x == right;
            top += y == 1;
            bottomSide += y == bottom;
        }
    }
    // Dotted: about every other pixel of each side.
    for (int side : {left, rightSide})
        QVERIFY2(side >= bottom / 3, qPrintable(QString::number(side)));
    for (int side : {top, bottomSide})
        QVERIFY2(side >= right / 3, qPrintable(QString::number(side)));
}

void tst_frmNagScreen2Window::messageBoxIsHiddenBelowTheFrame()
{
    Fixture f;
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    QCOMPARE(f.form->txtMessage->parentWidget(), f.form->Frame2);
    QVERIFY(!f.form->Frame2->rect().intersects(f.form->txtMessage->geometry()));
    QVERIFY(f.form->txtMessage->visibleRegion().isEmpty());
    QVERIFY(f.form->txtMessage->isVisible()); // clipped, not hidden: it still takes the focus
    QCOMPARE(f.form->txtMessage->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

RURUDEZ_TEST_MAIN(tst_frmNagScreen2Window)
#include "tst_frmNagScreen2Window.moc"
