// SPDX-License-Identifier: MIT
// The update reminder against a fake clock and a settings file in a fresh
// temporary folder, and the file the settings store leaves on disk.
#include "FakePlatform.h"
#include "FileHelpers.h"
#include "platform/SettingsStore.h"
#include "TestMain.h"
#include "TextHelpers.h"
#include "web/UpdateReminder.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QtTest>

#include <optional>

using TextHelpers::fromCodes;

namespace {

using Answer = Platform::MessageAnswer;

const QString kQuestion = QStringLiteral("There maybe an update to this software available\n"
                                         "Do you want to check for an update?");

// Records what the store holds at the moment a page is opened.
class ReminderPlatform : public FakePlatform {
public:
    bool openUrl(const QUrl& address) override
    {
        storedWhenOpened = SettingsStore::ReadSetting(QStringLiteral("Settings"), QStringLiteral("Duration"));
        return FakePlatform::openUrl(address);
    }
    std::optional<QString> storedWhenOpened;
};

std::optional<QString> storedMoment()
{
    return SettingsStore::ReadSetting(QStringLiteral("Settings"), QStringLiteral("Duration"));
}

} // namespace

class tst_UpdateReminder : public QObject {
    Q_OBJECT

private slots:
    void reminder_data();
    void reminder();
    void renewedBeforeTheDownloadPageOpens();
    void yesOpensThePageWhenTheMomentCannotBeStored();
    void storeThatCannotBeUsed_data();
    void storeThatCannotBeUsed();
    void fileHoldsTheEncodedEntry();
    void writeSettingSaysWhetherTheValueIsOnDisk_data();
    void writeSettingSaysWhetherTheValueIsOnDisk();
};

void tst_UpdateReminder::reminder_data()
{
    QTest::addColumn<QString>("stored");     // before the start; null: no entry
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<int>("answer");         // to the question, if asked
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("downloadOpened");
    QTest::addColumn<QString>("storedAfter");
    QTest::addColumn<bool>("firstStart"); // the moment is left to StoreFirstStart

    const QDateTime now(QDate(2026, 12, 12), QTime(10, 0));
    const int no = int(Answer::No);
    const int yes = int(Answer::Yes);

    QTest::newRow("first start") << QString() << now << no << false << false << "2026-12-12T10:00:00" << true;
    QTest::newRow("14 days before") << "2026-11-28T10:00:00" << now << no << false << false << "2026-11-28T10:00:00" << false;
    QTest::newRow("14 days before, earliest to latest hour")
        << "2026-11-28T00:00:00" << QDateTime(QDate(2026, 12, 12), QTime(23, 59, 59)) << no << false << false
        << "2026-11-28T00:00:00" << false;
    QTest::newRow("15 days before, No") << "2026-11-27T10:00:00" << now << no << true << false << "2026-12-12T10:00:00" << false;
    QTest::newRow("15 days before, Yes") << "2026-11-27T10:00:00" << now << yes << true << true << "2026-12-12T10:00:00" << false;
    // Barely 14 days and two minutes apart, but 15 midnights.
    QTest::newRow("23:59 to 00:01 fifteen days later")
        << "2026-11-27T23:59:00" << QDateTime(QDate(2026, 12, 12), QTime(0, 1)) << no << true << false
        << "2026-12-12T00:01:00" << false;
    QTest::newRow("a year before") << "2025-12-12T10:00:00" << now << no << true << false << "2026-12-12T10:00:00" << false;
    QTest::newRow("14 days in the future") << "2026-12-26T10:00:00" << now << no << false << false << "2026-12-26T10:00:00" << false;
    QTest::newRow("15 days in the future, No") << "2026-12-27T10:00:00" << now << no << true << false << "2026-12-12T10:00:00" << false;
    QTest::newRow("15 days in the future, Yes") << "2026-12-27T10:00:00" << now << yes << true << true << "2026-12-12T10:00:00" << false;
    // A value that is not a moment starts the period afresh, like a missing
    // one, instead of silencing the reminder for good.
    QTest::newRow("not a date") << "next Tuesday" << now << no << false << false << "2026-12-12T10:00:00" << true;
    QTest::newRow("no such day") << "2026-02-30T10:00:00" << now << no << false << false << "2026-12-12T10:00:00" << true;
    QTest::newRow("date without time") << "2026-11-01" << now << no << false << false << "2026-12-12T10:00:00" << true;
}

