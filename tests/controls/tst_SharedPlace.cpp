// SPDX-License-Identifier: MIT
// Controls that share one place tell assistive technology which of them
// shows: raising one says it shows and the one it covers hides, and a
// control shown while covered is put right after Qt's own word that it
// shows. The words are recorded as the accessibility bridge gets them.
#include "TestMain.h"
#include "controls/SharedPlace.h"

#include <QAccessible>
#include <QFrame>
#include <QtTest>

// Qt's own accessibility tests switch accessibility on the same way: a
// platform's bridge does it when a screen reader asks.
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

namespace {

// "name show" or "name hide", in the order the bridge is told.
QStringList& told()
{
    static QStringList words;
    return words;
}

void record(QAccessibleEvent* event)
{
    const QObject* object = event->object();
    if (!object || object->objectName().isEmpty())
        return;
    if (event->type() == QAccessible::ObjectShow)
        told().append(object->objectName() + QStringLiteral(" show"));
    else if (event->type() == QAccessible::ObjectHide)
        told().append(object->objectName() + QStringLiteral(" hide"));
}

} // namespace

class tst_SharedPlace : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void showAndHideAreTold_data();
    void showAndHideAreTold();
    void onlyAMarkedSiblingCovers_data();
    void onlyAMarkedSiblingCovers();

private:
    QAccessible::UpdateHandler m_previous = nullptr;
};

void tst_SharedPlace::initTestCase()
{
    // As when a screen reader runs: the controls speak only while
    // accessibility is on.
    QPlatformAccessibility* accessibility = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(accessibility);
    accessibility->setActive(true);
    QVERIFY(QAccessible::isActive());
    m_previous = QAccessible::installUpdateHandler(record);
}

void tst_SharedPlace::cleanupTestCase()
{
    QAccessible::installUpdateHandler(m_previous);
}

void tst_SharedPlace::showAndHideAreTold_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("words");

    // "front" was raised last and covers "back".
    QTest::newRow("raising the covered one") << "raise back" << QStringList{"front hide", "back show"};
    QTest::newRow("raising the one in front") << "raise front" << QStringList();
    // Qt says that a control shows whenever it is shown; covered, it is
    // told as hidden again.
    QTest::newRow("showing the covered one") << "show back" << QStringList{"back show", "back hide"};
    QTest::newRow("showing the one in front") << "show front" << QStringList{"front show"};
}

void tst_SharedPlace::showAndHideAreTold()
{
    QFETCH(QString, change);
    QFETCH(QStringList, words);

    QWidget container;
    container.resize(200, 100);
    auto* back = new QFrame(&container);
    back->setObjectName(QStringLiteral("back"));
    auto* front = new QFrame(&container);
    front->setObjectName(QStringLiteral("front"));
    for (QFrame* frame : {back, front})
        frame->setGeometry(0, 0, 200, 100);
    SharedPlace::share({back, front});
    container.show();
    QVERIFY(QTest::qWaitForWindowExposed(&container));
    QVERIFY(SharedPlace::isCovered(back));
    QVERIFY(!SharedPlace::isCovered(front));

    QFrame* changed = change.endsWith(QLatin1String("back")) ? back : front;
    if (change.startsWith(QLatin1String("show")))
        changed->hide();
    QCoreApplication::processEvents();
    told().clear();
    if (change.startsWith(QLatin1String("raise")))
        changed->raise();
    else
        changed->show();
    QCoreApplication::processEvents();

    QCOMPARE(told(), words);
}

void tst_SharedPlace::onlyAMarkedSiblingCovers_data()
{
    QTest::addColumn<bool>("frontMarked");
    QTest::addColumn<bool>("covered");

    QTest::newRow("a marked sibling in front") << true << true;
    // A control that only lies over it, such as a caption, hides nothing.
    QTest::newRow("an unmarked sibling in front") << false << false;
}

void tst_SharedPlace::onlyAMarkedSiblingCovers()
{
    QFETCH(bool, frontMarked);
    QFETCH(bool, covered);

    QWidget container;
    container.resize(200, 100);
    auto* back = new QFrame(&container);
    auto* front = new QFrame(&container);
    for (QFrame* frame : {back, front})
        frame->setGeometry(0, 0, 200, 100);
    if (frontMarked)
        SharedPlace::share({back, front});
    else
        SharedPlace::share({back});
    container.show();
    QVERIFY(QTest::qWaitForWindowExposed(&container));

    QCOMPARE(SharedPlace::isCovered(back), covered);
}

RURUDEZ_TEST_MAIN(tst_SharedPlace)
#include "tst_SharedPlace.moc"
