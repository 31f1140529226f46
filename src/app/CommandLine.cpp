// SPDX-License-Identifier: MIT
#include "app/CommandLine.h"

#include "forms/ReadingReport.h"
#include "platform/AppInfo.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QStringList>

#include <algorithm>
#include <cstdio>

namespace {

void write(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
    std::fflush(stream);
}

// One line on standard error, as QCommandLineParser words its own errors.
int refuse(const QString& message)
{
    write(stderr, QCoreApplication::applicationName() + QStringLiteral(": ") + message + QLatin1Char('\n'));
    return 1;
}

} // namespace

namespace CommandLine {

std::optional<int> AnswerInTerminal(int argc, char* argv[])
{
    // Without arguments there is nothing to answer; no application object
    // is made here.
    if (argc <= 1)
        return std::nullopt;

    QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationName(AppInfo::applicationName());
    QCoreApplication::setApplicationVersion(QStringLiteral(RURUDEZ_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Numerology reading of a pet's first name and surname.\n"
                       "Without options Rurudez opens its window."));
    // Not addHelpOption(): its --help-all lists the options of a desktop
    // application, which a terminal answer never creates.
    const QCommandLineOption helpOption({QStringLiteral("h"), QStringLiteral("help")},
                                        QStringLiteral("Displays help on commandline options."));
    parser.addOption(helpOption);
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption readingOption(
        QStringLiteral("reading"),
        QStringLiteral("Print the reading of the pet's names FIRST and LAST, as Copy Reading gives it, and exit."));
    const QCommandLineOption jsonOption(QStringLiteral("json"),
                                        QStringLiteral("With --reading: print the reading as JSON."));
    parser.addOption(readingOption);
    parser.addOption(jsonOption);
    parser.addPositionalArgument(QStringLiteral("FIRST LAST"),
                                 QStringLiteral("With --reading: the pet's first name and surname; quote a name "
                                                "that holds blanks."),
                                 QStringLiteral("[FIRST LAST]"));

    // The options every Qt desktop program takes (-platform wayland,
    // -style Fusion, -reverse, ...) are the window's business: known here,
    // so that they are not refused, and left to QApplication.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    QStringList desktopOptions;
    for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                             "qwindowicon", "qwindowtitle", "session", "style", "stylesheet", "display"}) {
        QCommandLineOption option(QLatin1String(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
        desktopOptions.append(QLatin1String(name));
    }
    for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
        QCommandLineOption option{QLatin1String(name)};
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
        desktopOptions.append(QLatin1String(name));
    }

    if (!parser.parse(QCoreApplication::arguments()))
        return refuse(parser.errorText());
    if (parser.isSet(helpOption)) {
        write(stdout, parser.helpText());
        return 0;
    }
    if (parser.isSet(versionOption)) {
        write(stdout, QCoreApplication::applicationName() + QLatin1Char(' ')
                          + QCoreApplication::applicationVersion() + QLatin1Char('\n'));
        return 0;
    }

    const QStringList names = parser.positionalArguments();
    const bool onlyDesktopOptions = names.isEmpty() && !parser.isSet(readingOption) && !parser.isSet(jsonOption)
        && std::all_of(parser.optionNames().cbegin(), parser.optionNames().cend(),
                       [&](const QString& name) { return desktopOptions.contains(name); });
    if (onlyDesktopOptions)
        return std::nullopt;
    if (!parser.isSet(readingOption)) {
        if (parser.isSet(jsonOption))
            return refuse(QStringLiteral("--json goes with --reading FIRST LAST."));
        return refuse(QStringLiteral("Unexpected argument '%1'; see --help.").arg(names.value(0)));
    }
    if (names.size() != 2)
        return refuse(QStringLiteral("--reading needs the first name and the last name, as two arguments."));

    // The window refuses an empty name; so does the terminal, in its words.
    const ReadingReport report = ReadingReport::Of(names.at(0), names.at(1));
    if (report.First().name.isEmpty())
        return refuse(ReadingReport::FirstNameMissing());
    if (report.Last().name.isEmpty())
        return refuse(ReadingReport::LastNameMissing());

    if (parser.isSet(jsonOption))
        write(stdout, QString::fromUtf8(QJsonDocument(report.Json()).toJson(QJsonDocument::Indented)));
    else
        write(stdout, report.Text());
    return 0;
}

} // namespace CommandLine