void tst_UpdateReminder::reminder()
{
    QFETCH(QString, stored);
    QFETCH(QDateTime, now);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, downloadOpened);
    QFETCH(QString, storedAfter);
    QFETCH(bool, firstStart);

    FakePlatform platform;
    platform.clock = now;
    platform.answers = {Answer(answer)};
    if (!stored.isNull())
        QVERIFY(SettingsStore::WriteSetting(QStringLiteral("Settings"), QStringLiteral("Duration"), stored));

    QCOMPARE(modHelp::CheckUpdateReminder(), firstStart);
    if (firstStart) {
        // Nothing is written before the main window shows; the caller then
        // stores the moment.
        QCOMPARE(storedMoment(), std::optional<QString>(stored.isNull() ? QString() : stored));
        QVERIFY(modHelp::StoreFirstStart());
    }

    if (asked) {
        QCOMPARE(platform.messages.size(), 1);
        const FakePlatform::Message& question = platform.messages.first();
        QCOMPARE(question.text, kQuestion);
        QCOMPARE(question.icon, Platform::MessageIcon::Information);
        QCOMPARE(question.buttons, Platform::MessageButtons::YesNo);
    } else {
        QVERIFY(platform.messages.isEmpty());
    }

    if (downloadOpened) {
        QCOMPARE(platform.openedUrls.size(), 1);
        QCOMPARE(platform.openedUrls.first().path(), QStringLiteral("/download-rurudez.html"));
    } else {
        QVERIFY(platform.openedUrls.isEmpty());
    }

    QCOMPARE(storedMoment(), std::optional<QString>(storedAfter));
}

void tst_UpdateReminder::renewedBeforeTheDownloadPageOpens()
{
    ReminderPlatform platform;
    platform.clock = QDateTime(QDate(2026, 12, 12), QTime(10, 0));
    platform.answers = {Answer::Yes};
    QVERIFY(SettingsStore::WriteSetting(QStringLiteral("Settings"), QStringLiteral("Duration"),
                                        QStringLiteral("2026-10-01T08:30:00")));

    modHelp::CheckUpdateReminder();

    QCOMPARE(platform.openedUrls.size(), 1);
    QCOMPARE(platform.storedWhenOpened, std::optional<QString>(QStringLiteral("2026-12-12T10:00:00")));
}

// The store fails between the question and the renewal: the user asked for
// the page and gets it, with no message about the store.
void tst_UpdateReminder::yesOpensThePageWhenTheMomentCannotBeStored()
{
    FakePlatform platform;
    platform.answers = {Answer::Yes};
    QVERIFY(SettingsStore::WriteSetting(QStringLiteral("Settings"), QStringLiteral("Duration"),
                                        QStringLiteral("2026-10-01T08:30:00")));
    const QString blocker = QFileInfo(platform.settingsPath).absolutePath() + QStringLiteral("/blocker");
    QVERIFY(FileHelpers::writeFile(blocker, "not a folder"));
    platform.onMessage = [&](const FakePlatform::Message&) {
        platform.settingsPath = blocker + QStringLiteral("/rurudez.ini");
    };

    modHelp::CheckUpdateReminder();

    QCOMPARE(platform.messages.size(), 1);
    QCOMPARE(platform.openedUrls.size(), 1);
    QCOMPARE(platform.openedUrls.first().path(), QStringLiteral("/download-rurudez.html"));
    QCOMPARE(FileHelpers::readFile(blocker), QByteArray("not a folder"));
}

void tst_UpdateReminder::storeThatCannotBeUsed_data()
{
    QTest::addColumn<QString>("setup");
    QTest::newRow("a file where the folder should be") << "blocked folder";
    QTest::newRow("a folder where the file should be") << "folder as file";
    QTest::newRow("a malformed file") << "malformed";
    QTest::newRow("no settings path") << "no path";
}

