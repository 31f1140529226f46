// SPDX-License-Identifier: MIT
#include "app/CommandLine.h"

#include "app/CompareCommand.h"
#include "app/TerminalText.h"

#include "reading/ReadingReport.h"
#include "reading/AppInfo.h"
#include "reading/Language.h"
#include "reading/TextAsGiven.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace {

// A standard stream the program was started without (`rurudez >&-`) is
// taken by /dev/null opened for reading, before anything else can take its
// number: writing to it then fails as a closed stream should, instead of
// landing in whatever file happened to be opened next.
void holdClosedStandardStreams()
{
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF)
            ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    }
}

// Writes all of `text`; false, with errno set, when the stream took less.
bool write(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = TerminalText::Encode(text);
    errno = 0;
    const std::size_t written = std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
    return std::fflush(stream) == 0 && written == std::size_t(bytes.size());
}

// One line on standard error, as QCommandLineParser words its own errors.
int refuse(const QString& message)
{
    write(stderr, QCoreApplication::applicationName() + QStringLiteral(": ") + message + QLatin1Char('\n'));
    return 1;
}

// Prints an answer; a full device or a closed standard output is an error
// the caller is told of, not a success.
int print(const QString& text)
{
    if (write(stdout, text))
        return 0;
    const int error = errno;
    return refuse(QCoreApplication::translate("CommandLine", "cannot write to standard output: %1")
                      .arg(TerminalText::Decode(std::strerror(error ? error : EIO))));
}

QString helpText()
{
    const QString name = QCoreApplication::applicationName();
    return QCoreApplication::translate("CommandLine",
               "Usage: %1\n"
               "       %1 --reading [--json] [--] FIRST LAST\n"
               "       %1 --compare [--json] [--number N] [--surname LAST] [--] [NAME...]\n"
               "       %1 --help\n"
               "       %1 --version\n"
               "\n"
               "Rurudez gives a numerology reading of a pet from its first name and its\n"
               "surname. Started without arguments, it opens its window.\n"
               "\n"
               "  --reading FIRST LAST  Print the reading of the two names as Copy Reading\n"
               "                        gives it, without opening a window, and exit.\n"
               "                        Quote a name that holds blanks; put -- before\n"
               "                        the names when one starts with a dash.\n"
               "  --json                With --reading: print the reading as JSON; every\n"
               "                        field is described in rurudez(1).\n"
               "  --compare [NAME...]   Print each candidate first name with its number\n"
               "                        and keywords, tab-separated, one a line; without\n"
               "                        names, read them from standard input, one a line.\n"
               "                        With --json: one object with every candidate.\n"
               "  --number N            With --compare: only the names whose number is N\n"
               "                        (1 to 9, 11 or 22).\n"
               "  --surname LAST        With --compare: the surname's number and keywords\n"
               "                        as well.\n"
               "  -h, --help            Print this help and exit.\n"
               "  -v, --version         Print the program's name and version and exit.\n"
               "\n"
               "The window also takes the options every Qt program takes, such as\n"
               "-style Fusion or -platform wayland.\n")
        .arg(name);
}

// The options Qt's application objects take for the window: known here, so
// that they are not refused, and left to QApplication. -geometry, -title,
// -icon, -name and -display are the X11 forms.
const char* const kQtOptionsWithValue[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                           "qwindowgeometry", "qwindowicon", "qwindowtitle", "session",
                                           "style", "stylesheet", "display", "geometry", "title", "icon",
                                           "name", "qmljsdebugger"};
const char* const kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"};

