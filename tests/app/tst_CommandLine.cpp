// SPDX-License-Identifier: MIT
// The built program answering in the terminal: a reading as Copy Reading
// gives it or as JSON, --help, --version and wrong use. It runs without any
// display, with a home folder of its own that must stay empty: no lock, no
// settings file.
#include "TestMain.h"
#include "FakePlatform.h"
#include "controls/FormStyle.h"
#include "windows/frmMain.h"
#include "controls/ResultLabel.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

#include <unistd.h>

namespace {

struct Run {
    int exitCode = -1; // 128 and the signal for a program ended by a signal, as a shell says
    QByteArray out;
    QByteArray err;
};

// Where the program's standard output goes.
enum class Output {
    Captured,
    FullDevice, // /dev/full: every write fails for want of space
    Closed,     // started without a standard output
    ClosedPipe, // a pipe whose reader has gone
};

} // namespace

Q_DECLARE_METATYPE(Output)

class tst_CommandLine : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void answers_data();
    void answers();
    void json_data();
    void json();
    void opensTheWindow_data();
    void opensTheWindow();
    void terminalLoadsNoDesktopLibrary_data();
    void terminalLoadsNoDesktopLibrary();
    void windowLibraryMissing();

private:
    // Runs the program with `arguments`, checking that it ends by itself and
    // leaves its home folder empty. `environment` is added to the program's.
    Run run(const QStringList& arguments, Output output = Output::Captured,
            const QProcessEnvironment& environment = {}, const QString& program = QStringLiteral(RURUDEZ_PROGRAM));
    // The main window after a reading of the two names, shown with a fake
    // platform.
    std::unique_ptr<frmMain> windowAfterReading(const QString& first, const QString& last);
    FakePlatform* m_platform = nullptr;
};

void tst_CommandLine::initTestCase()
{
    FormStyle::registerFonts();
}

