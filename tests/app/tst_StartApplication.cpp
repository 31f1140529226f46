// SPDX-License-Identifier: MIT
// Start-up in one process with the fake platform: the refusal of a second
// copy, the order of the steps, the choice of the promotion label, a
// settings store that cannot be used and the update reminder switched off.
// The cases about the reminder's moment start with the reminder on, whatever
// this build's default (RURUDEZ_UPDATE_REMINDER).
#include "app/SingleInstance.h"
#include "app/modMain.h"
#include "FakePlatform.h"
#include "FileHelpers.h"
#include "windows/frmMain.h"
#include "windows/frmNagScreen2.h"
#include "controls/LinkLabel.h"
#include "platform/Forms.h"
#include "platform/SettingsStore.h"
#include "WidgetHelpers.h"
#include "TestMain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QPointer>
#include <QtTest>

#include <optional>

namespace {

// The label a click on the promotion strip reaches.
QWidget* frontLabel(const frmMain& window)
{
    return window.fraFullBrand->childAt(window.lblCobrand->geometry().center());
}

std::optional<QString> storedMoment()
{
    return SettingsStore::ReadSetting(QStringLiteral("Settings"), QStringLiteral("Duration"));
}

// Lets the shown main window paint and whatever start-up left for after
// its first paint run.
bool letTheWindowPaint(frmMain* window)
{
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    for (int round = 0; round < 5; ++round)
        QCoreApplication::processEvents();
    return true;
}

} // namespace

class tst_StartApplication : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void applicationSetUp();
    // First: afterwards start-up holds the instance lock for good.
    void secondCopyIsTurnedAway();
    void stepsRunInOrder();
    void promotionLabel_data();
    void promotionLabel();
    void sevenLeavesTheOrderAlone();
    void reminderMomentStoredAfterTheFirstPaint_data();
    void reminderMomentStoredAfterTheFirstPaint();
    void unusableStoreDoesNotStopStartUp_data();
    void unusableStoreDoesNotStopStartUp();
    void updateReminderSwitch_data();
    void updateReminderSwitch();
};

void tst_StartApplication::cleanup()
{
    WidgetHelpers::deleteTopLevelWindows();
}

// The program ends only through UnloadAllForms: closing the main window,
// its last window for a moment, must not end the event loop.
void tst_StartApplication::applicationSetUp()
{
    modMain::SetUpApplication(*qApp);
    QCOMPARE(QApplication::applicationName(), QStringLiteral("rurudez"));
    QVERIFY(!QApplication::quitOnLastWindowClosed());
    QVERIFY(!QApplication::windowIcon().pixmap(32, 32).isNull());
}

void tst_StartApplication::secondCopyIsTurnedAway()
{
    SingleInstance runningCopy;
    QVERIFY(runningCopy.tryAcquire());
    QVERIFY(runningCopy.isHeld());
    FakePlatform platform;

    modMain::StartApplication();

    QCOMPARE(platform.messageTexts(), QStringList{QStringLiteral("Application is already running")});
    QCOMPARE(platform.messages.first().icon, Platform::MessageIcon::Information);
    QCOMPARE(platform.messages.first().buttons, Platform::MessageButtons::Ok);
    QCOMPARE(platform.exitStatuses, QList<int>{0});
    // Nothing else happened: no seed, no reminder, no window.
    QCOMPARE(platform.seedCount, 0);
    QVERIFY(!QFile::exists(platform.settingsPath));
    QCOMPARE(WidgetHelpers::windowsOf("frmMain"), 0);
    QCOMPARE(WidgetHelpers::windowsOf("frmNagScreen2"), 0);
    // The running copy keeps its lock.
    QVERIFY(runningCopy.isHeld());
}

void tst_StartApplication::stepsRunInOrder()
{
    FakePlatform platform;
    platform.clock = QDateTime(QDate(2026, 12, 12), QTime(10, 0));
    QVERIFY(SettingsStore::WriteSetting(QStringLiteral("Settings"), QStringLiteral("Duration"),
                                        QStringLiteral("2026-11-20T10:00:00")));
    int seedsAtQuestion = -1;
    int mainWindowsAtQuestion = -1;
    platform.onMessage = [&](const FakePlatform::Message&) {
        seedsAtQuestion = platform.seedCount;
        mainWindowsAtQuestion = WidgetHelpers::windowsOf("frmMain");
    };
    platform.randoms = {0.25f};

    modMain::StartApplication(modMain::UpdateReminder::On);

    // The question came after the seed and before the main window.
    QCOMPARE(platform.messages.size(), 1);
    QCOMPARE(seedsAtQuestion, 1);
    QCOMPARE(mainWindowsAtQuestion, 0);
    QCOMPARE(platform.seedCount, 1);

    auto* window = Forms::find<frmMain>();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(Forms::loaded(), QList<QWidget*>{window});
    QVERIFY(platform.randoms.isEmpty()); // the draw took place
    QVERIFY(platform.exitStatuses.isEmpty());

    // This copy now keeps any other out.
    SingleInstance another;
    QVERIFY(!another.tryAcquire());
}

