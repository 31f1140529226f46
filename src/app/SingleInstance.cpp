// SPDX-License-Identifier: MIT
#include "app/SingleInstance.h"

#include "app/LockPlace.h"
#include "reading/AppInfo.h"

#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>
#include <QStringList>
#include <QThread>

#include <cerrno>
#include <cstdio>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// How long to wait for another copy that is clearing or creating the lock
// file: it holds the folder for microseconds, unless it is stopped.
constexpr int kGuardWaitSteps = 100;
constexpr unsigned long kGuardWaitStepMs = 2;
// Rounds of open and lock before giving up; each one only fails when
// another copy changed the file at that very moment.
constexpr int kRounds = 8;

// An exclusive flock on the runtime folder while the lock file is cleared
// or created. Held is false when it could not be had in time.
class FolderGuard {
public:
    explicit FolderGuard(const QString& folder)
    {
        m_fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (m_fd < 0)
            return;
        for (int step = 0; step < kGuardWaitSteps; ++step) {
            if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
                m_held = true;
                return;
            }
            if (errno != EWOULDBLOCK && errno != EINTR)
                return;
            QThread::msleep(kGuardWaitStepMs);
        }
    }
    ~FolderGuard()
    {
        if (m_fd >= 0)
            ::close(m_fd); // drops the flock with it
    }
    FolderGuard(const FolderGuard&) = delete;
    FolderGuard& operator=(const FolderGuard&) = delete;

    bool held() const { return m_held; }

private:
    int m_fd = -1;
    bool m_held = false;
};

// Opens the regular file at path for the lock: never creates it, never
// follows a link, never blocks (a pipe or device put there meanwhile is
// refused, not waited on).
int openRegular(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}

// The file at path is the one open as fd.
bool atPath(const QByteArray& path, int fd)
{
    struct stat there {};
    struct stat open {};
    return ::lstat(path.constData(), &there) == 0 && ::fstat(fd, &open) == 0 && there.st_dev == open.st_dev
        && there.st_ino == open.st_ino;
}

bool isRegularAt(const QByteArray& path)
{
    struct stat info {};
    return ::lstat(path.constData(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

SingleInstance::SingleInstance(const QString& programName)
{
    const QString name = programName.isEmpty() ? AppInfo::applicationName() : programName;
    m_candidates = LockPlace::Candidates(LockPlace::OfThisStart(), name);
    if (!m_candidates.isEmpty())
        m_path = QFile::decodeName(m_candidates.first());
}

SingleInstance::~SingleInstance()
{
    release();
}

bool SingleInstance::tryAcquire()
{
    if (isHeld())
        return true;
    QStringList reasons;
    for (const QByteArray& candidate : std::as_const(m_candidates)) {
        QString reason;
        const QByteArray path = LockPlace::Prepare(candidate, &reason);
        if (path.isEmpty()) {
            reasons.append(reason);
            continue;
        }
        m_path = QFile::decodeName(path);
        switch (attemptHere()) {
        case Attempt::Held:
            return true;
        case Attempt::Busy:
            return false;
        case Attempt::NoLock:
        case Attempt::Again:
            reasons.append(QCoreApplication::translate("SingleInstance", "%1 cannot be locked").arg(m_path));
            break;
        }
    }
    // No place at all: the question cannot be answered, and the program is
    // let run; but never without a word.
    const QString line = QCoreApplication::translate("SingleInstance",
                                                     "%1: no place for the lock that keeps the program to one "
                                                     "window (%2); starting without it")
                             .arg(AppInfo::applicationName(),
                                  reasons.isEmpty() ? QCoreApplication::translate("SingleInstance", "no home folder")
                                                    : reasons.join(QStringLiteral("; ")));
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
    return true;
}

// Tries the lock at m_path, in a few rounds when another copy changes the
// file at the same moment.
SingleInstance::Attempt SingleInstance::attemptHere()
{
    const QByteArray path = QFile::encodeName(m_path);
    for (int round = 0; round < kRounds; ++round) {
        Attempt attempt = Attempt::Again;
        // The usual case, a file of ours from an earlier run: lock it as it is.
        if (isRegularAt(path)) {
            const int fd = openRegular(path);
            if (fd >= 0)
                attempt = lockOpened(fd);
        }
        // None there yet, something else there, or a file this user cannot
        // open: cleared and created under the folder's guard.
        if (attempt == Attempt::Again) {
            const FolderGuard guard(QFileInfo(m_path).absolutePath());
            attempt = clearAndCreate(guard.held());
        }
        if (attempt != Attempt::Again)
            return attempt;
    }
    return Attempt::Again;
}

// Locks the file open as fd, which is handed over: kept when the lock is
// had, closed otherwise.
SingleInstance::Attempt SingleInstance::lockOpened(int fd)
{
    const QByteArray path = QFile::encodeName(m_path);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        // A holder that is ending removes its file before it lets go: it
        // does not count then.
        const bool stillThere = atPath(path, fd);
        ::close(fd);
        if (error != EWOULDBLOCK)
            return Attempt::NoLock;
        return stillThere ? Attempt::Busy : Attempt::Again;
    }
    // Locked, but only the file at the lock's place counts.
    if (!atPath(path, fd)) {
        ::close(fd);
        return Attempt::Again;
    }
    m_fd = fd;
    return Attempt::Held;
}

// Takes away what must not be at the lock's place and creates the file.
// Without the folder's guard nothing is taken away: another copy might
// have just created and locked what is there.
SingleInstance::Attempt SingleInstance::clearAndCreate(bool guarded)
{
    const QByteArray path = QFile::encodeName(m_path);
    struct stat info {};
    if (::lstat(path.constData(), &info) == 0) {
        if (S_ISREG(info.st_mode)) {
            const int fd = openRegular(path);
            if (fd >= 0)
                return lockOpened(fd);
            if (errno != EACCES && errno != EPERM)
                return Attempt::NoLock;
        }
        if (!guarded)
            return Attempt::NoLock;
        const int removed = S_ISDIR(info.st_mode) ? ::rmdir(path.constData()) : ::unlink(path.constData());
        if (removed != 0 && errno != ENOENT)
            return Attempt::NoLock;
    } else if (errno != ENOENT) {
        return Attempt::NoLock;
    }

    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                          S_IRUSR | S_IWUSR);
    if (fd < 0)
        return errno == EEXIST ? Attempt::Again : Attempt::NoLock;
    return lockOpened(fd);
}

bool SingleInstance::isHeld() const
{
    return m_fd >= 0;
}

void SingleInstance::release()
{
    if (m_fd < 0)
        return;
    // Removed while still locked, so that no other copy can take the lock
    // of a file that is about to go; nobody else ever removes a regular
    // file that is locked.
    const QByteArray path = QFile::encodeName(m_path);
    if (atPath(path, m_fd))
        ::unlink(path.constData());
    ::close(m_fd);
    m_fd = -1;
}

QString SingleInstance::lockFilePath() const
{
    return m_path;
}