Run tst_CommandLine::run(const QStringList& arguments, Output output, const QProcessEnvironment& extra,
                         const QString& programPath)
{
    Run result;
    QTemporaryDir home;
    if (!home.isValid())
        return result;
    QFile::setPermissions(home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // No display of any kind: a program that needed one would fail to start.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("HOME"), home.path());
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        environment.insert(QLatin1String(name), home.path());
    environment.insert(extra);

    QProcess program;
    program.setProcessEnvironment(environment);
    int pipeEnds[2] = {-1, -1};
    switch (output) {
    case Output::Captured:
        break;
    case Output::FullDevice:
        program.setStandardOutputFile(QStringLiteral("/dev/full"));
        break;
    case Output::Closed:
        program.setChildProcessModifier([] { ::close(STDOUT_FILENO); });
        break;
    case Output::ClosedPipe:
        if (::pipe(pipeEnds) != 0)
            return result;
        ::close(pipeEnds[0]);
        program.setChildProcessModifier([&pipeEnds] { ::dup2(pipeEnds[1], STDOUT_FILENO); });
        break;
    }
    program.start(programPath, arguments);
    if (pipeEnds[1] != -1)
        ::close(pipeEnds[1]);
    if (!program.waitForFinished(30000)) {
        program.kill();
        program.waitForFinished();
        qWarning("the program did not end by itself");
        return result;
    }
    result.exitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : 128 + program.exitCode();
    result.out = program.readAllStandardOutput();
    result.err = program.readAllStandardError();

    QStringList left;
    QDirIterator inside(home.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
    while (inside.hasNext())
        left.append(inside.next());
    if (!left.isEmpty()) {
        qWarning("the program left files behind: %s", qPrintable(left.join(QLatin1String(", "))));
        result.exitCode = -1;
    }
    return result;
}

std::unique_ptr<frmMain> tst_CommandLine::windowAfterReading(const QString& first, const QString& last)
{
    auto window = std::make_unique<frmMain>();
    window->txtNameFirst->setText(first);
    window->txtNameLast->setText(last);
    window->cmdProceed->click();
    return window;
}

void tst_CommandLine::answers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("reading"); // names read in the window, whose Copy Reading is the output
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out"); // a pattern, unless `reading` is given
    QTest::addColumn<QString>("err"); // a pattern
    QTest::addColumn<Output>("output");

    const auto exactly = [](const char* text) {
        return QStringLiteral("^") + QRegularExpression::escape(QString::fromUtf8(text)) + QStringLiteral("$");
    };
    const QString nothing = QStringLiteral("^$");
    const QString oneErrorLine = QStringLiteral("^rurudez: [^\\n]+\\n$");

    const Output captured = Output::Captured;
    const QString cannotWrite = QStringLiteral("^rurudez: cannot write to standard output: [^\\n]+\\n$");

    QTest::newRow("reading") << QStringList{"--reading", "Charlie", "Max"} << QStringList{"Charlie", "Max"} << 0
                             << QString() << nothing << captured;
    QTest::newRow("names trimmed, pasted characters kept")
        << QStringList{"--reading", "  Zo\u00eb ", "O'Brien-2 "} << QStringList{"  Zo\u00eb ", "O'Brien-2 "} << 0
        << QString() << nothing << captured;
    QTest::newRow("a name without letters, after --")
        << QStringList{"--reading", "--", "Rex", "-- 7"} << QStringList{"Rex", "-- 7"} << 0 << QString() << nothing
        << captured;
    QTest::newRow("a desktop option is no unknown option")
        << QStringList{"-style", "Fusion", "--reading", "Charlie", "Max"} << QStringList{"Charlie", "Max"} << 0
        << QString() << nothing << captured;
    QTest::newRow("Qt's X11 options are no unknown options")
        << QStringList{"-title", "Rex", "-geometry", "600x400", "-name", "rex", "-icon", "rex.png", "--reading",
                       "Charlie", "Max"}
        << QStringList{"Charlie", "Max"} << 0 << QString() << nothing << captured;
    QTest::newRow("--help")
        << QStringList{"--help"} << QStringList() << 0
        << "^Usage: rurudez\\n"
           " +rurudez --reading \\[--json\\] \\[--\\] FIRST LAST\\n"
           " +rurudez --help\\n"
           " +rurudez --version\\n\\n[\\s\\S]*--reading FIRST LAST[\\s\\S]*--json[\\s\\S]*--version"
        << nothing << captured;
    QTest::newRow("-h") << QStringList{"-h"} << QStringList() << 0 << "^Usage: [\\s\\S]*--reading" << nothing
                        << captured;
    QTest::newRow("--version") << QStringList{"--version"} << QStringList() << 0 << exactly("rurudez 1.0.0\n")
                               << nothing << captured;
    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << QStringList() << 1 << nothing
                                    << exactly("rurudez: Unknown option 'frobnicate'.\n") << captured;
    QTest::newRow("unknown option beside a reading")
        << QStringList{"--reading", "--colour", "Charlie", "Max"} << QStringList() << 1 << nothing
        << exactly("rurudez: Unknown option 'colour'.\n") << captured;
    QTest::newRow("one name") << QStringList{"--reading", "Charlie"} << QStringList() << 1 << nothing << oneErrorLine
                              << captured;
    QTest::newRow("three names") << QStringList{"--reading", "Charlie", "Max", "Rex"} << QStringList() << 1 << nothing
                                 << oneErrorLine << captured;
    QTest::newRow("blank first name") << QStringList{"--reading", "  ", "Max"} << QStringList() << 1 << nothing
                                      << exactly("rurudez: Please Enter First Name\n") << captured;
    QTest::newRow("empty last name") << QStringList{"--reading", "Charlie", ""} << QStringList() << 1 << nothing
                                     << exactly("rurudez: Please Enter Last Name\n") << captured;
    QTest::newRow("--json alone") << QStringList{"--json"} << QStringList() << 1 << nothing << oneErrorLine
                                  << captured;
    QTest::newRow("names without --reading")
        << QStringList{"Max", "Rex"} << QStringList() << 1 << nothing
        << exactly("rurudez: names are read with --reading: rurudez --reading FIRST LAST\n") << captured;
    // A failed write is no success, whichever answer it was.
    QTest::newRow("--reading to a full device") << QStringList{"--reading", "Charlie", "Max"} << QStringList() << 1
                                                << nothing << cannotWrite << Output::FullDevice;
    QTest::newRow("--json to a full device") << QStringList{"--reading", "--json", "Charlie", "Max"} << QStringList()
                                             << 1 << nothing << cannotWrite << Output::FullDevice;
    QTest::newRow("--help to a full device") << QStringList{"--help"} << QStringList() << 1 << nothing << cannotWrite
                                             << Output::FullDevice;
    QTest::newRow("--version to a full device") << QStringList{"--version"} << QStringList() << 1 << nothing
                                                << cannotWrite << Output::FullDevice;
    QTest::newRow("--reading with standard output closed") << QStringList{"--reading", "Charlie", "Max"}
                                                           << QStringList() << 1 << nothing << cannotWrite
                                                           << Output::Closed;
    QTest::newRow("--help with standard output closed") << QStringList{"--help"} << QStringList() << 1 << nothing
                                                        << cannotWrite << Output::Closed;
    // A reader that has had enough (`| head`) ends the program quietly,
    // by the signal, as it ends any other command.
    QTest::newRow("--reading into a pipe closed by its reader")
        << QStringList{"--reading", "Charlie", "Max"} << QStringList() << 128 + SIGPIPE << nothing << nothing
        << Output::ClosedPipe;
    // Started as a window program where there is none to be had.
    QTest::newRow("no display")
        << QStringList() << QStringList() << 1 << nothing
        << exactly("rurudez: there is no display to open the window on; rurudez --reading FIRST LAST works "
                   "without one.\n")
        << captured;
    QTest::newRow("no display, with a Qt option")
        << QStringList{"-style", "Fusion"} << QStringList() << 1 << nothing
        << exactly("rurudez: there is no display to open the window on; rurudez --reading FIRST LAST works "
                   "without one.\n")
        << captured;
}

void tst_CommandLine::answers()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, reading);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(Output, output);

    const Run result = run(arguments, output);
    QCOMPARE(result.exitCode, exitCode);
    const QString printed = QString::fromUtf8(result.out);
    if (!reading.isEmpty()) {
        FakePlatform platform;
        const auto window = windowAfterReading(reading.at(0), reading.at(1));
        QVERIFY(platform.messages.isEmpty());
        QApplication::clipboard()->clear();
        window->mnuCopyReading->trigger();
        QCOMPARE(printed, QApplication::clipboard()->text());
    } else {
        QVERIFY2(QRegularExpression(out).match(printed).hasMatch(), result.out.constData());
    }
    QVERIFY2(QRegularExpression(err).match(QString::fromUtf8(result.err)).hasMatch(), result.err.constData());
}