void tst_StartApplication::promotionLabel_data()
{
    QTest::addColumn<float>("r");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("front");

    const QString cobrand = QStringLiteral("lblCobrand");
    const QString fullBrand = QStringLiteral("lblFullBrand");

    // r is single precision, so x = r * 6 + 1 is exactly a half only at
    // 2.5 and 5.5; the other halves are met from just below and above.
    QTest::newRow("x = 1") << 0.0f << 1 << cobrand;
    QTest::newRow("x just below 1.5") << 0.0833333284f << 1 << cobrand;
    QTest::newRow("x just above 1.5") << 0.0833333358f << 2 << fullBrand;
    QTest::newRow("x = 2.5 goes to even 2") << 0.25f << 2 << fullBrand;
    QTest::newRow("x = 3") << 0.333333343f << 3 << cobrand;
    QTest::newRow("x = 4") << 0.5f << 4 << fullBrand;
    QTest::newRow("x just below 4.5") << 0.583333313f << 4 << fullBrand;
    QTest::newRow("x just above 4.5") << 0.583333373f << 5 << cobrand;
    QTest::newRow("x = 5") << 0.666666687f << 5 << cobrand;
    QTest::newRow("x = 5.5 goes to even 6") << 0.75f << 6 << fullBrand;
    QTest::newRow("x just below 6.5") << 0.916666627f << 6 << fullBrand;
    // 7: nothing is raised and the layout's order stands, lblFullBrand on top.
    QTest::newRow("x just above 6.5") << 0.916666687f << 7 << fullBrand;
    QTest::newRow("r just below 1") << 0.99999994f << 7 << fullBrand;
}

void tst_StartApplication::promotionLabel()
{
    QFETCH(float, r);
    QFETCH(int, number);
    QFETCH(QString, front);

    FakePlatform platform;
    platform.randoms = {r};

    modMain::StartApplication();

    QCOMPARE(int(modMain::intCoBrandRandomNumber), number);
    auto* window = Forms::find<frmMain>();
    QVERIFY(window);
    QWidget* reached = frontLabel(*window);
    QVERIFY(reached);
    QCOMPARE(reached->objectName(), front);
}

void tst_StartApplication::sevenLeavesTheOrderAlone()
{
    FakePlatform platform;
    platform.randoms = {0.0f}; // 1: lblCobrand to the front
    modMain::StartApplication();
    auto* window = Forms::find<frmMain>();
    QVERIFY(window);
    QCOMPARE(frontLabel(*window), window->lblCobrand);

    platform.randoms = {0.99999994f};
    modMain::CoBrand_Randomize();

    QCOMPARE(int(modMain::intCoBrandRandomNumber), 7);
    QCOMPARE(frontLabel(*window), window->lblCobrand);
}

void tst_StartApplication::reminderMomentStoredAfterTheFirstPaint_data()
{
    QTest::addColumn<QString>("stored"); // before the start; null: no entry
    QTest::addColumn<QString>("storedAfter");
    QTest::newRow("first start") << QString() << "2026-12-12T10:00:00";
    QTest::newRow("a value that is not a date") << "31/31/31"
                                                << "2026-12-12T10:00:00";
    // Nothing due, nothing written, before or after.
    QTest::newRow("everyday start") << "2026-12-01T09:00:00"
                                    << "2026-12-01T09:00:00";
}

// A start that has to store a moment does so only once the main window has
// painted, so that no wait for the disk holds the window up; a start that
// has nothing to store leaves the file as it was.
void tst_StartApplication::reminderMomentStoredAfterTheFirstPaint()
{
    QFETCH(QString, stored);
    QFETCH(QString, storedAfter);

    FakePlatform platform;
    platform.clock = QDateTime(QDate(2026, 12, 12), QTime(10, 0));
    if (!stored.isNull())
        QVERIFY(SettingsStore::WriteSetting(QStringLiteral("Settings"), QStringLiteral("Duration"), stored));
    const QByteArray before = QFile::exists(platform.settingsPath) ? FileHelpers::readFile(platform.settingsPath)
                                                                   : QByteArray();
    const QStringList filesBefore = QFileInfo(platform.settingsPath).dir().entryList(QDir::Files | QDir::Hidden);

    modMain::StartApplication(modMain::UpdateReminder::On);

    auto* window = Forms::find<frmMain>();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    // Shown, not yet painted: the store is as it was.
    QCOMPARE(QFile::exists(platform.settingsPath), !stored.isNull());
    if (!stored.isNull())
        QCOMPARE(FileHelpers::readFile(platform.settingsPath), before);
    QCOMPARE(QFileInfo(platform.settingsPath).dir().entryList(QDir::Files | QDir::Hidden), filesBefore);

    QVERIFY(letTheWindowPaint(window));
    QTRY_COMPARE(storedMoment(), std::optional<QString>(storedAfter));
    if (stored == storedAfter)
        QCOMPARE(FileHelpers::readFile(platform.settingsPath), before);
    QVERIFY(platform.messages.isEmpty());
}

