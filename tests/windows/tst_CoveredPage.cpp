// SPDX-License-Identifier: MIT
// Two pages on one place, a button on each, the second page raised last:
// which events to the page behind are swallowed, and that Tab gives up when
// the only control left to reach lies behind, so that the window decides.
#include "TestMain.h"
#include "windows/CoveredPage.h"

#include <QEvent>
#include <QFrame>
#include <QPushButton>
#include <QtTest>

namespace {

// The second page, built after the first, is in front.
struct TwoPages {
    QWidget window;
    QFrame* first = new QFrame(&window);
    QFrame* second = new QFrame(&window);
    QPushButton* behind = new QPushButton(QStringLiteral("Behind"), first);
    QPushButton* inFront = new QPushButton(QStringLiteral("In front"), second);

    TwoPages()
    {
        window.resize(200, 100);
        for (QFrame* page : {first, second})
            page->setGeometry(0, 0, 200, 100);
    }

    CoveredPage pages() const { return CoveredPage(first, second); }
};

} // namespace

class tst_CoveredPage : public QObject {
    Q_OBJECT

private slots:
    void swallowsOnlyAnAccessKeyBehind_data();
    void swallowsOnlyAnAccessKeyBehind();
    void tabFindsNoControlBehind_data();
    void tabFindsNoControlBehind();
};

void tst_CoveredPage::swallowsOnlyAnAccessKeyBehind_data()
{
    QTest::addColumn<bool>("onThePageBehind");
    QTest::addColumn<int>("eventType");
    QTest::addColumn<bool>("swallowed");

    QTest::newRow("access key behind") << true << int(QEvent::Shortcut) << true;
    QTest::newRow("access key in front") << false << int(QEvent::Shortcut) << false;
    // The button behind is still shown, drawn and told of changes.
    QTest::newRow("another event behind") << true << int(QEvent::Show) << false;
}

void tst_CoveredPage::swallowsOnlyAnAccessKeyBehind()
{
    QFETCH(bool, onThePageBehind);
    QFETCH(int, eventType);
    QFETCH(bool, swallowed);

    TwoPages place;
    QPushButton* watched = onThePageBehind ? place.behind : place.inFront;
    const QEvent event(static_cast<QEvent::Type>(eventType));
    QCOMPARE(place.pages().swallowsShortcut(watched, &event), swallowed);
}

void tst_CoveredPage::tabFindsNoControlBehind_data()
{
    QTest::addColumn<bool>("secondInFront");

    QTest::newRow("another control in front") << true;
    QTest::newRow("only a control behind") << false;
}

void tst_CoveredPage::tabFindsNoControlBehind()
{
    QFETCH(bool, secondInFront);

    TwoPages place;
    QPushButton* next = secondInFront ? new QPushButton(QStringLiteral("Next"), place.second) : nullptr;
    place.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&place.window));
    place.inFront->setFocus();
    QCOMPARE(place.window.focusWidget(), place.inFront);

    QCOMPARE(place.pages().focusNextPrevChild(&place.window, true), secondInFront);
    QCOMPARE(place.window.focusWidget(), secondInFront ? next : place.inFront);
}

RURUDEZ_TEST_MAIN(tst_CoveredPage)
#include "tst_CoveredPage.moc"