void tst_CommandLine::json_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    // The working of the last name as data.
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QStringList>("notCounted");
    QTest::addColumn<int>("letterTotal");
    QTest::addColumn<QList<int>>("digitSums");
    QTest::addColumn<bool>("masterNumber");
    QTest::addColumn<int>("letterCount");    // every letter, also those the list leaves out
    QTest::addColumn<int>("lettersLeftOut"); // the letters the list leaves out
    QTest::addColumn<bool>("hasReading");    // false: keywords and interpretation are null

    QTest::newRow("Charlie Max") << "Charlie" << "Max" << "M4 A1 X6" << QStringList() << 11 << QList<int>{2} << false
                                 << 3 << 0 << true;
    QTest::newRow("a master number") << "Rex" << "  Charlie " << "C3 H8 A1 R9 L3 I9 E5" << QStringList() << 38
                                     << QList<int>{11} << true << 7 << 0 << true;
    QTest::newRow("no letters") << "Zo\u00eb" << "1 2-3" << "" << QStringList{"1", " ", "2", "-", "3"} << 0
                                << QList<int>() << false << 0 << 0 << false;
    // The list holds the first 64 letters; the count tells of all 100.
    QTest::newRow("a hundred letters") << "Rex" << QString(100, QLatin1Char('A'))
                                       << QStringList(64, QStringLiteral("A1")).join(QLatin1Char(' ')) << QStringList()
                                       << 100 << QList<int>{1} << false << 100 << 0 << true;
    // 3,640 nines make 32,760; each further nine would carry the total past
    // 32,767 and is left out of it.
    QTest::newRow("letters past the total's limit")
        << "Rex" << QString(3645, QLatin1Char('I')) << QStringList(64, QStringLiteral("I9")).join(QLatin1Char(' '))
        << QStringList() << 32760 << QList<int>{18, 9} << false << 3645 << 5 << true;
}