// Start-up must go on quietly whatever state the store is in; a file the
// program cannot parse is not overwritten.
void tst_UpdateReminder::storeThatCannotBeUsed()
{
    QFETCH(QString, setup);

    FakePlatform platform;
    platform.answers = {Answer::Yes};
    const QString folder = QFileInfo(platform.settingsPath).absolutePath();
    QByteArray malformed;
    if (setup == QLatin1String("blocked folder")) {
        QVERIFY(FileHelpers::writeFile(folder, "not a folder"));
    } else if (setup == QLatin1String("folder as file")) {
        QVERIFY(QDir().mkpath(platform.settingsPath));
    } else if (setup == QLatin1String("malformed")) {
        // A moment long past, which would bring the question if the file
        // could be read; then the section header loses its bracket.
        QVERIFY(SettingsStore::WriteSetting(QStringLiteral("Settings"), QStringLiteral("Duration"),
                                            QStringLiteral("2020-01-01T10:00:00")));
        malformed = FileHelpers::readFile(platform.settingsPath);
        QVERIFY(malformed.contains("[Settings]\n"));
        malformed.replace("[Settings]\n", "[Settings\n");
        QVERIFY(FileHelpers::writeFile(platform.settingsPath, malformed));
    } else {
        platform.settingsPath.clear();
    }

    // Not a first start either: there is nothing to store afterwards.
    QVERIFY(!modHelp::CheckUpdateReminder());

    QVERIFY(platform.messages.isEmpty());
    QVERIFY(platform.openedUrls.isEmpty());
    // Whatever stood in the way is still there, untouched.
    if (setup == QLatin1String("blocked folder"))
        QCOMPARE(FileHelpers::readFile(folder), QByteArray("not a folder"));
    else if (setup == QLatin1String("folder as file"))
        QVERIFY(QFileInfo(platform.settingsPath).isDir());
    else if (setup == QLatin1String("malformed"))
        QCOMPARE(FileHelpers::readFile(platform.settingsPath), malformed);
}

// What another reader of the file sees: one entry in [Settings] whose key
// and value are both shifted, and no plain text.
void tst_UpdateReminder::fileHoldsTheEncodedEntry()
{
    FakePlatform platform;
    platform.clock = QDateTime(QDate(2026, 12, 12), QTime(10, 0));

    QVERIFY(modHelp::CheckUpdateReminder());
    QVERIFY(modHelp::StoreFirstStart());

    QSettings file(platform.settingsPath, QSettings::IniFormat);
    QCOMPARE(file.status(), QSettings::NoError);
    QCOMPARE(file.childGroups(), QStringList{QStringLiteral("Settings")});
    file.beginGroup(QStringLiteral("Settings"));
    const QString key = fromCodes({153, 202, 199, 182, 201, 190, 196, 195}); // "Duration" + 85
    QCOMPARE(file.childKeys(), QStringList{key});
    // "2026-12-12T10:00:00": digits 48..57 -> 133..142, '-' -> 130,
    // 'T' -> 169, ':' -> 143.
    const QString value = fromCodes({135, 133, 135, 139, 130, 134, 135, 130, 134, 135, 169,
                                     134, 133, 143, 133, 133, 143, 133, 133});
    QCOMPARE(file.value(key).toString(), value);

    const QByteArray raw = FileHelpers::readFile(platform.settingsPath);
    QVERIFY(!raw.contains("Duration"));
    QVERIFY(!raw.contains("2026"));
}

void tst_UpdateReminder::writeSettingSaysWhetherTheValueIsOnDisk_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<bool>("written");
    QTest::newRow("a fresh folder") << "" << true;
    QTest::newRow("an existing file") << "existing" << true;
    QTest::newRow("a file where the folder should be") << "blocked folder" << false;
    QTest::newRow("a folder where the file should be") << "folder as file" << false;
    QTest::newRow("no settings path") << "no path" << false;
}

// True only when the value is on disk the moment WriteSetting returns, as
// another reader of the file sees it.
void tst_UpdateReminder::writeSettingSaysWhetherTheValueIsOnDisk()
{
    QFETCH(QString, setup);
    QFETCH(bool, written);

    FakePlatform platform;
    const QString folder = QFileInfo(platform.settingsPath).absolutePath();
    if (setup == QLatin1String("existing"))
        QVERIFY(FileHelpers::writeFile(platform.settingsPath, "[Other]\nkey=value\n"));
    else if (setup == QLatin1String("blocked folder"))
        QVERIFY(FileHelpers::writeFile(folder, "not a folder"));
    else if (setup == QLatin1String("folder as file"))
        QVERIFY(QDir().mkpath(platform.settingsPath));
    else if (setup == QLatin1String("no path"))
        platform.settingsPath.clear();

    QCOMPARE(SettingsStore::WriteSetting(QStringLiteral("Settings"), QStringLiteral("Duration"), QStringLiteral("2026")),
             written);

    if (written) {
        QSettings file(platform.settingsPath, QSettings::IniFormat);
        QCOMPARE(file.value(QStringLiteral("Settings/") + fromCodes({153, 202, 199, 182, 201, 190, 196, 195})),
                 QVariant(fromCodes({135, 133, 135, 139})));
        if (setup == QLatin1String("existing"))
            QCOMPARE(file.value(QStringLiteral("Other/key")), QVariant(QStringLiteral("value")));
    }
}

RURUDEZ_TEST_MAIN(tst_UpdateReminder)
#include "tst_UpdateReminder.moc"
