// SPDX-License-Identifier: MIT
#include "app/EndOnSignal.h"

#include "platform/Platform.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>

#include <sys/socket.h>
#include <unistd.h>

namespace {

// The handler only writes one byte here; the event loop reads it.
int signalWriteEnd = -1;

void onSignal(int)
{
    // The handler can interrupt code that is about to read errno, and write may change it, so
    // errno is saved and put back.
    const int savedErrno = errno;
    const char byte = 1;
    // The socket is non-blocking, so when its buffer is full the write fails at once instead of
    // stalling the handler; a byte already waiting is enough to wake the loop.
    [[maybe_unused]] const ssize_t written = ::write(signalWriteEnd, &byte, 1);
    errno = savedErrno;
}

} // namespace

namespace EndOnSignal {

void install()
{
    // A second call, or a call before the application exists, returns here, so there is only ever
    // one socket pair and one notifier.
    if (signalWriteEnd >= 0 || !QCoreApplication::instance())
        return;
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, ends) != 0)
        return;
    // The handler writes into ends[0]; the notifier below watches ends[1].
    signalWriteEnd = ends[0];

    auto* notifier = new QSocketNotifier(ends[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier] {
        // Once is enough: the process ends here.
        notifier->setEnabled(false);
        Platform::current().endProcess(0);
    });

    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // With SA_RESTART, a system call that the signal interrupts carries on instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
}

} // namespace EndOnSignal
