// One running copy per user, checked with real processes: the lock helper
// stands in for a running copy, and the helper's "start" mode runs the
// program's own start-up.
#include "app/SingleInstance.h"
#include "TestMain.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

const QString kHelper = QStringLiteral(LIFECYCLE_HELPER);

// A user's session: their own runtime and configuration folders.
class Session {
public:
    Session()
    {
        QVERIFY(m_home.isValid());
        QVERIFY(QDir(m_home.path()).mkpath(QStringLiteral("run")));
        QFile::setPermissions(runtimeFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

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
        process->start(kHelper, arguments);
        return process;
    }

private:
    QTemporaryDir m_home;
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

RURUDEZ_TEST_GUILESS_MAIN(tst_SingleInstance)
#include "tst_SingleInstance.moc"
