// SPDX-License-Identifier: MIT
// One running copy per user, checked with real processes: the lock helper
// stands in for a running copy, and the helper's "start" mode runs the
// program's own start-up.
#include "app/SingleInstance.h"
#include "FileHelpers.h"
#include "LockSession.h"
#include "TestMain.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QtTest>

#include <csignal>
#include <memory>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using namespace LockSession;

class tst_SingleInstance : public QObject {
    Q_OBJECT

private slots:
    void secondLaunchIsTurnedAway();
    void killedHolderDoesNotBlock();
    void simultaneousLaunchesGiveOneHolder();
    void anotherUsersCopyDoesNotCount();
    void lockGoesWithItsHolder();
    void lockPlace_data();
    void lockPlace();
    void normalEndLeavesNoLock_data();
    void normalEndLeavesNoLock();
    void unreadableLock_data();
    void unreadableLock();
    void lockNamingTheStarterItself();
    void endedByTheSession_data();
    void endedByTheSession();
};

void tst_SingleInstance::secondLaunchIsTurnedAway()
{
    Session session;
    auto first = session.launch({QStringLiteral("lock")});
    QCOMPARE(firstLine(*first), QStringLiteral("held"));
    // However long the first copy has been running, its lock holds.
    {
        QFile lock(session.lockFile());
        QVERIFY(lock.open(QIODevice::ReadWrite));
        QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
    }

    auto second = session.launch({QStringLiteral("start"), QStringLiteral("menu"), QStringLiteral("button")});
    QVERIFY(second->waitForFinished(20000));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    const QStringList output = QString::fromUtf8(second->readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(output, QStringList({QStringLiteral("shown QMessageBox"),
                                  QStringLiteral("message Rurudez: Application is already running")}));

    // The first copy goes on, still holding the lock.
    QCOMPARE(first->state(), QProcess::Running);
    auto third = session.launch({QStringLiteral("lock")});
    QCOMPARE(firstLine(*third), QStringLiteral("busy"));
    QVERIFY(third->waitForFinished(10000));
    letGo(*first);
}

void tst_SingleInstance::killedHolderDoesNotBlock()
{
    Session session;
    auto holder = session.launch({QStringLiteral("lock")});
    QCOMPARE(firstLine(*holder), QStringLiteral("held"));
    holder->kill(); // SIGKILL: no chance to clean up
    QVERIFY(holder->waitForFinished(10000));
    QCOMPARE(holder->exitStatus(), QProcess::CrashExit);
    QVERIFY(QFile::exists(session.lockFile())); // left behind

    auto next = session.launch({QStringLiteral("lock")});
    QCOMPARE(firstLine(*next), QStringLiteral("held"));
    letGo(*next);
}

void tst_SingleInstance::simultaneousLaunchesGiveOneHolder()
{
    // Several rounds, each with two copies that try at the same millisecond.
    for (int round = 0; round < 5; ++round) {
        Session session;
        const QString at = QString::number(QDateTime::currentMSecsSinceEpoch() + 500);
        std::vector<std::unique_ptr<QProcess>> copies;
        copies.push_back(session.launch({QStringLiteral("lock"), at}));
        copies.push_back(session.launch({QStringLiteral("lock"), at}));

        QStringList answers;
        for (auto& copy : copies)
            answers.append(firstLine(*copy));
        answers.sort();
        QCOMPARE(answers, QStringList({QStringLiteral("busy"), QStringLiteral("held")}));
        for (auto& copy : copies) {
            copy->closeWriteChannel();
            QVERIFY(copy->waitForFinished(10000));
        }
    }
}

void tst_SingleInstance::anotherUsersCopyDoesNotCount()
{
    Session mine;
    Session theirs;
    auto theirCopy = theirs.launch({QStringLiteral("lock")});
    QCOMPARE(firstLine(*theirCopy), QStringLiteral("held"));
    auto myCopy = mine.launch({QStringLiteral("lock")});
    QCOMPARE(firstLine(*myCopy), QStringLiteral("held"));
    letGo(*myCopy);
    letGo(*theirCopy);
}

// In one process: the lock is held until released, and the next one gets
// it then. The lock file lives in the home's cache, named after the program
// and the machine.
void tst_SingleInstance::lockGoesWithItsHolder()
{
    SingleInstance first;
    SingleInstance second;
    // Named after the machine: a home shared over the network gives one
    // window on each machine, not one in all.
    const QByteArray id = QSysInfo::machineUniqueId();
    const QString machine = id.isEmpty() ? QSysInfo::machineHostName() : QString::fromLatin1(id);
    QCOMPARE(first.lockFilePath(), QDir::home().filePath(QStringLiteral(".cache/rurudez/rurudez-%1.lock").arg(machine)));

    QVERIFY(first.tryAcquire());
    QVERIFY(first.isHeld());
    QVERIFY(!second.tryAcquire());
    first.release();
    QVERIFY(second.tryAcquire());
    QVERIFY(second.isHeld());
}

void tst_SingleInstance::lockPlace_data()
{
    // What the environment says to the first start and to the second;
    // "<home>" stands for the session's home, and an empty value takes the
    // variable away.
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    // What is in the way first.
    QTest::addColumn<QString>("blocked");
    // Where the lock file is then, from the home; empty: no place at all.
    QTest::addColumn<QString>("lockFolder");

    const QStringList none;
    const QString inCache = QStringLiteral(".cache/rurudez");
    const QString inState = QStringLiteral(".local/state/rurudez");
    QTest::newRow("the usual place") << none << none << QString() << inCache;
    // Outside a sandbox FLATPAK_ID names nothing.
    QTest::newRow("FLATPAK_ID outside a sandbox, then none")
        << QStringList{QStringLiteral("FLATPAK_ID=com.rurudez.Rurudez")} << none << QString() << inCache;
    QTest::newRow("FLATPAK_ID a, then b")
        << QStringList{QStringLiteral("FLATPAK_ID=a")} << QStringList{QStringLiteral("FLATPAK_ID=b")} << QString()
        << inCache;
    QTest::newRow("runtime folder unusable, then a good one")
        << QStringList{QStringLiteral("XDG_RUNTIME_DIR=<home>/gone")} << none << QString() << inCache;
    QTest::newRow("runtime folder unset, then set")
        << QStringList{QStringLiteral("XDG_RUNTIME_DIR=")} << none << QString() << inCache;
    // Without a runtime folder, the cache was where a lock used to go.
    const QStringList noRuntime{QStringLiteral("XDG_RUNTIME_DIR=")};
    QTest::newRow("cache home elsewhere, then unset")
        << QStringList{QStringLiteral("XDG_RUNTIME_DIR="), QStringLiteral("XDG_CACHE_HOME=<home>/elsewhere")}
        << QStringList{QStringLiteral("XDG_RUNTIME_DIR="), QStringLiteral("XDG_CACHE_HOME=")} << QString() << inCache;
    QTest::newRow("a folder with files at the lock's name")
        << none << noRuntime << QStringLiteral("full folder") << inState;
    QTest::newRow("the cache folder is a file") << noRuntime << none << QStringLiteral("cache is a file") << inState;
    QTest::newRow("the cache is read-only") << noRuntime << noRuntime << QStringLiteral("read-only cache") << inState;
    // Another user who may write to a folder above the home could take the
    // lock away: no place there is trusted.
    QTest::newRow("the home inside a folder others may write to")
        << none << none << QStringLiteral("home others may replace") << QString();
}

// However two starts' environments differ, they find the same lock and
// give one holder; the lock lies in a folder that only the user can write
// to. When no place can be had, every start runs, and says so.
void tst_SingleInstance::lockPlace()
{
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(QString, blocked);
    QFETCH(QString, lockFolder);

    // Read-only means nothing to root: the helper runs as an ordinary user.
    Session session(Session::User::Ordinary);
    QString home = session.home();
    const QString cache = QDir(home).filePath(QStringLiteral(".cache"));
    if (blocked == QLatin1String("full folder")) {
        QVERIFY(QDir().mkpath(session.lockFile()));
        QVERIFY(FileHelpers::writeFile(session.lockFile() + QStringLiteral("/notes.txt"), "mine"));
    } else if (blocked == QLatin1String("cache is a file")) {
        QVERIFY(QDir(cache).removeRecursively());
        QVERIFY(FileHelpers::writeFile(cache, "not a folder"));
    } else if (blocked == QLatin1String("read-only cache")) {
        QVERIFY(QDir(session.lockFolder()).removeRecursively());
        QVERIFY(::chmod(QFile::encodeName(cache).constData(), 0500) == 0);
    } else if (blocked == QLatin1String("home others may replace")) {
        const QByteArray shared = QFile::encodeName(QDir(home).filePath(QStringLiteral("shared")));
        QVERIFY(::mkdir(shared.constData(), 0777) == 0 && ::chmod(shared.constData(), 0777) == 0);
        QVERIFY(::mkdir((shared + "/me").constData(), 0700) == 0);
        QVERIFY(::chown((shared + "/me").constData(), session.user(), session.user()) == 0);
        home = QFile::decodeName(shared + "/me");
    }
    const auto environment = [&](const QStringList& variables) {
        QProcessEnvironment changes;
        changes.insert(QStringLiteral("HOME"), home);
        for (const QString& variable : variables) {
            const qsizetype equals = variable.indexOf(QLatin1Char('='));
            changes.insert(variable.left(equals), variable.mid(equals + 1).replace(QStringLiteral("<home>"), home));
        }
        return changes;
    };

    if (lockFolder.isEmpty()) {
        for (const QStringList& variables : {first, second}) {
            auto copy = session.launch({QStringLiteral("lock")}, environment(variables));
            QCOMPARE(firstLine(*copy), QStringLiteral("unchecked"));
            QVERIFY(copy->waitForFinished(10000));
            const QStringList err = QString::fromLocal8Bit(copy->readAllStandardError()).split(QLatin1Char('\n'));
            QVERIFY2(err.first().startsWith(QStringLiteral("rurudez: no place for the lock that keeps the program "
                                                           "to one window (")),
                     qPrintable(err.first()));
            QVERIFY2(err.first().contains(QStringLiteral(" is writable by other users")), qPrintable(err.first()));
        }
        return;
    }
    auto firstCopy = session.launch({QStringLiteral("lock")}, environment(first));
    QCOMPARE(firstLine(*firstCopy), QStringLiteral("held"));
    auto secondCopy = session.launch({QStringLiteral("lock")}, environment(second));
    const QString secondAnswer = firstLine(*secondCopy);
    secondCopy->closeWriteChannel();
    QVERIFY(secondCopy->waitForFinished(10000));
    QCOMPARE(secondAnswer, QStringLiteral("busy"));

    const QFileInfo lock(QDir(home).filePath(lockFolder + QLatin1Char('/') + Session::lockName()));
    QVERIFY2(lock.isFile(), qPrintable(lock.filePath()));
    struct stat folder {};
    QVERIFY(::stat(QFile::encodeName(lock.absolutePath()).constData(), &folder) == 0);
    QCOMPARE(folder.st_uid, session.user());
    QCOMPARE(folder.st_mode & (S_IWGRP | S_IWOTH), mode_t(0));
    letGo(*firstCopy);
    QVERIFY(!QFileInfo::exists(lock.filePath()));
}

void tst_SingleInstance::normalEndLeavesNoLock_data()
{
    QTest::addColumn<QString>("closeWay");
    QTest::addColumn<QString>("leaveWay");
    QTest::newRow("File Exit, then the exit window's Exit button") << "menu" << "button";
    QTest::newRow("closing both windows") << "close" << "close";
}

// The program ends through UnloadAllForms, which ends the process at once:
// the lock file must be gone all the same, and the next start get it.
void tst_SingleInstance::normalEndLeavesNoLock()
{
    QFETCH(QString, closeWay);
    QFETCH(QString, leaveWay);
    Session session;
    auto run = session.launch({QStringLiteral("start"), closeWay, leaveWay});
    QVERIFY(run->waitForFinished(20000));
    QCOMPARE(run->exitStatus(), QProcess::NormalExit);
    QCOMPARE(run->exitCode(), 0);
    // It did run as the one copy: its main window came up.
    QVERIFY(QString::fromUtf8(run->readAllStandardOutput()).contains(QStringLiteral("shown frmMain")));
    QVERIFY2(!QFileInfo::exists(session.lockFile()), "the lock file stayed behind");

    auto next = session.launch({QStringLiteral("lock")});
    QCOMPARE(firstLine(*next), QStringLiteral("held"));
    letGo(*next);
}

void tst_SingleInstance::unreadableLock_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("linkTarget"); // a symbolic link to this instead of a file
    QTest::addColumn<bool>("holderRuns");
    QTest::addColumn<QString>("expected");

    // What a copy killed while writing its lock, a full disk or a stray
    // program can leave; nobody holds any of them.
    QTest::newRow("empty") << QByteArray() << QString() << false << "held";
    QTest::newRow("garbage") << QByteArray("not a lock\nat all") << QString() << false << "held";
    QTest::newRow("binary") << QByteArray("\0\xff\xfe\n\0", 5) << QString() << false << "held";
    QTest::newRow("process id only, cut short") << QByteArray("4") << QString() << false << "held";
    QTest::newRow("dangling symbolic link") << QByteArray() << "gone/rurudez.lock" << false << "held";
    // A running copy whose lock file was garbled still holds it.
    QTest::newRow("garbled lock of a running copy") << QByteArray("garbage") << QString() << true << "busy";
}

