// SPDX-License-Identifier: MIT
// A stand-in for the program in the platform's tests that need real
// processes, built on the platform layer alone.
//
//   platform_helper settings
//       Prints "writing", then writes the program's settings entry over and
//       over with the real platform until it is killed: a run that can be
//       ended at any moment of a settings write.
//
//   platform_helper settings-once
//       Reads the program's settings entry and writes it once, as a first
//       start does, with the real platform. Prints "read <value>" (or
//       "read nothing" when the store cannot be read) and "written yes" or
//       "written no"; how long both took goes to standard error as
//       "took <ms> ms".
//
//   platform_helper open
//       Reads an address from its standard input (it may be longer than a
//       program argument can be), hands it to the real platform's browser
//       launcher and prints "handed over" or "not handed over".
//
//   platform_helper end
//       Registers two end tasks, the newer of which throws, and ends the
//       process with the real platform. The older prints "older task ran".
#include "platform/Platform.h"
#include "platform/SettingsStore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QUrl>

#include <cstdio>
#include <optional>
#include <stdexcept>

namespace {

void say(const QString& line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

int writeSettings(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    say(QStringLiteral("writing"));
    for (qint64 round = 0;; ++round)
        SettingsStore::WriteSetting(QStringLiteral("Settings"), QStringLiteral("Duration"),
                                    QStringLiteral("2026-01-01T00:00:00 #") + QString::number(round));
}

int useSettingsOnce(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QElapsedTimer clock;
    clock.start();
    const std::optional<QString> read = SettingsStore::ReadSetting(QStringLiteral("Settings"), QStringLiteral("Duration"));
    const bool written = SettingsStore::WriteSetting(QStringLiteral("Settings"), QStringLiteral("Duration"),
                                                     QStringLiteral("2026-12-12T10:00:00"));
    std::fprintf(stderr, "took %lld ms\n", static_cast<long long>(clock.elapsed()));
    say(QStringLiteral("read ") + read.value_or(QStringLiteral("nothing")));
    say(written ? QStringLiteral("written yes") : QStringLiteral("written no"));
    return 0;
}

int openAddress(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly))
        return 2;
    const bool handedOver = Platform::current().openUrl(QUrl::fromEncoded(input.readAll().trimmed()));
    say(handedOver ? QStringLiteral("handed over") : QStringLiteral("not handed over"));
    return 0;
}

int endWithATaskThatThrows()
{
    Platform::atEnd([] { say(QStringLiteral("older task ran")); });
    Platform::atEnd([] { throw std::runtime_error("the newer task throws"); });
    Platform::current().endProcess(0);
    return 3; // not reached: the process has ended
}

} // namespace

int main(int argc, char* argv[])
{
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode == "settings")
        return writeSettings(argc, argv);
    if (mode == "settings-once")
        return useSettingsOnce(argc, argv);
    if (mode == "open")
        return openAddress(argc, argv);
    if (mode == "end")
        return endWithATaskThatThrows();
    std::fputs("usage: platform_helper settings | settings-once | open | end\n", stderr);
    return 64;
}
