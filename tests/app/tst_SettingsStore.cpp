// SPDX-License-Identifier: MIT
// The settings store after runs that were killed while they wrote it: the
// next start reads and writes its settings at once and finds a valid file.
#include "TestMain.h"
#include "FakePlatform.h"
#include "FileHelpers.h"
#include "platform/SettingsStore.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <optional>

namespace {

const QString kHelper = QStringLiteral(LIFECYCLE_HELPER);
const QString kSection = QStringLiteral("Settings");
const QString kKey = QStringLiteral("Duration");
// What the helper writes, followed by a running number.
const QString kHelperValue = QStringLiteral("2026-01-01T00:00:00 #");
// What the next start writes.
const QString kNextValue = QStringLiteral("2026-12-12T10:00:00");

// The first start after a kill, as far as its settings go: read the entry,
// write it anew, read it back. Fails the test when any of it takes a second
// or more, or when the file does not hold what was written.
void nextStartUsesItsSettings(const QString& situation)
{
    QElapsedTimer clock;
    clock.start();
    const std::optional<QString> before = SettingsStore::ReadSetting(kSection, kKey);
    const bool written = SettingsStore::WriteSetting(kSection, kKey, kNextValue);
    const std::optional<QString> after = SettingsStore::ReadSetting(kSection, kKey);
    const qint64 took = clock.elapsed();

    QVERIFY2(took < 1000, qPrintable(situation + QStringLiteral(": took %1 ms").arg(took)));
    QVERIFY2(before.has_value(), qPrintable(situation + QStringLiteral(": the file could not be read")));
    // Nothing yet, a value the killed run wrote, or the one from before it.
    QVERIFY2(before->isEmpty() || before->startsWith(kHelperValue) || *before == kNextValue,
             qPrintable(situation + QStringLiteral(": read ") + *before));
    QVERIFY2(written, qPrintable(situation));
    QCOMPARE(after, std::optional<QString>(kNextValue));
}

} // namespace

class tst_SettingsStore : public QObject {
    Q_OBJECT

private slots:
    void leftoverBesideTheFile_data();
    void leftoverBesideTheFile();
    void killedAtManyMomentsOfAWrite();
};

void tst_SettingsStore::leftoverBesideTheFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");

    // The lock that QSettings keeps beside the file while it writes.
    QTest::newRow("empty lock: killed between creating and writing it") << "rurudez.ini.lock" << QByteArray();
    QTest::newRow("lock cut short") << "rurudez.ini.lock" << QByteArray("1");
    QTest::newRow("lock of a process that has ended") << "rurudez.ini.lock" << QByteArray("<ended>");
    QTest::newRow("unfinished new file") << "rurudez.ini.Xq1Bz9" << QByteArray("[Settings]\n");
}

void tst_SettingsStore::leftoverBesideTheFile()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);

    FakePlatform platform;
    const QString folder = QFileInfo(platform.settingsPath).absolutePath();
    QVERIFY(SettingsStore::WriteSetting(kSection, kKey, kHelperValue + QStringLiteral("1")));
    if (content == "<ended>") {
        QProcess ended;
        ended.start(QStringLiteral("true"));
        QVERIFY(ended.waitForFinished(10000));
        content = QByteArray::number(ended.processId()) + "\nrurudez\n" + QSysInfo::machineHostName().toUtf8() + '\n';
    }
    QVERIFY(FileHelpers::writeFile(QDir(folder).filePath(name), content));

    nextStartUsesItsSettings(QString::fromLatin1(QTest::currentDataTag()));
}

// A real run of the settings store, killed at many moments of its writes,
// each followed by the next start's use of the same file.
void tst_SettingsStore::killedAtManyMomentsOfAWrite()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString configHome = QDir(home.path()).filePath(QStringLiteral(".config"));
    FakePlatform platform;
    platform.settingsPath = QDir(configHome).filePath(QStringLiteral("rurudez/rurudez.ini"));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);

    constexpr int kKills = 300;
    int killedWithLockBehind = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        QProcess run;
        run.setProcessEnvironment(environment);
        run.start(kHelper, {QStringLiteral("settings")});
        QVERIFY(run.waitForStarted(10000));
        QVERIFY(run.waitForReadyRead(10000));
        QCOMPARE(run.readLine().trimmed(), QByteArray("writing"));
        // From right after the first write began to several writes later.
        QThread::usleep(quint64(kill % 50) * 100);
        run.kill();
        QVERIFY(run.waitForFinished(10000));
        if (QFileInfo::exists(platform.settingsPath + QStringLiteral(".lock")))
            ++killedWithLockBehind;

        nextStartUsesItsSettings(QStringLiteral("kill %1").arg(kill));
        if (QTest::currentTestFailed())
            return;
    }
    qInfo("%d of %d kills left a lock file behind", killedWithLockBehind, kKills);
}

RURUDEZ_TEST_GUILESS_MAIN(tst_SettingsStore)
#include "tst_SettingsStore.moc"
