// SPDX-License-Identifier: MIT
// The built program's reading as JSON, held against what the window shows
// after the same request. It runs without any display, with a home folder
// of its own that must stay empty: no lock, no settings file.
#include "TestMain.h"
#include "FakePlatform.h"
#include "ProgramRun.h"
#include "controls/FormStyle.h"
#include "controls/ResultLabel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

class tst_CommandLineJson : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void json_data();
    void json();
    void everyByteOfAnArgument_data();
    void everyByteOfAnArgument();
};

void tst_CommandLineJson::initTestCase()
{
    FormStyle::registerFonts();
}

void tst_CommandLineJson::json_data()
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
    // A byte order mark is a character like any other, at the start of a
    // name as much as at its end.
    QTest::newRow("byte order marks at both ends") << QStringLiteral("\ufeffRex") << QStringLiteral("Max\ufeff")
                                                   << "M4 A1 X6" << QStringList{QStringLiteral("\ufeff")} << 11
                                                   << QList<int>{2} << false << 3 << 0 << true;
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
void tst_CommandLineJson::json()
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

void tst_CommandLineJson::everyByteOfAnArgument_data()
{
    QTest::addColumn<QString>("bytes"); // printf's notation: \ooo for a byte
    QTest::addColumn<QString>("name");

    QTest::newRow("a cut character in the middle") << "R\\303x" << QStringLiteral("R\ufffdx");
    QTest::newRow("a cut character at the end") << "Rex\\303" << QStringLiteral("Rex\ufffd");
    QTest::newRow("Latin-1 at the end") << "Caf\\351" << QStringLiteral("Caf\ufffd");
}

// A name given in bytes that make no character keeps every one of them, as
// U+FFFD, whether they stand in the middle or at the very end.
void tst_CommandLineJson::everyByteOfAnArgument()
{
    QFETCH(QString, bytes);
    QFETCH(QString, name);

    // The shell's printf makes the bytes, which no QString could carry.
    const QString command = QStringLiteral("exec \"$0\" --reading --json -- \"$(printf \"$1\")\" Max");
    const Run result = run({QStringLiteral("-c"), command, QStringLiteral(RURUDEZ_PROGRAM), bytes},
                           Output::Captured, {}, QStringLiteral("/bin/sh"));
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.err, QByteArray());
    const QJsonObject reading = QJsonDocument::fromJson(result.out).object();
    QCOMPARE(reading.value(QStringLiteral("firstName")).toObject().value(QStringLiteral("name")).toString(), name);
    QCOMPARE(reading.value(QStringLiteral("lastName")).toObject().value(QStringLiteral("name")).toString(),
             QStringLiteral("Max"));
}

RURUDEZ_TEST_MAIN(tst_CommandLineJson)
#include "tst_CommandLineJson.moc"