// The JSON reading says what the window shows after the same request: the
// numbers, keywords and interpretations of its labels and the working of
// its tooltips; the working also comes as data.
void tst_CommandLine::json()
{
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, letters);
    QFETCH(QStringList, notCounted);
    QFETCH(int, letterTotal);
    QFETCH(QList<int>, digitSums);
    QFETCH(bool, masterNumber);
    QFETCH(int, letterCount);
    QFETCH(int, lettersLeftOut);
    QFETCH(bool, hasReading);

    const Run result = run({QStringLiteral("--reading"), QStringLiteral("--json"), first, last});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.err, QByteArray());
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(result.out, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    QVERIFY(document.isObject());
    QCOMPARE(document.object().value(QStringLiteral("formatVersion")), QJsonValue(1));

    FakePlatform platform;
    const auto window = windowAfterReading(first, last);
    QVERIFY(platform.messages.isEmpty());
    const QString names[2] = {window->txtNameFirst->text().trimmed(), window->txtNameLast->text().trimmed()};
    const char* keys[2] = {"firstName", "lastName"};
    for (int block = 0; block < 2; ++block) {
        const QJsonObject name = document.object().value(QLatin1String(keys[block])).toObject();
        QLabel* number = window->lblResult[std::size_t(block * 3)];
        QCOMPARE(name.value(QStringLiteral("name")).toString(), names[block]);
        QCOMPARE(QString::number(name.value(QStringLiteral("number")).toInt(-1)), number->text());
        // The words the window shows for a name without a reading are no
        // keywords; a script finds null.
        if (block == 0 || hasReading) {
            QCOMPARE(name.value(QStringLiteral("keywords")).toString(),
                     window->lblResult[std::size_t(block * 3 + 1)]->text());
            QCOMPARE(name.value(QStringLiteral("interpretation")).toString(),
                     window->lblResult[std::size_t(block * 3 + 2)]->text());
        } else {
            QCOMPARE(name.value(QStringLiteral("keywords")), QJsonValue(QJsonValue::Null));
            QCOMPARE(name.value(QStringLiteral("interpretation")), QJsonValue(QJsonValue::Null));
        }
        // The tooltip wraps the working into short lines; the accessible
        // description carries it as it is.
        QCOMPARE(name.value(QStringLiteral("working")).toObject().value(QStringLiteral("text")).toString(),
                 number->accessibleDescription());
    }

    const QJsonObject working =
        document.object().value(QStringLiteral("lastName")).toObject().value(QStringLiteral("working")).toObject();
    QStringList shownLetters;
    for (const QJsonValue& letter : working.value(QStringLiteral("letters")).toArray()) {
        const QJsonObject entry = letter.toObject();
        QVERIFY(entry.value(QStringLiteral("counted")).toBool());
        shownLetters.append(entry.value(QStringLiteral("letter")).toString()
                            + QString::number(entry.value(QStringLiteral("value")).toInt()));
    }
    QCOMPARE(shownLetters.join(QLatin1Char(' ')), letters);
    QCOMPARE(working.value(QStringLiteral("letterCount")).toInt(-1), letterCount);
    QCOMPARE(working.value(QStringLiteral("lettersLeftOut")).toInt(-1), lettersLeftOut);
    QStringList uncounted;
    for (const QJsonValue& character : working.value(QStringLiteral("notCounted")).toArray())
        uncounted.append(character.toString());
    QCOMPARE(uncounted, notCounted);
    QCOMPARE(working.value(QStringLiteral("letterTotal")).toInt(-1), letterTotal);
    QList<int> sums;
    for (const QJsonValue& sum : working.value(QStringLiteral("digitSums")).toArray())
        sums.append(sum.toInt());
    QCOMPARE(sums, digitSums);
    QCOMPARE(working.value(QStringLiteral("masterNumber")).toBool(!masterNumber), masterNumber);
}

void tst_CommandLine::opensTheWindow_data()
{
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("-style Fusion") << QStringList{"-style", "Fusion"};
    QTest::newRow("Qt's X11 options") << QStringList{"-title", "Rex", "-geometry", "600x400", "-name", "rex"};
    QTest::newRow("-platform offscreen -reverse") << QStringList{"-platform", "offscreen", "-reverse"};
}

