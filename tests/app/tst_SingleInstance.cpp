// SPDX-License-Identifier: MIT
// One running copy per user, checked with real processes: the lock helper
// stands in for a running copy, and the helper's "start" mode runs the
// program's own start-up.
#include "app/SingleInstance.h"
#include "FileHelpers.h"
#include "TestMain.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const QString kHelper = QStringLiteral(LIFECYCLE_HELPER);

// A user's session: their own runtime and configuration folders.
// Run as root, the test plays an ordinary user with the id below: root
// opens any file, and a file another user owns is part of what is tried.
constexpr uid_t kOrdinaryUser = 65534;

class Session {
public:
    // An ordinary user's session: when the test runs as root, the folders
    // belong to kOrdinaryUser and the helper runs as that user.
    enum class User { Tester, Ordinary };

    explicit Session(User user = User::Tester)
        : m_asOther(user == User::Ordinary && ::geteuid() == 0)
    {
        QVERIFY(m_home.isValid());
        QVERIFY(QDir(m_home.path()).mkpath(QStringLiteral("run")));
        QFile::setPermissions(runtimeFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (m_asOther) {
            for (const QString& folder : {m_home.path(), runtimeFolder()})
                QVERIFY(::chown(QFile::encodeName(folder).constData(), kOrdinaryUser, kOrdinaryUser) == 0);
        }
    }

    // The user the helper runs as: files they own are "their own".
    uid_t user() const { return m_asOther ? kOrdinaryUser : ::geteuid(); }

    QString home() const { return m_home.path(); }
    QString runtimeFolder() const { return QDir(m_home.path()).filePath(QStringLiteral("run")); }
    QString lockFile() const { return QDir(runtimeFolder()).filePath(QStringLiteral("rurudez.lock")); }

    std::unique_ptr<QProcess> launch(const QStringList& arguments) const
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), m_home.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir(m_home.path()).filePath(QStringLiteral(".config")));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process->setProcessEnvironment(environment);
        if (m_asOther) {
            const QString id = QString::number(kOrdinaryUser);
            process->start(QStringLiteral("setpriv"), QStringList{QStringLiteral("--reuid=") + id,
                                                                  QStringLiteral("--regid=") + id,
                                                                  QStringLiteral("--clear-groups"), kHelper}
                                                          + arguments);
        } else {
            process->start(kHelper, arguments);
        }
        return process;
    }

private:
    QTemporaryDir m_home;
    bool m_asOther = false;
};

// The helper's first line of output.
QString firstLine(QProcess& process)
{
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(10000))
            return QStringLiteral("<no answer>");
    }
    return QString::fromUtf8(process.readLine()).trimmed();
}

// Lets a holder go: its standard input closes and it ends normally.
void letGo(QProcess& process)
{
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitCode(), 0);
}

} // namespace

