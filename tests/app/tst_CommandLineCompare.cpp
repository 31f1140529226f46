// SPDX-License-Identifier: MIT
// Candidate names compared in the terminal: the rows for names given as
// arguments or on standard input, the wished number, the JSON, the header
// a terminal gets, and the refusals.
#include "TestMain.h"
#include "ProgramRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest>

#include <csignal>

class tst_CommandLineCompare : public QObject {
    Q_OBJECT

private slots:
    void rows_data();
    void rows();
    void refusals_data();
    void refusals();
    void json();
    void headerOnlyOnATerminal();
};

void tst_CommandLineCompare::rows_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("out");

    // Each expected row is name, tab, number, tab, keywords, newline; these three are reused
    // across rows.
    const QString bella = "Bella\t5\tBold, Daring, Restlessness\n";
    const QString max = "Max\t2\tLoving, Peaceful, Thoughtful\n";
    const QString charlie = "Charlie\t11\tHyper active, Magnetic, Impractical\n";
    // Rows come out in the order the names were given, not sorted by name or number.
    QTest::newRow("names in the given order") << QStringList{"--compare", "Max", "Charlie", "Bella"} << QByteArray()
                                              << max + charlie + bella;
    // Names are trimmed, blank ones are dropped, and a repeat is judged without regard to case;
    // the first spelling "Max" is kept, while "max" and "MAX" are dropped.
    QTest::newRow("blanks passed over, repeats kept once")
        << QStringList{"--compare", " Max ", "", "  ", "max", "Bella", "MAX"} << QByteArray() << max + bella;
    // A comma does not split an argument; "Max,Rex" is one name with its own number.
    QTest::newRow("a comma is part of a name") << QStringList{"--compare", "Max,Rex"} << QByteArray()
                                               << "Max,Rex\t4\tHard Working, Practical, Rigid\n";
    // "--" lets "-123" through as a name; a name without letters gets 0 and "No Reading".
    QTest::newRow("a name without letters") << QStringList{"--compare", "--", "-123"} << QByteArray()
                                            << "-123\t0\tNo Reading\n";
    // Both CR LF and LF end a line, blank and space-only lines are skipped, and a last line
    // without a newline still counts; "bella" keeps its spelling, while "max" and "Bella" are
    // dropped as repeats.
    QTest::newRow("standard input, one a line")
        << QStringList{"--compare"} << QByteArray("Max\r\nCharlie\n\n   \nbella\nmax\nBella") << max + charlie
               + "bella\t5\tBold, Daring, Restlessness\n";
    // An empty input still succeeds, printing nothing at all.
    QTest::newRow("standard input, empty") << QStringList{"--compare"} << QByteArray() << QString();
    QTest::newRow("names given, standard input left alone")
        << QStringList{"--compare", "Bella"} << QByteArray("Max\n") << bella;
    // Only rows whose number is 2 are kept: Max and Rex stay, and Bella, at 5, is dropped.
    QTest::newRow("--number keeps the wished number")
        << QStringList{"--compare", "--number", "2", "Max", "Bella", "Rex"} << QByteArray()
        << max + "Rex\t2\tLoving, Peaceful, Thoughtful\n";
    QTest::newRow("--number=11 on standard input") << QStringList{"--compare", "--number=11"}
                                                   << QByteArray("Max\nCharlie\n") << charlie;
    // 22 is accepted, unlike 23 or 10 in refusals_data, yet matches no name here, so the output is
    // empty with exit 0.
    QTest::newRow("--number that nobody has") << QStringList{"--compare", "--number", "22", "Max"} << QByteArray()
                                              << QString();
    QTest::newRow("--surname does not change the rows in a pipe")
        << QStringList{"--compare", "--surname", "Brown", "Max"} << QByteArray() << max;
}

void tst_CommandLineCompare::rows()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QString, out);

    // The program path is given explicitly so that `input` can be fed to its standard input.
    const Run result = run(arguments, Output::Captured, {}, QStringLiteral(RURUDEZ_PROGRAM), input);
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(QString::fromUtf8(result.out), out);
    QCOMPARE(result.err, QByteArray());
}

