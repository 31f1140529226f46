// SPDX-License-Identifier: MIT
// A stand-in for the program in tests that need real processes.
//
//   lifecycle_helper lock [at-ms]
//       Takes the program's instance lock (at the given epoch milliseconds,
//       so that several copies can try at the same moment) and prints
//       "held" or "busy" ("unchecked" when no lock could be made and the
//       program would run unchecked). A holder keeps the lock until its
//       standard input closes; "busy" exits with status 1. How long taking
//       the lock took goes to standard error as "took <ms> ms".
//
//   lifecycle_helper start <menu|close|stay> <button|close>
//       Starts exactly as the program does, then plays the user: answers
//       every message box with its default button, closes the main window
//       by its Exit command or its close button, and leaves the exit window
//       by its Exit button or by closing it. Prints "shown <class>" for
//       every window that comes up and "message <title>: <text>" for every
//       message box. The process must end inside the exit sequence; if the
//       code after leaving the exit window runs, it prints "still running".
//       With "stay" the main window is left open until the process is
//       ended from outside.
//
//   lifecycle_helper start <menu|close> <button|close> exit-window-fails
//       The same, on the real platform, except that the exit window cannot
//       be made: once the main window is being closed, the platform's random
//       numbers (which the exit window draws its appeal with) throw.
//
// The settings store and the browser launcher have their own stand-in,
// platform_helper (tests/platform).
#include "app/SingleInstance.h"
#include "app/modMain.h"
#include "windows/frmMain.h"
#include "windows/frmNagScreen2.h"
#include "platform/Forms.h"
#include "platform/QtPlatform.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <stdexcept>

namespace {

void say(const QString& line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

int holdLock(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc > 2) {
        const qint64 at = QByteArray(argv[2]).toLongLong();
        const qint64 wait = at - QDateTime::currentMSecsSinceEpoch();
        if (wait > 0)
            QThread::msleep(quint64(wait));
    }
    SingleInstance instance;
    QElapsedTimer clock;
    clock.start();
    const bool alone = instance.tryAcquire();
    std::fprintf(stderr, "took %lld ms\n", static_cast<long long>(clock.elapsed()));
    std::fflush(stderr);
    if (!alone) {
        say(QStringLiteral("busy"));
        return 1;
    }
    if (!instance.isHeld()) {
        say(QStringLiteral("unchecked"));
        return 2;
    }
    say(QStringLiteral("held"));
    while (std::fgetc(stdin) != EOF) {
    }
    return 0;
}

// The real platform, whose random numbers fail from the moment it is told.
class FailingRandom : public QtPlatform {
public:
    bool failing = false;

    float nextRandom() override
    {
        if (failing)
            throw std::runtime_error("no random number to be had");
        return QtPlatform::nextRandom();
    }
};

class WindowWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->isWindow())
            say(QStringLiteral("shown ") + QLatin1String(watched->metaObject()->className()));
        return false;
    }
};

int startProgram(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QString closeWay = QString::fromLocal8Bit(argv[2]);
    const QString leaveWay = QString::fromLocal8Bit(argv[3]);
    FailingRandom platform;
    const bool exitWindowFails = argc > 4 && QByteArray(argv[4]) == "exit-window-fails";
    if (exitWindowFails)
        Platform::install(&platform);
    modMain::SetUpApplication(app);
    WindowWatcher watcher;
    app.installEventFilter(&watcher);

    bool mainClosed = false;
    bool seenOnScreen = false;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            say(QStringLiteral("message ") + box->windowTitle() + QStringLiteral(": ") + box->text());
            box->defaultButton()->click();
            return;
        }
        if (closeWay == QLatin1String("stay"))
            return;
        if (!mainClosed) {
            // The user sees the window before closing it: one tick after it
            // is on the screen, so that what start-up does after its first
            // paint has run.
            frmMain* window = Forms::find<frmMain>();
            const bool onScreen = window && window->isVisible() && window->windowHandle()
                && window->windowHandle()->isExposed();
            if (onScreen && !seenOnScreen) {
                seenOnScreen = true;
                return;
            }
            if (onScreen) {
                mainClosed = true;
                platform.failing = exitWindowFails;
                if (closeWay == QLatin1String("menu"))
                    window->mnuExit->trigger();
                else
                    window->close();
            }
            return;
        }
        if (frmNagScreen2* nag = Forms::find<frmNagScreen2>(); nag && nag->isVisible()) {
            if (leaveWay == QLatin1String("button"))
                nag->cmdClose->click();
            else
                nag->close();
            say(QStringLiteral("still running"));
        }
    });
    user.start(20);
    QTimer::singleShot(20000, &app, [] {
        say(QStringLiteral("timeout"));
        std::fflush(stdout);
        std::_Exit(3);
    });

    // With the reminder whatever the build: its first-start moment is part
    // of what the end must leave in place.
    modMain::StartApplication(modMain::UpdateReminder::On);
    return app.exec();
}

} // namespace

int main(int argc, char* argv[])
{
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode == "lock")
        return holdLock(argc, argv);
    if (mode == "start" && argc > 3)
        return startProgram(argc, argv);
    std::fputs("usage: lifecycle_helper lock [at-ms] | start <menu|close|stay> <button|close> [exit-window-fails]\n",
               stderr);
    return 64;
}
