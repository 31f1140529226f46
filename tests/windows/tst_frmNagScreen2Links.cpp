// SPDX-License-Identifier: MIT
// What the exit window offers besides the request: the forum box that opens
// the forum each time it is pressed, the link to the software directory and
// the appeal drawn as the window loads.
#include "NagScreenFixture.h"
#include "controls/LinkLabel.h"
#include "TestMain.h"

#include <QAccessible>
#include <QLabel>
#include <QtTest>

using namespace NagScreenFixture;

// Tests the exit window's Check1 box, its lblGoToHome link and the appeal shown in Label2. Each
// test builds its own Fixture and then reads what it recorded in f.platform: opened addresses,
// message boxes, random values and seed calls. check1IsAOneShotLink presses the box twice in each
// of three ways and requires it to open the forum each time without staying checked.
// appealDrawnAtLoad gives the fixture one random value and checks which of the four appeal texts
// Label2 shows, while appealsNameTheForum checks that the four texts differ and that each names
// the forum.
class tst_frmNagScreen2Links : public QObject {
    Q_OBJECT

private slots:
    void check1IsAOneShotLink_data();
    void check1IsAOneShotLink();
    void goToHomeOpensTheDirectory();
    void appealDrawnAtLoad_data();
    void appealDrawnAtLoad();
    void appealsNameTheForum();
};

void tst_frmNagScreen2Links::check1IsAOneShotLink_data()
{
    // The body matches these strings literally, and any string other than "Space" or "mouse" takes
    // the accessibility branch.
    QTest::addColumn<QString>("by");
    QTest::newRow("mouse clicks") << "mouse";
    QTest::newRow("Space key") << "Space";
    QTest::newRow("accessibility toggle action") << "toggle action";
}

void tst_frmNagScreen2Links::check1IsAOneShotLink()
{
    QFETCH(QString, by);
    const bool bySpaceKey = by == QLatin1String("Space");

    Fixture f;
    QVERIFY(f.showActive());
    QPushButton* check = f.form->Check1;
    QVERIFY(check->isCheckable());
    QCOMPARE(check->cursor().shape(), Qt::PointingHandCursor);
    // A Space key press only reaches the focused widget, so focus is set once before the loop;
    // clicks and accessibility actions need no focus.
    if (bySpaceKey)
        check->setFocus(Qt::TabFocusReason);

    // Two presses show the box works again after the first: after press n it is unchecked and
    // exactly n addresses are recorded, so 1 and then 2.
    for (int press = 1; press <= 2; ++press) {
        if (bySpaceKey) {
            QTest::keyClick(check, Qt::Key_Space);
        } else if (by == QLatin1String("mouse")) {
            QTest::mouseClick(check, Qt::LeftButton);
        } else {
            // What a screen reader or switch access does through AT-SPI.
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(check);
            // Fails the row rather than dereferencing a null interface or action interface.
            QVERIFY(accessible && accessible->actionInterface());
            // The toggle action must be advertised before it is invoked.
            QVERIFY(accessible->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
            accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        }
        QVERIFY(!check->isChecked());
        QCOMPARE(f.platform.openedUrls.size(), press);
    }
    const QUrl forum(modHelp::ForumHomeAddress());
    QCOMPARE(f.platform.openedUrls.at(0), forum);
    QCOMPARE(f.platform.openedUrls.at(1), forum);
    // The caption names the very address the box opens.
    QVERIFY2(check->text().contains(forum.toString()), qPrintable(check->text()));
    // None of the presses may show a message box.
    QVERIFY(f.platform.messages.isEmpty());
}

void tst_frmNagScreen2Links::goToHomeOpensTheDirectory()
{
    Fixture f;
    f.form->show();
    QTest::mouseClick(f.form->lblGoToHome, Qt::LeftButton);

    QCOMPARE(f.platform.openedUrls.size(), 1);
    const QUrl opened = f.platform.openedUrls.first();
    // Only the host is taken from the forum address; the path is compared with a fixed literal.
    QCOMPARE(opened.host(), QUrl(modHelp::ForumHomeAddress()).host());
    QCOMPARE(opened.path(), QStringLiteral("/vizirureraze"));
    QCOMPARE(f.form->lblGoToHome->cursor().shape(), Qt::PointingHandCursor);
}

void tst_frmNagScreen2Links::appealDrawnAtLoad_data()
{
    QTest::addColumn<float>("random");
    QTest::addColumn<int>("appeal");

    // Each quarter of [0, 1) picks one appeal: [0, 0.25) gives 0, [0.25, 0.5) gives 1, and so on;
    // 0.99999994f, the largest float below 1, still gives 3.
    QTest::newRow("0") << 0.0f << 0;
    QTest::newRow("just below a quarter") << 0.2499999f << 0;
    QTest::newRow("0.25") << 0.25f << 1;
    QTest::newRow("0.5") << 0.5f << 2;
    QTest::newRow("0.75") << 0.75f << 3;
    QTest::newRow("largest below 1") << 0.99999994f << 3;
}

void tst_frmNagScreen2Links::appealDrawnAtLoad()
{
    QFETCH(float, random);
    QFETCH(int, appeal);

    Fixture f({random});
    // Loading seeds the generator once and draws exactly the one queued value, leaving the queue
    // empty.
    QCOMPARE(f.platform.seedCount, 1);
    QVERIFY(f.platform.randoms.isEmpty());
    QCOMPARE(f.form->Label2->text(), frmNagScreen2::AppealText(appeal));
}

void tst_frmNagScreen2Links::appealsNameTheForum()
{
    QStringList appeals;
    // Indexes 0 to 3 are the same range appealDrawnAtLoad expects.
    for (int i = 0; i < 4; ++i) {
        const QString appeal = frmNagScreen2::AppealText(i);
        QVERIFY2(appeal.contains(modHelp::ForumHomeAddress()), qPrintable(appeal));
        // A repeated text would make two appeals identical.
        QVERIFY2(!appeals.contains(appeal), qPrintable(appeal));
        appeals.append(appeal);
    }
}

RURUDEZ_TEST_MAIN(tst_frmNagScreen2Links)
#include "tst_frmNagScreen2Links.moc"
