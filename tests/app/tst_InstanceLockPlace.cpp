// SPDX-License-Identifier: MIT
// Whatever sits at the instance lock's place in the user's home, and
// copies that start at the same moment or stall half-way: real processes
// of the lock helper, run as an ordinary user.
#include "FileHelpers.h"
#include "LockSession.h"
#include "TestMain.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace LockSession;

class tst_InstanceLockPlace : public QObject {
    Q_OBJECT

private slots:
    void whateverIsAtTheLocksPlace_data();
    void whateverIsAtTheLocksPlace();
};

void tst_InstanceLockPlace::whateverIsAtTheLocksPlace_data()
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
    // Somebody's folder with files in it is nobody's to clear: every start
    // takes the next place instead, and still only one runs.
    QTest::newRow("folder with a file in it") << "full folder" << oneWindow;
}

// Whatever sits at the lock's place, three copies started at once never
// block, each knows within a second, and exactly one runs unless a running
// copy already holds the lock.
void tst_InstanceLockPlace::whateverIsAtTheLocksPlace()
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


RURUDEZ_TEST_GUILESS_MAIN(tst_InstanceLockPlace)
#include "tst_InstanceLockPlace.moc"
