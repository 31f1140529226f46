// SPDX-License-Identifier: MIT
// The built program answering in the terminal: a reading as Copy Reading
// gives it, --help, --version and wrong use, and the answers it cannot
// write. It runs without any display, with a home folder of its own that
// must stay empty: no lock, no settings file.
#include "TestMain.h"
#include "FakePlatform.h"
#include "ProgramRun.h"
#include "controls/FormStyle.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QRegularExpression>
#include <QtTest>

#include <csignal>

class tst_CommandLineAnswers : public QObject {
    Q_OBJECT

private slots:
    // Runs once before any row, so the fonts are registered before answers() builds a window for
    // the rows that carry a reading.
    void initTestCase();
    // Each row gives the arguments, the exit status and both streams the built program must
    // produce, and how its standard output is set up.
    void answers_data();
    void answers();
};

void tst_CommandLineAnswers::initTestCase()
{
    FormStyle::registerFonts();
}

void tst_CommandLineAnswers::answers_data()
{
    QTest::addColumn<QStringList>("arguments");
    // When this list is non-empty, answers() ignores `out` and instead compares the printed text
    // with the window's Copy Reading for these two names, kept untrimmed as typed.
    QTest::addColumn<QStringList>("reading"); // names read in the window, whose Copy Reading is the output
    // Rows ended by a signal expect 128 plus the signal number, as in the SIGPIPE row.
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out"); // a pattern, unless `reading` is given
    QTest::addColumn<QString>("err"); // a pattern
    // Chooses how run() sets up standard output: captured, a full device, closed, or a pipe whose
    // reader has gone.
    QTest::addColumn<Output>("output");

    // Escapes the text and anchors both ends, so the whole stream must equal it; in "rurudez
    // 1.0.0\n" each dot then matches only a dot.
    const auto exactly = [](const char* text) {
        return QStringLiteral("^") + QRegularExpression::escape(QString::fromUtf8(text)) + QStringLiteral("$");
    };
    const QString nothing = QStringLiteral("^$");
    // Used where only the shape is pinned: exactly one line, led by the program name, ending in a
    // newline.
    const QString oneErrorLine = QStringLiteral("^rurudez: [^\\n]+\\n$");

    const Output captured = Output::Captured;
    // The reason after the colon is left open because it differs between a full device and a
    // closed stream.
    const QString cannotWrite = QStringLiteral("^rurudez: cannot write to standard output: [^\\n]+\\n$");

    QTest::newRow("reading") << QStringList{"--reading", "Charlie", "Max"} << QStringList{"Charlie", "Max"} << 0
                             << QString() << nothing << captured;
    QTest::newRow("names trimmed, pasted characters kept")
        << QStringList{"--reading", "  Zo\u00eb ", "O'Brien-2 "} << QStringList{"  Zo\u00eb ", "O'Brien-2 "} << 0
        << QString() << nothing << captured;
    // Only the first "--" ends the options, so "-- 7" afterwards is read as a last name even
    // though it has no letters.
    QTest::newRow("a name without letters, after --")
        << QStringList{"--reading", "--", "Rex", "-- 7"} << QStringList{"Rex", "-- 7"} << 0 << QString() << nothing
        << captured;
    // "-style Fusion" is a QApplication option; the row requires it to be passed over rather than
    // refused.
    QTest::newRow("a desktop option is no unknown option")
        << QStringList{"-style", "Fusion", "--reading", "Charlie", "Max"} << QStringList{"Charlie", "Max"} << 0
        << QString() << nothing << captured;
    QTest::newRow("Qt's X11 options are no unknown options")
        << QStringList{"-title", "Rex", "-geometry", "600x400", "-name", "rex", "-icon", "rex.png", "--reading",
                       "Charlie", "Max"}
        << QStringList{"Charlie", "Max"} << 0 << QString() << nothing << captured;
    // The four usage lines are pinned in order, with " +" allowing any indent; after the blank
    // line only the order in which the option names appear is checked.
    QTest::newRow("--help")
        << QStringList{"--help"} << QStringList() << 0
        << "^Usage: rurudez\\n"
           " +rurudez --reading \\[--json\\] \\[--\\] FIRST LAST\\n"
           " +rurudez --compare \\[--json\\] \\[--number N\\] \\[--surname LAST\\] \\[--\\] \\[NAME...\\]\\n"
           " +rurudez --help\\n"
           " +rurudez --version\\n\\n[\\s\\S]*--reading FIRST LAST[\\s\\S]*--json[\\s\\S]*--compare"
           "[\\s\\S]*--number N[\\s\\S]*--surname LAST[\\s\\S]*--version"
        << nothing << captured;
    QTest::newRow("-h") << QStringList{"-h"} << QStringList() << 0 << "^Usage: [\\s\\S]*--reading" << nothing
                        << captured;
    QTest::newRow("--version") << QStringList{"--version"} << QStringList() << 0 << exactly("rurudez 1.0.0\n")
                               << nothing << captured;
    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << QStringList() << 1 << nothing
                                    << exactly("rurudez: Unknown option 'frobnicate'.\n") << captured;
    // An unknown option anywhere refuses the whole run, though two valid names follow it.
    QTest::newRow("unknown option beside a reading")
        << QStringList{"--reading", "--colour", "Charlie", "Max"} << QStringList() << 1 << nothing
        << exactly("rurudez: Unknown option 'colour'.\n") << captured;
    // For a wrong count of names only the one-line shape of the message is checked, not its
    // wording.
    QTest::newRow("one name") << QStringList{"--reading", "Charlie"} << QStringList() << 1 << nothing << oneErrorLine
                              << captured;
    QTest::newRow("three names") << QStringList{"--reading", "Charlie", "Max", "Rex"} << QStringList() << 1 << nothing
                                 << oneErrorLine << captured;
    // A first name of spaces only counts as missing, with the same message as an empty one.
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
    // A Qt option alone still means window mode, so it gets the same refusal.
    QTest::newRow("no display, with a Qt option")
        << QStringList{"-style", "Fusion"} << QStringList() << 1 << nothing
        << exactly("rurudez: there is no display to open the window on; rurudez --reading FIRST LAST works "
                   "without one.\n")
        << captured;
}

void tst_CommandLineAnswers::answers()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, reading);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(Output, output);

    // Runs the built program with the row's arguments and its chosen standard output.
    const Run result = run(arguments, output);
    QCOMPARE(result.exitCode, exitCode);
    const QString printed = QString::fromUtf8(result.out);
    if (!reading.isEmpty()) {
        // The platform object's messages must stay empty while the window reads the names, so any
        // message raised along the way fails the row.
        FakePlatform platform;
        const auto window = windowAfterReading(reading.at(0), reading.at(1));
        QVERIFY(platform.messages.isEmpty());
        // Clearing first stops text left over from an earlier row from passing the comparison if
        // the action copies nothing.
        QApplication::clipboard()->clear();
        window->mnuCopyReading->trigger();
        QCOMPARE(printed, QApplication::clipboard()->text());
    } else {
        // On a mismatch QVERIFY2 prints the raw output, so the failure shows what the program
        // actually wrote.
        QVERIFY2(QRegularExpression(out).match(printed).hasMatch(), result.out.constData());
    }
    // Standard error is checked on every row, including those compared through the window.
    QVERIFY2(QRegularExpression(err).match(QString::fromUtf8(result.err)).hasMatch(), result.err.constData());
}

RURUDEZ_TEST_MAIN(tst_CommandLineAnswers)
#include "tst_CommandLineAnswers.moc"