class tst_SingleInstance : public QObject {
    Q_OBJECT

private slots:
    void secondLaunchIsTurnedAway();
    void killedHolderDoesNotBlock();
    void simultaneousLaunchesGiveOneHolder();
    void anotherUsersCopyDoesNotCount();
    void lockGoesWithItsHolder();
    void normalEndLeavesNoLock_data();
    void normalEndLeavesNoLock();
    void unreadableLock_data();
    void unreadableLock();
    void lockNamingTheStarterItself();
    void endedByTheSession_data();
    void endedByTheSession();
    void whateverIsAtTheLocksPlace_data();
    void whateverIsAtTheLocksPlace();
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

void tst_SingleInstance::whateverIsAtTheLocksPlace_data()
{
    QTest::addColumn<QString>("kind");
    // The answers of three copies started at the same moment, sorted.
    QTest::addColumn<QStringList>("answers");
    const QStringList oneWindow{QStringLiteral("busy"), QStringLiteral("busy"), QStringLiteral("held")};

    QTest::newRow("named pipe") << "pipe" << oneWindow;
    QTest::newRow("socket") << "socket" << oneWindow;
    QTest::newRow("symbolic link to /dev/zero") << "link to /dev/zero" << oneWindow;
    QTest::newRow("symbolic link to a named pipe") << "link to pipe" << oneWindow;
    QTest::newRow("empty folder") << "empty folder" << oneWindow;
    QTest::newRow("file nobody may open (mode 000)") << "mode 000" << oneWindow;
    QTest::newRow("another user's file (a run under sudo)") << "other user's" << oneWindow;
    // A copy that created the file and stalls before it takes its lock.
    QTest::newRow("created, not yet locked") << "created" << oneWindow;
    QTest::newRow("held by a running copy") << "held"
                                            << QStringList{QStringLiteral("busy"), QStringLiteral("busy"),
                                                           QStringLiteral("busy")};
    // Somebody's folder with files in it is nobody's to clear: no lock, but
    // every start still runs.
    QTest::newRow("folder with a file in it") << "full folder"
                                              << QStringList{QStringLiteral("unchecked"), QStringLiteral("unchecked"),
                                                             QStringLiteral("unchecked")};
}

// Whatever sits at the lock's place, three copies started at once never
// block, each knows within a second, and exactly one runs unless a running
// copy already holds the lock.
void tst_SingleInstance::whateverIsAtTheLocksPlace()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, answers);

    Session session(Session::User::Ordinary);
    const QByteArray lock = QFile::encodeName(session.lockFile());
    const QByteArray pipe = QFile::encodeName(QDir(session.runtimeFolder()).filePath(QStringLiteral("pipe")));
    std::unique_ptr<QProcess> holder;
    int stalled = -1;
    if (kind == QLatin1String("pipe")) {
        QVERIFY(::mkfifo(lock.constData(), 0600) == 0);
    } else if (kind == QLatin1String("socket")) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        QVERIFY(size_t(lock.size()) < sizeof(address.sun_path));
        std::copy(lock.begin(), lock.end(), address.sun_path);
        QVERIFY(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0);
        ::close(fd);
    } else if (kind == QLatin1String("link to /dev/zero")) {
        const QString zero = FileHelpers::zeroDevice(session.home());
        QVERIFY(!zero.isEmpty());
        QVERIFY(QFile::link(zero, session.lockFile()));
    } else if (kind == QLatin1String("link to pipe")) {
        QVERIFY(::mkfifo(pipe.constData(), 0600) == 0);
        QVERIFY(::symlink(pipe.constData(), lock.constData()) == 0);
    } else if (kind == QLatin1String("empty folder")) {
        QVERIFY(::mkdir(lock.constData(), 0700) == 0);
    } else if (kind == QLatin1String("full folder")) {
        QVERIFY(::mkdir(lock.constData(), 0700) == 0);
        QVERIFY(FileHelpers::writeFile(session.lockFile() + QStringLiteral("/notes.txt"), "mine"));
    } else if (kind == QLatin1String("mode 000")) {
        QVERIFY(FileHelpers::writeFile(session.lockFile(), QByteArray()));
        QVERIFY(::chown(lock.constData(), session.user(), session.user()) == 0);
        QVERIFY(::chmod(lock.constData(), 0) == 0);
        if (::geteuid() == 0 && session.user() == 0)
            QSKIP("root opens any file");
    } else if (kind == QLatin1String("other user's")) {
        if (::geteuid() != 0)
            QSKIP("only root can leave a file of another user");
        QVERIFY(FileHelpers::writeFile(session.lockFile(), QByteArray()));
        QVERIFY(::chmod(lock.constData(), 0600) == 0); // root's, as sudo leaves it
    } else if (kind == QLatin1String("created")) {
        stalled = ::open(lock.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        QVERIFY(stalled >= 0);
        QVERIFY(::fchown(stalled, session.user(), session.user()) == 0);
    } else if (kind == QLatin1String("held")) {
        holder = session.launch({QStringLiteral("lock")});
        QCOMPARE(firstLine(*holder), QStringLiteral("held"));
    }

    const QString at = QString::number(QDateTime::currentMSecsSinceEpoch() + 500);
    std::vector<std::unique_ptr<QProcess>> copies;
    for (int copy = 0; copy < 3; ++copy)
        copies.push_back(session.launch({QStringLiteral("lock"), at}));
    QStringList got;
    for (auto& copy : copies)
        got.append(firstLine(*copy));

    // The stalled copy goes on and takes its lock: it must not get it.
    if (stalled >= 0) {
        QVERIFY2(::flock(stalled, LOCK_EX | LOCK_NB) != 0, "the stalled copy got the lock as well");
        ::close(stalled);
    }
    for (auto& copy : copies) {
        copy->closeWriteChannel();
        QVERIFY(copy->waitForFinished(10000));
        const QString took = QString::fromUtf8(copy->readAllStandardError()).trimmed();
        const QStringList words = took.split(QLatin1Char(' '));
        QVERIFY2(words.size() == 3 && words.at(0) == QLatin1String("took"), qPrintable(took));
        QVERIFY2(words.at(1).toInt() < 1000, qPrintable(took));
    }
    got.sort();
    QCOMPARE(got, answers);
    if (holder)
        letGo(*holder);

    // Nothing is left of the lock once its holder has ended, but a folder
    // that was not the program's to clear is still there.
    if (kind == QLatin1String("full folder"))
        QVERIFY(QFileInfo(session.lockFile() + QStringLiteral("/notes.txt")).isFile());
    else
        QVERIFY(!QFileInfo::exists(session.lockFile()) && !QFileInfo(session.lockFile()).isSymLink());
}

RURUDEZ_TEST_GUILESS_MAIN(tst_SingleInstance)
#include "tst_SingleInstance.moc"
