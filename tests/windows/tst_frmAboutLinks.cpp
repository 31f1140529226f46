// SPDX-License-Identifier: MIT
// The About window's two links: the page each opens, through the real launch
// path into a UrlRecorder, the clicks that open it and the pointing hand.
#include "controls/LinkLabel.h"
#include "AboutWindowTest.h"
#include "UrlRecorder.h"
#include "WidgetHelpers.h"
#include "TestMain.h"

#include <QApplication>
#include <QtTest>

class tst_frmAboutLinks : public AboutWindowTest {
    Q_OBJECT

private slots:
    void linksOpenTheirPageAndLeaveItOpen_data();
    void linksOpenTheirPageAndLeaveItOpen();
    void homePageCaptionNamesTheAddressItOpens();
    void linkOpensOnAReleaseOverIt_data();
    void linkOpensOnAReleaseOverIt();
    void pointingHandOnLinksOnly();
};

void tst_frmAboutLinks::linksOpenTheirPageAndLeaveItOpen_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("address");

    QTest::newRow("lblHomePage") << "lblHomePage" << forumHome();
    // The fully branded edition, not the co-branding page.
    QTest::newRow("lblCoBrand") << "lblCoBrand" << fullBrandPage();
}

void tst_frmAboutLinks::linksOpenTheirPageAndLeaveItOpen()
{
    QFETCH(QString, link);
    QFETCH(QString, address);

    UrlRecorder browser;
    QWidget main;
    main.show();
    bool openAfterClicks = false;
    ModalRun run;
    run.run(&main, [&](frmAbout* about) {
        auto* label = about->findChild<LinkLabel*>(link);
        QVERIFY(label);
        QTest::mouseClick(label, Qt::LeftButton);
        QTest::mouseClick(label, Qt::LeftButton);
        openAfterClicks = about->isVisible() && QApplication::activeModalWidget() == about;
    });

    QVERIFY(run.stepRan);
    QVERIFY(openAfterClicks);
    QVERIFY2(run.stillOpenAfterStep, "a link closed the window");
    QCOMPARE(browser.addresses, QStringList({address, address}));
    QVERIFY(browser.plainHttp.isEmpty());
}

// The caption names the forum address and a click opens that very address.
void tst_frmAboutLinks::homePageCaptionNamesTheAddressItOpens()
{
    UrlRecorder browser;
    frmAbout about;
    auto* label = about.findChild<LinkLabel*>(QStringLiteral("lblHomePage"));
    QVERIFY(label);
    QTest::mouseClick(label, Qt::LeftButton);
    QCOMPARE(browser.addresses.size(), 1);
    QCOMPARE(label->text(), QStringLiteral("Click here to visit ") + browser.addresses.first());
}

void tst_frmAboutLinks::linkOpensOnAReleaseOverIt_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("releaseOffset"); // from the middle of the label
    QTest::addColumn<int>("opened");

    QTest::newRow("left press and release over it") << int(Qt::LeftButton) << QPoint(0, 0) << 1;
    // Pressing, then thinking better of it and letting go elsewhere.
    QTest::newRow("released to its right") << int(Qt::LeftButton) << QPoint(1000, 0) << 0;
    QTest::newRow("released below it") << int(Qt::LeftButton) << QPoint(0, 100) << 0;
    QTest::newRow("right button") << int(Qt::RightButton) << QPoint(0, 0) << 0;
}

void tst_frmAboutLinks::linkOpensOnAReleaseOverIt()
{
    QFETCH(int, button);
    QFETCH(QPoint, releaseOffset);
    QFETCH(int, opened);

    UrlRecorder browser;
    frmAbout about;
    auto* label = about.findChild<LinkLabel*>(QStringLiteral("lblHomePage"));
    QVERIFY(label);
    const QPoint middle = label->rect().center();
    QTest::mousePress(label, Qt::MouseButton(button), {}, middle);
    QTest::mouseRelease(label, Qt::MouseButton(button), {}, middle + releaseOffset);
    QCOMPARE(browser.addresses.size(), opened);
}

// The pointing hand shows over the two link labels and nowhere else.
void tst_frmAboutLinks::pointingHandOnLinksOnly()
{
    frmAbout about;
    QCOMPARE(about.cursor().shape(), Qt::ArrowCursor);
    const QStringList links{"lblCoBrand", "lblHomePage"};
    QCOMPARE(WidgetHelpers::pointingHandWidgets(about), links);
    QCOMPARE(WidgetHelpers::linkLabels(about), links);
}

RURUDEZ_TEST_MAIN(tst_frmAboutLinks)
#include "tst_frmAboutLinks.moc"