void tst_CommandLineCompare::refusals_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("err");
    QTest::addColumn<Output>("output");

    const QString oneLine = "^rurudez: [^\n]+\n$";
    // Each value outside the accepted set is refused with exit 1, including an empty argument;
    // addRow puts the value into the row's name.
    for (const char* bad : {"0", "10", "12", "23", "-1", "seven", ""}) {
        QTest::addRow("--number %s", bad) << QStringList{"--compare", "--number", bad, "Max"} << QByteArray() << 1
                                           << oneLine << Output::Captured;
    }
    QTest::newRow("--number without --compare") << QStringList{"--number", "7"} << QByteArray() << 1 << oneLine
                                                << Output::Captured;
    QTest::newRow("--compare beside --reading") << QStringList{"--compare", "--reading", "Max", "Rex"} << QByteArray()
                                                << 1 << oneLine << Output::Captured;
    // A surname of spaces only counts as missing, just like a blank --reading last name.
    QTest::newRow("a blank --surname") << QStringList{"--compare", "--surname", " ", "Max"} << QByteArray() << 1
                                       << "^rurudez: Please Enter Last Name\n$" << Output::Captured;
    // 32,768 characters is one over the limit; since out must stay empty, Max is not printed
    // either.
    QTest::newRow("a name too long, refused whole")
        << QStringList{"--compare", "Max", QString(32768, QLatin1Char('a'))} << QByteArray() << 1
        << "^rurudez: A name can be at most 32,767 characters long.\n$" << Output::Captured;
    // i runs from 0 to 100,000 inclusive, giving 100,001 lines, one over the limit.
    QByteArray many;
    for (int i = 0; i <= 100000; ++i)
        many += "n" + QByteArray::number(i) + "\n";
    QTest::newRow("more than 100,000 names, refused whole")
        << QStringList{"--compare"} << many << 1 << "^rurudez: A list can hold at most 100,000 names.\n$"
        << Output::Captured;
    QTest::newRow("to a full device") << QStringList{"--compare", "Max"} << QByteArray() << 1
                                      << "^rurudez: cannot write to standard output: No space left on device\n$"
                                      << Output::FullDevice;
    // A reader that has had enough ends the program quietly, by the signal.
    QTest::newRow("into a pipe closed by its reader") << QStringList{"--compare"} << QByteArray("Max\nRex\n")
                                                      << 128 + SIGPIPE << "^$" << Output::ClosedPipe;
}

void tst_CommandLineCompare::refusals()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(int, exitCode);
    QFETCH(QString, err);
    QFETCH(Output, output);

    const Run result = run(arguments, output, {}, QStringLiteral(RURUDEZ_PROGRAM), input);
    QCOMPARE(result.exitCode, exitCode);
    QVERIFY2(QRegularExpression(err).match(QString::fromUtf8(result.err)).hasMatch(), result.err.constData());
    // Only a captured stream can be read back; there nothing must have been printed before the
    // refusal.
    if (output == Output::Captured)
        QCOMPARE(result.out, QByteArray());
}

// One object: the format version, the candidates in their order, each with
// the fields of a name in --reading --json, and the surname when given.
void tst_CommandLineCompare::json()
{
    // --number 2 keeps Max and Rex and drops Bella, so exactly two candidates are expected.
    const Run result = run({"--compare", "--json", "--number", "2", "--surname", "Brown", "Max", "Bella", "Rex"});
    QCOMPARE(result.exitCode, 0);
    const QJsonObject object = QJsonDocument::fromJson(result.out).object();
    QCOMPARE(object.value("formatVersion").toInt(), 1);
    const QJsonArray candidates = object.value("candidates").toArray();
    QCOMPARE(candidates.size(), 2);

    // The first candidate must equal the firstName object of a --reading --json for the same name,
    // and the compare's lastName must equal the reading's lastName for Brown.
    const Run reading = run({"--reading", "--json", "Max", "Brown"});
    const QJsonObject readingObject = QJsonDocument::fromJson(reading.out).object();
    QCOMPARE(candidates.at(0).toObject(), readingObject.value("firstName").toObject());
    QCOMPARE(object.value("lastName").toObject(), readingObject.value("lastName").toObject());
    QCOMPARE(candidates.at(1).toObject().value("name").toString(), "Rex");

    // With no letters the number is 0 and the keywords are null; without --surname the object has
    // no lastName key at all.
    const Run none = run({"--compare", "--json", "--", "123"});
    const QJsonObject noLetters = QJsonDocument::fromJson(none.out).object().value("candidates")[0].toObject();
    QCOMPARE(noLetters.value("number").toInt(), 0);
    QVERIFY(noLetters.value("keywords").isNull());
    QVERIFY(!QJsonDocument::fromJson(none.out).object().contains("lastName"));
}

// A person at a terminal sees what the columns are; a pipe gets rows only
// (see rows()).
void tst_CommandLineCompare::headerOnlyOnATerminal()
{
    const QString command = QStringLiteral(RURUDEZ_PROGRAM) + " --compare --surname Brown Max Bella";
    // script runs the command on a pseudo-terminal, so the program sees a terminal; -e passes on
    // its exit status and /dev/null discards the typescript.
    const Run result = run({"-qec", command, "/dev/null"}, Output::Captured, {}, QStringLiteral("/usr/bin/script"));
    QCOMPARE(result.exitCode, 0);
    // The terminal turns each newline into CR LF, hence the removal of '\r'; the surname line and
    // the column header come before the rows.
    QCOMPARE(QString::fromUtf8(result.out).remove('\r'),
             "Surname: Brown, number 9, keywords Dream, Imagination, Intuitive\n"
             "Name\tNumber\tKeywords\n"
             "Max\t2\tLoving, Peaceful, Thoughtful\n"
             "Bella\t5\tBold, Daring, Restlessness\n");
}

RURUDEZ_TEST_MAIN(tst_CommandLineCompare)
#include "tst_CommandLineCompare.moc"