void tst_StartApplication::unusableStoreDoesNotStopStartUp_data()
{
    QTest::addColumn<QString>("setup");
    QTest::newRow("a file where the folder should be") << "blocked folder";
    QTest::newRow("a value that is not a date") << "not a date";
    QTest::newRow("a malformed file") << "malformed";
    QTest::newRow("no settings path") << "no path";
    // The store reads as empty, but the first start's moment cannot be
    // written once the window shows.
    QTest::newRow("a first start whose write fails") << "write fails";
}

void tst_StartApplication::unusableStoreDoesNotStopStartUp()
{
    QFETCH(QString, setup);

    FakePlatform platform;
    const QString folder = QFileInfo(platform.settingsPath).absolutePath();
    if (setup == QLatin1String("blocked folder")) {
        QVERIFY(FileHelpers::writeFile(folder, "not a folder"));
    } else if (setup == QLatin1String("not a date")) {
        QVERIFY(SettingsStore::WriteSetting(QStringLiteral("Settings"), QStringLiteral("Duration"),
                                            QStringLiteral("31/31/31")));
    } else if (setup == QLatin1String("malformed")) {
        QVERIFY(FileHelpers::writeFile(platform.settingsPath, "[Settings\n\x99\xca=\n"));
    } else if (setup == QLatin1String("no path")) {
        platform.settingsPath.clear();
    }
    const QString blocker = folder + QStringLiteral("-blocker");

    modMain::StartApplication(modMain::UpdateReminder::On);

    if (setup == QLatin1String("write fails")) {
        QVERIFY(FileHelpers::writeFile(blocker, "not a folder"));
        platform.settingsPath = blocker + QStringLiteral("/rurudez.ini");
    }
    auto* window = Forms::find<frmMain>();
    QVERIFY(window);
    QVERIFY(letTheWindowPaint(window));
    QVERIFY(platform.messages.isEmpty());
    QVERIFY(platform.exitStatuses.isEmpty());
    QVERIFY(window->isVisible());
    QCOMPARE(Forms::find<frmMain>(), window);
    if (setup == QLatin1String("write fails"))
        QCOMPARE(FileHelpers::readFile(blocker), QByteArray("not a folder"));
    // A file the program does not understand is not rewritten.
    if (setup == QLatin1String("malformed"))
        QCOMPARE(FileHelpers::readFile(platform.settingsPath), QByteArray("[Settings\n\x99\xca=\n"));
}

void tst_StartApplication::updateReminderSwitch_data()
{
    QTest::addColumn<QString>("reminder"); // "on", "off", or "as built": no argument
    QTest::addColumn<QString>("stored");   // before the start; null: no entry
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("storedAfter"); // null: no file at all

    const QString old = QStringLiteral("2026-11-20T10:00:00");
    const QString renewed = QStringLiteral("2026-12-12T10:00:00");
    QTest::newRow("on, old date: asks and renews") << "on" << old << true << renewed;
    QTest::newRow("off, old date: asks nothing") << "off" << old << false << old;
    QTest::newRow("off, no date: writes nothing") << "off" << QString() << false << QString();
    QTest::newRow("off, a value that is not a date") << "off" << "31/31/31" << false << "31/31/31";
    // StartApplication unless told otherwise: what this build was
    // configured with.
    const bool builtIn = RURUDEZ_UPDATE_REMINDER_BUILT_IN;
    QTest::newRow("as built, old date") << "as built" << old << builtIn << (builtIn ? renewed : old);
}

// Off, start-up leaves the store's file byte for byte as it was, and
// creates none; the window comes up all the same.
void tst_StartApplication::updateReminderSwitch()
{
    QFETCH(QString, reminder);
    QFETCH(QString, stored);
    QFETCH(bool, asked);
    QFETCH(QString, storedAfter);

    FakePlatform platform;
    platform.clock = QDateTime(QDate(2026, 12, 12), QTime(10, 0));
    if (!stored.isNull())
        QVERIFY(SettingsStore::WriteSetting(QStringLiteral("Settings"), QStringLiteral("Duration"), stored));
    const QByteArray before = stored.isNull() ? QByteArray() : FileHelpers::readFile(platform.settingsPath);
    const QDir folder = QFileInfo(platform.settingsPath).dir();
    const QStringList filesBefore = folder.entryList(QDir::Files | QDir::Hidden);

    if (reminder == QLatin1String("on"))
        modMain::StartApplication(modMain::UpdateReminder::On);
    else if (reminder == QLatin1String("off"))
        modMain::StartApplication(modMain::UpdateReminder::Off);
    else
        modMain::StartApplication();

    auto* window = Forms::find<frmMain>();
    QVERIFY(window);
    QVERIFY(letTheWindowPaint(window));
    QCOMPARE(platform.messages.size(), asked ? 1 : 0);
    if (storedAfter.isNull()) {
        QVERIFY(!QFile::exists(platform.settingsPath));
        QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden), filesBefore);
        return;
    }
    QTRY_COMPARE(storedMoment(), std::optional<QString>(storedAfter));
    if (stored == storedAfter) {
        QCOMPARE(FileHelpers::readFile(platform.settingsPath), before);
        QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden), filesBefore);
    }
}

RURUDEZ_TEST_MAIN(tst_StartApplication)
#include "tst_StartApplication.moc"
