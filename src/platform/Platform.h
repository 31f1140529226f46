// SPDX-License-Identifier: MIT
// Platform: the one seam between the program and the outside world.
//
// Every effect that a test must not set off for real goes through here:
// message boxes, handing a web address to the browser, the clock, the random
// generator, the place of the settings file and ending the process. The
// program uses Platform::current(); QtPlatform is the real thing and tests
// install a fake of their own. This is an interface and nothing more: it
// holds no program logic.
#pragma once

#include <QDateTime>
#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

class Platform {
public:
    enum class MessageIcon { Critical, Information };
    enum class MessageButtons { Ok, YesNo };
    enum class MessageAnswer { Ok, Yes, No };

    virtual ~Platform();

    // A modal message box titled with the program's name. With YesNo, Yes is
    // the default button. Returns the button chosen.
    virtual MessageAnswer showMessage(QWidget* parent, const QString& text, MessageIcon icon,
                                      MessageButtons buttons) = 0;

    // Hands an address to the default browser and returns at once, without
    // waiting for the browser. True when the address was handed over; false
    // when it could not be (no browser found, the launcher could not start).
    // The address is never written to any output or log: it may carry
    // people's names and e-mail addresses.
    virtual bool openUrl(const QUrl& address) = 0;

    // The current local date and time.
    virtual QDateTime now() const = 0;

    // The process-wide random generator: seeded from the time of day, yielding
    // single-precision numbers r with 0 <= r < 1.
    virtual void seedRandom() = 0;
    virtual float nextRandom() = 0;

    // The per-user settings file (INI format).
    virtual QString settingsFilePath() const = 0;

    // Ends the process at once with the given status; no further handler of
    // the program runs, except the end tasks below. Only a test's fake ever
    // returns from it.
    virtual void endProcess(int status) = 0;

    // Registers what must be done before the process ends through endProcess:
    // tidying up what the system would leave behind, such as the instance
    // lock's file. The real platform runs every task once, the newest first,
    // right before the process goes.
    static void atEnd(std::function<void()> task);

    // The platform in use; a QtPlatform unless one was installed.
    static Platform& current();
    // Installs another platform (or, with nullptr, the real one again) and
    // returns the one it replaces. The caller keeps ownership.
    static Platform* install(Platform* platform);

protected:
    // Runs and forgets the registered end tasks; a task that throws does not
    // keep the others from running.
    static void runEndTasks();
};
