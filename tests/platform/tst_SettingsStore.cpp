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

#include <sys/stat.h>

namespace {

const QString kHelper = QStringLiteral(HELPER);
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
    void whateverIsAtTheSettingsPlace_data();
    void whateverIsAtTheSettingsPlace();
    void unfinishedFilesOfKilledRuns();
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

void tst_SettingsStore::whateverIsAtTheSettingsPlace_data()
{
    QTest::addColumn<QString>("name"); // below the settings folder
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("content"); // of a file
    QTest::addColumn<QString>("read");
    QTest::addColumn<bool>("written");
    // Kept exactly: the encoded key "Duration" and a value of "12/12/2026".
    const QByteArray stored = "[Settings]\n%99%CA%C7%B6%C9%BE%C4%C3=\xc2\x86\xc2\x87\xc2\x84\xc2\x86\xc2\x87\xc2\x84"
                              "\xc2\x87\xc2\x85\xc2\x87\xc2\x8b\n";

    QTest::newRow("named pipe at the file") << "rurudez.ini" << "pipe" << QByteArray() << "nothing" << false;
    QTest::newRow("named pipe at its lock") << "rurudez.ini.lock" << "pipe" << QByteArray() << "nothing" << false;
    QTest::newRow("link to /dev/zero at the file") << "rurudez.ini" << "link to /dev/zero" << QByteArray() << "nothing"
                                                   << false;
    QTest::newRow("link to /dev/zero at its lock") << "rurudez.ini.lock" << "link to /dev/zero" << QByteArray()
                                                   << "nothing" << false;
    QTest::newRow("folder at the file") << "rurudez.ini" << "folder" << QByteArray() << "nothing" << false;
    // A file the program does not understand is left exactly as it is.
    QTest::newRow("bytes that are no UTF-8") << "rurudez.ini" << "file" << QByteArray("\x99\xca\xff\n\x01garbage\x80")
                                             << "nothing" << false;
    QTest::newRow("text that is no INI") << "rurudez.ini" << "file" << QByteArray("Dear diary,\ntoday nothing.\n")
                                         << "nothing" << false;
    // What the program wrote itself, directly or through a link to a file
    // kept elsewhere.
    QTest::newRow("the program's own file") << "rurudez.ini" << "file" << stored << "12/12/2026" << true;
    QTest::newRow("link to the program's own file") << "rurudez.ini" << "link to file" << stored << "12/12/2026"
                                                    << true;
    // The lock is QSettings' own: a link there is never followed, whatever
    // it leads to, and the file behind it is left alone.
    QTest::newRow("link to a file at its lock") << "rurudez.ini.lock" << "link to file" << QByteArray("kept\n")
                                                << "nothing" << false;
}

// A first start's read and write of its settings in a process of its own:
// never blocked, done within a second, and whatever is not the program's
// own settings file is left as it was.
void tst_SettingsStore::whateverIsAtTheSettingsPlace()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QByteArray, content);
    QFETCH(QString, read);
    QFETCH(bool, written);

    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString configHome = QDir(home.path()).filePath(QStringLiteral(".config"));
    const QString folder = QDir(configHome).filePath(QStringLiteral("rurudez"));
    QVERIFY(QDir().mkpath(folder));
    const QString place = QDir(folder).filePath(name);
    const QByteArray native = QFile::encodeName(place);
    const QString elsewhere = QDir(home.path()).filePath(QStringLiteral("kept-elsewhere.ini"));
    const QString zero = FileHelpers::zeroDevice(home.path());
    if (kind == QLatin1String("link to /dev/zero")) {
        QVERIFY(!zero.isEmpty());
        QVERIFY(QFile::link(zero, place));
    } else if (kind == QLatin1String("pipe")) {
        QVERIFY(::mkfifo(native.constData(), 0600) == 0);
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(place));
    } else if (kind == QLatin1String("link to file")) {
        QVERIFY(FileHelpers::writeFile(elsewhere, content) && QFile::link(elsewhere, place));
    } else {
        QVERIFY(FileHelpers::writeFile(place, content));
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    QProcess run;
    run.setProcessEnvironment(environment);
    run.start(kHelper, {QStringLiteral("settings-once")});
    if (!run.waitForFinished(10000)) {
        run.kill();
        run.waitForFinished(10000);
        QFAIL("the settings store blocked");
    }
    QCOMPARE(run.exitCode(), 0);
    const QString took = QString::fromUtf8(run.readAllStandardError()).trimmed();
    const QStringList words = took.split(QLatin1Char(' '));
    QVERIFY2(words.size() == 3 && words.at(0) == QLatin1String("took") && words.at(1).toInt() < 1000,
             qPrintable(took));
    const QStringList output = QString::fromUtf8(run.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList expected{QStringLiteral("read ") + read, written ? QStringLiteral("written yes")
                                                                       : QStringLiteral("written no")};
    QCOMPARE(output, expected);

    // Left as it was: the same kind of thing, a file with the same bytes.
    const QFileInfo after(place);
    if (kind == QLatin1String("pipe")) {
        struct stat info {};
        QVERIFY(::lstat(native.constData(), &info) == 0 && S_ISFIFO(info.st_mode));
    } else if (kind == QLatin1String("link to /dev/zero")) {
        struct stat info {};
        QCOMPARE(after.symLinkTarget(), zero);
        QVERIFY(::lstat(QFile::encodeName(zero).constData(), &info) == 0 && S_ISCHR(info.st_mode));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(after.isDir());
    } else if (kind == QLatin1String("link to file")) {
        QCOMPARE(after.symLinkTarget(), elsewhere);
        if (written)
            QVERIFY(FileHelpers::readFile(elsewhere).contains("="));
        else
            QCOMPARE(FileHelpers::readFile(elsewhere), content);
    } else if (!written) {
        QCOMPARE(FileHelpers::readFile(place), content);
    }
}

// Unfinished new files older than a minute are removed, anything else
// beside the settings file is kept.
void tst_SettingsStore::unfinishedFilesOfKilledRuns()
{
    FakePlatform platform;
    const QDir folder = QFileInfo(platform.settingsPath).absoluteDir();
    QVERIFY(SettingsStore::WriteSetting(kSection, kKey, kNextValue));
    const QDateTime old = QDateTime::currentDateTime().addSecs(-120);
    struct Leftover {
        QString name;
        QDateTime modified;
        bool removed;
    };
    const QList<Leftover> files{
        {QStringLiteral("rurudez.ini.AEdZDc"), old, true},
        {QStringLiteral("rurudez.ini.blmlxG"), old, true},
        // Another run may be writing this one right now.
        {QStringLiteral("rurudez.ini.ZzYyXx"), QDateTime::currentDateTime(), false},
        {QStringLiteral("rurudez.ini.lock"), old, false},
        {QStringLiteral("rurudez.ini.backup"), old, false},
        {QStringLiteral("rurudez.ini.my-copy"), old, false},
        {QStringLiteral("rurudez.ini.Ab1Cd2"), old, false},
        {QStringLiteral("other.ini.AEdZDc"), old, false},
    };
    for (const Leftover& file : files) {
        QFile made(folder.filePath(file.name));
        QVERIFY(made.open(QIODevice::WriteOnly));
        made.write("[Settings]\n");
        QVERIFY(made.flush());
        QVERIFY(made.setFileTime(file.modified, QFileDevice::FileModificationTime));
    }

    SettingsStore::RemoveLeftovers();

    for (const Leftover& file : files)
        QVERIFY2(folder.exists(file.name) != file.removed, qPrintable(file.name));
    QCOMPARE(SettingsStore::ReadSetting(kSection, kKey), std::optional<QString>(kNextValue));
}

RURUDEZ_TEST_GUILESS_MAIN(tst_SettingsStore)
#include "tst_SettingsStore.moc"