QStringList addQtOptions(QCommandLineParser& parser)
{
    QStringList names;
    for (const char* name : kQtOptionsWithValue) {
        QCommandLineOption option(QLatin1String(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
        names.append(QLatin1String(name));
    }
    for (const char* name : kQtFlags) {
        QCommandLineOption option{QLatin1String(name)};
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
        names.append(QLatin1String(name));
    }
    return names;
}

// The reading as JSON text. A byte order mark in a name is written as the
// escape \ufeff: some JSON readers, Qt's among them, drop the character when
// it opens a string.
QString jsonText(const ReadingReport& report)
{
    QByteArray json = QJsonDocument(report.Json()).toJson(QJsonDocument::Indented);
    json.replace("\xef\xbb\xbf", "\\ufeff");
    return TextAsGiven::FromUtf8(std::string_view(json.constData(), std::size_t(json.size())));
}

// --compare, with --number and --surname, which go with it alone.
int compare(const QCommandLineParser& parser, bool alone, const QCommandLineOption& json,
            const QCommandLineOption& number, const QCommandLineOption& surname)
{
    if (!alone)
        return refuse(QCoreApplication::translate("CommandLine", "--number and --surname go with --compare, and --compare goes without --reading."));
    CompareCommand::Request request;
    request.names = parser.positionalArguments();
    request.json = parser.isSet(json);
    if (parser.isSet(number))
        request.number = parser.value(number);
    if (parser.isSet(surname))
        request.surname = parser.value(surname);
    request.header = ::isatty(STDOUT_FILENO) == 1;
    // JSON is for scripts, in English, as the reading's.
    if (request.json)
        Language::Uninstall();
    const CompareCommand::Answer answer = CompareCommand::Of(request);
    return answer.refusal.isEmpty() ? print(answer.text) : refuse(answer.refusal);
}

} // namespace

namespace CommandLine {

std::optional<int> AnswerInTerminal(int argc, char* argv[])
{
    holdClosedStandardStreams();
    // Without arguments there is nothing to answer; no application object
    // is made here.
    if (argc <= 1)
        return std::nullopt;

    QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationName(AppInfo::applicationName());
    QCoreApplication::setApplicationVersion(QStringLiteral(RURUDEZ_VERSION));
    Language::Install();

    QCommandLineParser parser;
    const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption versionOption(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption readingOption(QStringLiteral("reading"));
    const QCommandLineOption jsonOption(QStringLiteral("json"));
    const QCommandLineOption compareOption(QStringLiteral("compare"));
    const QCommandLineOption numberOption(QStringLiteral("number"), QString(), QStringLiteral("N"));
    const QCommandLineOption surnameOption(QStringLiteral("surname"), QString(), QStringLiteral("LAST"));
    parser.addOptions({helpOption, versionOption, readingOption, jsonOption, compareOption, numberOption, surnameOption});
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QStringList qtOptions = addQtOptions(parser);

    // Decoded here rather than by QCoreApplication::arguments(), which drops
    // a byte order mark at the start of an argument (it may begin a name)
    // and takes every locale for UTF-8.
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments.append(TerminalText::Decode(argv[index]));
    if (!parser.parse(arguments))
        return refuse(parser.errorText());

    // Standard output may be a pipe whose reader has gone (`| head`): the
    // program then ends the usual way, quietly, whatever the parent told it
    // to do with that signal.
    std::signal(SIGPIPE, SIG_DFL);
    if (parser.isSet(helpOption))
        return print(helpText());
    if (parser.isSet(versionOption))
        return print(QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion()
                     + QLatin1Char('\n'));

    const QStringList names = parser.positionalArguments();
    const bool onlyQtOptions = names.isEmpty() && !parser.isSet(readingOption) && !parser.isSet(jsonOption)
        && std::all_of(parser.optionNames().cbegin(), parser.optionNames().cend(),
                       [&](const QString& name) { return qtOptions.contains(name); });
    if (onlyQtOptions)
        return std::nullopt;
    if (parser.isSet(compareOption) || parser.isSet(numberOption) || parser.isSet(surnameOption))
        return compare(parser, parser.isSet(compareOption) && !parser.isSet(readingOption), jsonOption, numberOption,
                       surnameOption);
    if (!parser.isSet(readingOption)) {
        if (parser.isSet(jsonOption))
            return refuse(QCoreApplication::translate("CommandLine", "--json goes with --reading FIRST LAST."));
        return refuse(QCoreApplication::translate("CommandLine", "names are read with --reading: %1 --reading FIRST LAST")
                          .arg(QCoreApplication::applicationName()));
    }
    if (names.size() != 2)
        return refuse(QCoreApplication::translate("CommandLine", "--reading needs the first name and the last name, as two arguments."));

    // JSON is for scripts: its texts are English whatever the user's
    // language.
    if (parser.isSet(jsonOption))
        Language::Uninstall();
    // The window refuses an empty name; so does the terminal, in its words.
    const ReadingReport report = ReadingReport::Of(names.at(0), names.at(1));
    if (report.First().name.isEmpty())
        return refuse(ReadingReport::FirstNameMissing());
    if (report.Last().name.isEmpty())
        return refuse(ReadingReport::LastNameMissing());

    if (parser.isSet(jsonOption))
        return print(jsonText(report));
    return print(report.Text());
}

} // namespace CommandLine
