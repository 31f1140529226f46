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
// it then. The lock file lives in the runtime folder, named after the
// program.
void tst_SingleInstance::lockGoesWithItsHolder()
{
    SingleInstance first;
    SingleInstance second;
    QCOMPARE(QFileInfo(first.lockFilePath()).fileName(), QStringLiteral("rurudez.lock"));
    QCOMPARE(QFileInfo(first.lockFilePath()).absolutePath(),
             QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).absolutePath());

    QVERIFY(first.tryAcquire());
    QVERIFY(first.isHeld());
    QVERIFY(!second.tryAcquire());
    first.release();
    QVERIFY(second.tryAcquire());
    QVERIFY(second.isHeld());
}

void tst_SingleInstance::lockPlace_data()
{
    // What the environment says; "<home>" stands for the session's home.
    QTest::addColumn<QStringList>("variables");
    // How the runtime folder is changed first: "", "others write", "other user's".
    QTest::addColumn<QString>("runtimeChange");
    // Where the lock file is then, from the home.
    QTest::addColumn<QString>("lockFile");

    const QString inCache = QStringLiteral(".cache/rurudez/rurudez.lock");
    QTest::newRow("runtime folder") << QStringList() << QString() << QStringLiteral("run/rurudez.lock");
    // Qt's own fallback under the temporary folder is not there either.
    QTest::newRow("no runtime folder")
        << QStringList{QStringLiteral("XDG_RUNTIME_DIR="), QStringLiteral("TMPDIR=<home>/no-such-folder")} << QString()
        << inCache;
    QTest::newRow("runtime folder pointing nowhere")
        << QStringList{QStringLiteral("XDG_RUNTIME_DIR=<home>/gone"), QStringLiteral("TMPDIR=<home>/no-such-folder")}
        << QString() << inCache;
    QTest::newRow("runtime folder others can write to") << QStringList() << QStringLiteral("others write") << inCache;
    QTest::newRow("runtime folder of another user") << QStringList() << QStringLiteral("other user's") << inCache;
    // Inside a Flatpak sandbox only this part of the runtime folder is
    // shared between the app's starts.
    QTest::newRow("Flatpak sandbox") << QStringList{QStringLiteral("FLATPAK_ID=com.rurudez.Rurudez")} << QString()
                                     << QStringLiteral("run/app/com.rurudez.Rurudez/rurudez.lock");
}

// Wherever the environment leaves the lock, two starts give one holder,
// and the lock lies in a folder that only the user can write to.
void tst_SingleInstance::lockPlace()
{
    QFETCH(QStringList, variables);
    QFETCH(QString, runtimeChange);
    QFETCH(QString, lockFile);

    Session session;
    const QByteArray runtime = QFile::encodeName(session.runtimeFolder());
    if (runtimeChange == QLatin1String("others write")) {
        QVERIFY(::chmod(runtime.constData(), 01777) == 0);
    } else if (runtimeChange == QLatin1String("other user's")) {
        if (::geteuid() != 0)
            QSKIP("only root can give a folder to another user");
        QVERIFY(::chown(runtime.constData(), kOrdinaryUser, kOrdinaryUser) == 0);
    }
    QProcessEnvironment changes;
    for (const QString& variable : variables) {
        const qsizetype equals = variable.indexOf(QLatin1Char('='));
        changes.insert(variable.left(equals), variable.mid(equals + 1).replace(QStringLiteral("<home>"), session.home()));
    }

    auto first = session.launch({QStringLiteral("lock")}, changes);
    QCOMPARE(firstLine(*first), QStringLiteral("held"));
    const QFileInfo lock(QDir(session.home()).filePath(lockFile));
    QVERIFY2(lock.isFile(), qPrintable(lock.filePath()));
    QCOMPARE(lock.dir().entryList(QDir::Files), QStringList{QStringLiteral("rurudez.lock")});
    struct stat folder {};
    QVERIFY(::stat(QFile::encodeName(lock.absolutePath()).constData(), &folder) == 0);
    QCOMPARE(folder.st_uid, ::geteuid());
    QCOMPARE(folder.st_mode & (S_IWGRP | S_IWOTH), mode_t(0));

    auto second = session.launch({QStringLiteral("lock")}, changes);
    QCOMPARE(firstLine(*second), QStringLiteral("busy"));
    QVERIFY(second->waitForFinished(10000));
    letGo(*first);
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
