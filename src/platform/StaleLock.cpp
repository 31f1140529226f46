// SPDX-License-Identifier: MIT
#include "platform/StaleLock.h"

#include <QCoreApplication>
#include <QFile>
#include <QLockFile>
#include <QThread>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace StaleLock {

namespace {

// A creating holder opens its file, then takes its flock, then writes its
// process id, all within microseconds. Whoever holds the flock in between
// makes that holder go on without one; it still writes its id at once.
constexpr int kCreationWaitSteps = 10;
constexpr unsigned long kCreationWaitStepMs = 5;

bool isEmpty(int fd)
{
    struct stat info {};
    return ::fstat(fd, &info) == 0 && info.st_size == 0;
}

bool processRuns(qint64 pid)
{
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

// The file at path is still the one open as fd.
bool sameFile(const QByteArray& path, int fd)
{
    struct stat atPath {};
    struct stat open {};
    return ::lstat(path.constData(), &atPath) == 0 && ::fstat(fd, &open) == 0 && atPath.st_dev == open.st_dev
        && atPath.st_ino == open.st_ino;
}

State removed(const QByteArray& path)
{
    return ::unlink(path.constData()) == 0 || errno == ENOENT ? State::Free : State::Stuck;
}

} // namespace

State clear(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return State::Free;
        if (errno == ELOOP)
            return removed(native); // a symbolic link, dangling or not
        return State::Stuck;
    }

    State state = State::Stuck;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        state = errno == EWOULDBLOCK ? State::Held : State::Stuck;
    } else {
        for (int step = 0; step < kCreationWaitSteps && isEmpty(fd); ++step)
            QThread::msleep(kCreationWaitStepMs);
        qint64 pid = 0;
        QString host;
        QString application;
        const bool readable = QLockFile(path).getLockInfo(&pid, &host, &application);
        if (readable && pid != QCoreApplication::applicationPid() && processRuns(pid))
            state = State::Held; // a holder that came too late for its flock
        else if (sameFile(native, fd))
            state = removed(native);
        else
            state = State::Free; // replaced meanwhile: try again
    }
    ::close(fd);
    return state;
}

} // namespace StaleLock