void tst_SingleInstance::unreadableLock()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, linkTarget);
    QFETCH(bool, holderRuns);
    QFETCH(QString, expected);

    Session session;
    std::unique_ptr<QProcess> holder;
    if (holderRuns) {
        holder = session.launch({QStringLiteral("lock")});
        QCOMPARE(firstLine(*holder), QStringLiteral("held"));
        // Overwritten in place: the holder keeps its open file.
        QFile lock(session.lockFile());
        QVERIFY(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(lock.write(content), content.size());
    } else if (!linkTarget.isEmpty()) {
        QVERIFY(QFile::link(QDir(session.runtimeFolder()).filePath(linkTarget), session.lockFile()));
    } else {
        QVERIFY(FileHelpers::writeFile(session.lockFile(), content));
    }

    QElapsedTimer clock;
    clock.start();
    auto next = session.launch({QStringLiteral("lock")});
    QCOMPARE(firstLine(*next), expected);
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed()) + " ms"));
    if (expected == QLatin1String("held"))
        letGo(*next);
    else
        QVERIFY(next->waitForFinished(10000));
    if (holder)
        letGo(*holder);
    QVERIFY(!QFileInfo::exists(session.lockFile()) && !QFileInfo(session.lockFile()).isSymLink());
}

// A run in a PID namespace of its own (a container, a sandboxed app) gets
// the same process id every time: a lock that a killed run left behind
// names the starting process itself, and must not turn it away.
void tst_SingleInstance::lockNamingTheStarterItself()
{
    SingleInstance instance;
    const QString path = instance.lockFilePath();
    QVERIFY(!path.isEmpty());
    {
        // A lock file exactly as this process writes it, no longer held.
        QLockFile model(path + QStringLiteral(".model"));
        QVERIFY(model.tryLock(0));
        const QByteArray written = FileHelpers::readFile(path + QStringLiteral(".model"));
        QVERIFY(written.startsWith(QByteArray::number(QCoreApplication::applicationPid()) + '\n'));
        QVERIFY(FileHelpers::writeFile(path, written));
    }
    QVERIFY(QFileInfo::exists(path));

    QVERIFY(instance.tryAcquire());
    QVERIFY(instance.isHeld());
    SingleInstance other;
    QVERIFY(!other.tryAcquire()); // now it is really held
    instance.release();
    QVERIFY(!QFileInfo::exists(path));
}