// Options that Qt takes for any window program pass the terminal by and
// reach the window: the program starts up and keeps running.
void tst_CommandLine::opensTheWindow()
{
    QFETCH(QStringList, arguments);

    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), home.path());
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        environment.insert(QLatin1String(name), home.path());
    QFile::setPermissions(home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(RURUDEZ_PROGRAM), arguments);
    QVERIFY(program.waitForStarted());
    // The settings file is written by the window's start-up, which the
    // terminal never reaches.
    const QString settings = home.filePath(QStringLiteral("rurudez/rurudez.ini"));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(settings) || program.state() == QProcess::NotRunning, 30000);
    QVERIFY2(program.state() == QProcess::Running, program.readAllStandardError().constData());
    QVERIFY(QFile::exists(settings));
    // Still there a moment later: it waits for its user.
    QVERIFY2(!program.waitForFinished(1000), program.readAllStandardError().constData());
    program.terminate();
    program.waitForFinished();
    QCOMPARE(program.readAllStandardError(), QByteArray());
}

void tst_CommandLine::terminalLoadsNoDesktopLibrary_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");

    QTest::newRow("--reading") << QStringList{"--reading", "Charlie", "Max"} << 0;
    QTest::newRow("--json") << QStringList{"--reading", "--json", "Charlie", "Max"} << 0;
    QTest::newRow("--help") << QStringList{"--help"} << 0;
    QTest::newRow("--version") << QStringList{"--version"} << 0;
    QTest::newRow("with a Qt option") << QStringList{"-style", "Fusion", "--reading", "Charlie", "Max"} << 0;
    QTest::newRow("wrong use") << QStringList{"--reading", "Charlie"} << 1;
}

// The terminal answers come from the executable alone: the dynamic loader,
// asked to tell every library it initialises, names Qt Core and none of the
// libraries a window needs.
void tst_CommandLine::terminalLoadsNoDesktopLibrary()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);

    QProcessEnvironment loaderReport;
    loaderReport.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("libs"));
    const Run result = run(arguments, Output::Captured, loaderReport);
    QCOMPARE(result.exitCode, exitCode);

    QStringList initialised;
    static const QRegularExpression calling(QStringLiteral("calling init: (\\S+)"));
    for (auto match = calling.globalMatch(QString::fromUtf8(result.err)); match.hasNext();)
        initialised.append(match.next().captured(1));
    QVERIFY2(initialised.filter(QStringLiteral("libQt6Core.so")).size() == 1, qPrintable(initialised.join(u' ')));
    for (const char* library : {"libQt6Gui.so", "libQt6Widgets.so", "libQt6PrintSupport.so", "rurudez-desktop"})
        QVERIFY2(initialised.filter(QLatin1String(library)).isEmpty(), qPrintable(initialised.join(u' ')));
}

// A program whose window library is missing says so in one line and ends,
// before it needs a display; it never looks for the library anywhere else,
// the current folder included.
void tst_CommandLine::windowLibraryMissing()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString alone = folder.filePath(QStringLiteral("rurudez"));
    QVERIFY(QFile::copy(QStringLiteral(RURUDEZ_PROGRAM), alone));
    // A library lying in the current folder is not taken for it.
    const QString besideTest = QFileInfo(QStringLiteral(RURUDEZ_PROGRAM)).absolutePath();
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(besideTest));
    const Run result = run({}, Output::Captured, {}, alone);
    QVERIFY(QDir::setCurrent(previous));

    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.out, QByteArray());
    QVERIFY2(QRegularExpression(QStringLiteral("^rurudez: cannot open the window: [^\\n]*rurudez-desktop[^\\n]*\\n$"))
                 .match(QString::fromUtf8(result.err))
                 .hasMatch(),
             result.err.constData());
    // The terminal answers still work without it.
    QCOMPARE(run({QStringLiteral("--version")}, Output::Captured, {}, alone).out, QByteArray("rurudez 1.0.0\n"));
}

RURUDEZ_TEST_MAIN(tst_CommandLine)
#include "tst_CommandLine.moc"