void tst_SingleInstance::endedByTheSession_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM: logout") << int(SIGTERM);
    QTest::newRow("SIGHUP: the terminal closed") << int(SIGHUP);
}

// Ended from outside while its main window is open: status 0, no exit
// window, and the lock is free for the next start.
void tst_SingleInstance::endedByTheSession()
{
    QFETCH(int, signalNumber);
    Session session;
    auto run = session.launch({QStringLiteral("start"), QStringLiteral("stay"), QStringLiteral("close")});
    QCOMPARE(firstLine(*run), QStringLiteral("shown frmMain"));
    QVERIFY(::kill(pid_t(run->processId()), signalNumber) == 0);
    QVERIFY(run->waitForFinished(10000));
    QCOMPARE(run->exitStatus(), QProcess::NormalExit);
    QCOMPARE(run->exitCode(), 0);
    QCOMPARE(QString::fromUtf8(run->readAllStandardOutput()).trimmed(), QString());
    QVERIFY2(!QFileInfo::exists(session.lockFile()), "the lock file stayed behind");

    auto next = session.launch({QStringLiteral("lock")});
    QCOMPARE(firstLine(*next), QStringLiteral("held"));
    letGo(*next);
}

RURUDEZ_TEST_GUILESS_MAIN(tst_SingleInstance)
#include "tst_SingleInstance.moc"
