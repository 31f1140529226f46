// SPDX-License-Identifier: MIT
#include "engine/modPetNumerology.h"
#include "PlainWalk.h"
#include "TestMain.h"

#include <QtTest>

#include <string>

using namespace modPetNumerology;

// Each _data slot fills the rows that QtTest feeds, one at a time, to the slot of the same name
// declared right after it.
class tst_modPetNumerology : public QObject {
    Q_OBJECT

private slots:
    void nameNumber_data();
    void nameNumber();
    void letterValuesFollowTheAlphabet();
    void reduction_data();
    void reduction();
    void letterTotalStopsAtSixteenBits_data();
    void letterTotalStopsAtSixteenBits();
    void hugeNameCountsItsLettersOnly();
    void readings_data();
    void readings();
    void numbersWithoutReading_data();
    void numbersWithoutReading();
    void readingTextsKeepTheirForm();
};

void tst_modPetNumerology::nameNumber_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("number");

    // A master number is kept only when it comes out as a digit sum, never when it is the letter
    // total itself: M4 + a1 + x6 = 11, so 1 + 1 = 2.
    QTest::newRow("Max: total 11 is reduced") << QByteArray("Max") << 2;
    QTest::newRow("Daisy: total 22 is reduced") << QByteArray("Daisy") << 4;
    // C3 + H8 + A1 + R9 + L3 + I9 + E5 = 38, and 3 + 8 = 11 is kept as a master number.
    QTest::newRow("Charlie: digit sum 11 is kept") << QByteArray("Charlie") << 11;
    QTest::newRow("charlie") << QByteArray("charlie") << 11;
    QTest::newRow("CHARLIE") << QByteArray("CHARLIE") << 11;
    QTest::newRow("cHaRlIe") << QByteArray("cHaRlIe") << 11;
    QTest::newRow("Kate") << QByteArray("Kate") << 1;
    QTest::newRow("Bella") << QByteArray("Bella") << 5;
    QTest::newRow("Tom") << QByteArray("Tom") << 3;
    QTest::newRow("Brown") << QByteArray("Brown") << 9;
    QTest::newRow("I") << QByteArray("I") << 9;
    QTest::newRow("A") << QByteArray("A") << 1;
    QTest::newRow("Max!") << QByteArray("Max!") << 2;
    QTest::newRow("M a x") << QByteArray("M a x") << 2;
    QTest::newRow("Max2") << QByteArray("Max2") << 2;
    // The two UTF-8 bytes of ë add nothing, so only Z8 + o6 = 14 counts, and 1 + 4 = 5.
    QTest::newRow("Zoë: the accented letter counts nothing") << QByteArray("Zo\xC3\xAB") << 5;
    QTest::newRow("Latin-1 byte of ë counts nothing") << QByteArray("Zo\xEB") << 5;
    QTest::newRow("empty") << QByteArray("") << 0;
    QTest::newRow("123") << QByteArray("123") << 0;
    QTest::newRow("---") << QByteArray("---") << 0;
    // The explicit length of 6 keeps the NUL and the x after it in the name, so the letters are M,
    // a, x: 11, reduced to 2.
    QTest::newRow("tabs, line breaks, NUL") << QByteArray("\tM\na\0x", 6) << 2;
    // These are the bytes right before and after A–Z and a–z, where an off-by-one range check
    // would start counting.
    QTest::newRow("bytes next to the letters") << QByteArray("@[`{") << 0;
    QTest::newRow("Cyrillic counts nothing") << QByteArray("\xD0\x9C\xD0\xB0\xD0\xBA\xD1\x81") << 0;
    QTest::newRow("56 letters reaching 22") << QByteArray(55, 'I') + "D" << 22; // 495 + 4 = 499
}

void tst_modPetNumerology::nameNumber()
{
    QFETCH(QByteArray, name);
    QFETCH(int, number);
    // Building the view from the data pointer and size, rather than from a C string, keeps
    // embedded NUL bytes part of the name.
    QCOMPARE(GetNameNumber(std::string_view(name.constData(), size_t(name.size()))), number);
}

void tst_modPetNumerology::letterValuesFollowTheAlphabet()
{
    const std::string values = "12345678912345678912345678";
    for (int i = 0; i < 26; ++i) {
        const int expected = values[size_t(i)] - '0';
        QCOMPARE(LetterValue(char('A' + i)), expected);
        QCOMPARE(LetterValue(char('a' + i)), expected);
        // The reference walk the working is held against counts the same.
        QCOMPARE(PlainWalk::letterValue(char('A' + i)), expected);
        QCOMPARE(PlainWalk::letterValue(char('a' + i)), expected);
    }
    // All 256 byte values are checked, including high bytes that may be negative as char; every
    // non-letter must count 0.
    for (int c = 0; c < 256; ++c) {
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (!letter) {
            QCOMPARE(LetterValue(char(c)), 0);
            QCOMPARE(PlainWalk::letterValue(char(c)), 0);
        }
    }
}

void tst_modPetNumerology::reduction_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("number");
    QTest::addColumn<QList<int>>("steps");

    // A total of 0 to 9 is already the number, and it has no digit-sum steps.
    QTest::newRow("0") << 0 << 0 << QList<int>{};
    QTest::newRow("9") << 9 << 9 << QList<int>{};
    QTest::newRow("11 is no master as a total") << 11 << 2 << QList<int>{2};
    QTest::newRow("22 is no master as a total") << 22 << 4 << QList<int>{4};
    // 1 + 9 = 10, then 1 + 0 = 1; the steps list every intermediate sum but not the starting
    // total.
    QTest::newRow("19 through 10") << 19 << 1 << QList<int>{10, 1};
    QTest::newRow("28 through 10") << 28 << 1 << QList<int>{10, 1};
    QTest::newRow("100") << 100 << 1 << QList<int>{1};
    // Each of these totals has a digit sum of exactly 11, for example 1 + 1 + 9, which is then
    // kept.
    for (int total : {29, 38, 47, 56, 65, 74, 83, 92, 119, 128})
        QTest::newRow(qPrintable(QStringLiteral("%1 gives 11").arg(total))) << total << 11 << QList<int>{11};
    for (int total : {499, 589, 598})
        QTest::newRow(qPrintable(QStringLiteral("%1 gives 22").arg(total))) << total << 22 << QList<int>{22};
    QTest::newRow("1999 through 28 and 10") << 1999 << 1 << QList<int>{28, 10, 1};
    QTest::newRow("2999 through 29") << 2999 << 11 << QList<int>{29, 11};
    // 6 + 9 + 9 + 9 = 33 is not a kept master number, so it reduces further to 3 + 3 = 6.
    QTest::newRow("6999: a digit sum of 33 is no master") << 6999 << 6 << QList<int>{33, 6};
    QTest::newRow("29999 through 38 to 11") << 29999 << 11 << QList<int>{38, 11};
    // 32767 is the largest int16_t total: 3 + 2 + 7 + 6 + 7 = 25, and 2 + 5 = 7.
    QTest::newRow("32767") << 32767 << 7 << QList<int>{25, 7};
}

void tst_modPetNumerology::reduction()
{
    QFETCH(int, total);
    QFETCH(int, number);
    QFETCH(QList<int>, steps);
    QCOMPARE(ReduceLetterTotal(std::int16_t(total)), number);

    // The same total reached through letters explains itself the same way.
    const std::string name = std::string(size_t(total / 9), 'I') + std::string(size_t(total % 9), 'A');
    // The name is total/9 I's followed by total%9 A's, so 29 becomes "IIIAA" = 27 + 2; the total 0
    // gives an empty name.
    const NameNumberWorking working = ExplainNameNumber(name);
    QCOMPARE(int(working.letterTotal), total);
    QList<int> explained(working.digitSums.begin(), working.digitSums.end());
    QCOMPARE(explained, steps);
    QCOMPARE(int(working.nameNumber), number);
    // masterNumber must be true exactly when the result is 11 or 22, and false for every other
    // result.
    QCOMPARE(working.masterNumber, number == 11 || number == 22);
}

void tst_modPetNumerology::letterTotalStopsAtSixteenBits_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("leftOut");

    // 3640 nines make 32,760; one more letter I would pass 32,767.
    const QByteArray nines(3640, 'I');
    QTest::newRow("a nine past the limit is left out") << nines + "I" << 32760 << 1;
    QTest::newRow("a seven still fits") << nines + "G" << 32767 << 0;
    // The three I's are each refused, but C3 still fits: 32760 + 3 = 32763.
    QTest::newRow("a left-out nine does not stop smaller letters") << nines + "IIIC" << 32763 << 3;
    // H8 would make 32768 and I9 would go further, so both are refused; A1 then fits, giving 32761
    // with two letters left out.
    QTest::newRow("after a refusal the walk goes on") << nines + "H" + "I" + "A" << 32761 << 2;
    // Once the total reaches 32767, each of the 5000 following A's is refused.
    QTest::newRow("full stays full") << nines + "G" + QByteArray(5000, 'A') << 32767 << 5000;
    // The first 32767 A's fit and the other 100000 − 32767 = 67233 are left out.
    QTest::newRow("limit reached in the bulk of a long name") << QByteArray(100000, 'A') << 32767 << 67233;
}

void tst_modPetNumerology::letterTotalStopsAtSixteenBits()
{
    QFETCH(QByteArray, name);
    QFETCH(int, total);
    QFETCH(int, leftOut);
    const std::string_view view(name.constData(), size_t(name.size()));
    QCOMPARE(int(GetLetterTotal(view)), total);
    // The name number is always the reduction of the capped total, never of the uncapped sum.
    QCOMPARE(GetNameNumber(view), ReduceLetterTotal(std::int16_t(total)));

    // The working counts every letter, and keeps only the first few.
    const NameNumberWorking working = ExplainNameNumber(view);
    QCOMPARE(int(working.letterTotal), total);
    // letterCount includes left-out letters; every row here is all letters, so it equals the byte
    // length.
    QCOMPARE(working.letterCount, size_t(name.size()));
    QCOMPARE(working.leftOutCount, size_t(leftOut));
    // Every row has thousands of letters, so the kept letter list is always full at its fixed
    // size.
    QCOMPARE(working.letters.size(), NameNumberWorking::kKeptLetters);
}

void tst_modPetNumerology::hugeNameCountsItsLettersOnly()
{
    // Ten megabytes of mostly non-letters with a few letters: no crash, and
    // the number is that of the letters alone.
    std::string name(10 * 1024 * 1024, '.');
    // The letters sit at the start, the middle and the last byte: M4 + a1 + x6 = 11, which reduces
    // to 2.
    name[0] = 'M';
    name[name.size() / 2] = 'a';
    name.back() = 'x';
    // How long it takes is bench_engine's business (mebibyteWithoutLetters);
    // a walk that never ends runs into the test's time limit.
    QCOMPARE(GetNameNumber(name), std::int16_t(2));
}

void tst_modPetNumerology::readings_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("keywords");
    QTest::addColumn<QString>("firstSentence");

    QTest::newRow("1") << 1 << "Leader, Ambitious, Independent" << "This pet will not need anyone to lead him.";
    QTest::newRow("2") << 2 << "Loving, Peaceful, Thoughtful" << "This pet will be the loving and gentle kinds.";
    QTest::newRow("3") << 3 << "Outgoing, Happy, Cheerful" << "This pet is full of life and enthusiastic about life.";
    QTest::newRow("4") << 4 << "Hard Working, Practical, Rigid"
                       << "This pet will be difficult to handle as he will have a mind of his own.";
    QTest::newRow("5") << 5 << "Bold, Daring, Restlessness" << "This pet will be bold and fearless.";
    QTest::newRow("6") << 6 << "Warm, Caring, Comfort" << "This pet is the kinds who is most likely to stay at home.";
    QTest::newRow("7") << 7 << "Aloof, Observe, Discover" << "This pet will be a thinker.";
    QTest::newRow("8") << 8 << "Decisive, Forceful, Control"
                       << "This pet will seek to have control over everyone around him.";
    QTest::newRow("9") << 9 << "Dream, Imagination, Intuitive" << "This pet will be intuitive and understanding.";
    // 11 and 22 have readings of their own, apart from the nine single digits.
    QTest::newRow("11") << 11 << "Hyper active, Magnetic, Impractical" << "This pet may live in his own world.";
    QTest::newRow("22") << 22 << "Practical, Sensible, Mission"
                        << "This pet has his goals clearly laid out in front of him.";
}

void tst_modPetNumerology::readings()
{
    QFETCH(int, number);
    QFETCH(QString, keywords);
    QFETCH(QString, firstSentence);

    // FindReading returns a pointer into the reading table, or null when the number has no
    // reading.
    const ReadingEntry* entry = FindReading(std::int16_t(number));
    QVERIFY(entry);
    QCOMPARE(int(entry->number), number);
    QCOMPARE(QString::fromUtf8(entry->keywords.data(), qsizetype(entry->keywords.size())), keywords);
    const QString text = QString::fromUtf8(entry->interpretation.data(), qsizetype(entry->interpretation.size()));
    // Requiring a space after the first sentence makes sure more text follows it.
    QVERIFY2(text.startsWith(firstSentence + QLatin1Char(' ')), qPrintable(text));
    // The same number asked twice gives the very same entry.
    QCOMPARE(FindReading(std::int16_t(number)), entry);
}

void tst_modPetNumerology::numbersWithoutReading_data()
{
    QTest::addColumn<int>("number");
    // These are numbers next to the readable ones, 33 (which reduction never keeps), negatives,
    // and the int16_t extremes; each must give null.
    for (int number : {0, 10, 12, 21, 23, -1, 33, 32767, -32768})
        QTest::newRow(qPrintable(QString::number(number))) << number;
}

void tst_modPetNumerology::numbersWithoutReading()
{
    QFETCH(int, number);
    QCOMPARE(FindReading(std::int16_t(number)), nullptr);
}

void tst_modPetNumerology::readingTextsKeepTheirForm()
{
    // Every paragraph is one plain paragraph of 185 to 314 characters and four
    // to seven sentences about "him", and every keyword line has three parts.
    QCOMPARE(ReadingTable().size(), size_t(11));
    for (const ReadingEntry& entry : ReadingTable()) {
        const QString text = QString::fromUtf8(entry.interpretation.data(), qsizetype(entry.interpretation.size()));
        const QString label = QString::number(entry.number);
        // QString size counts UTF-16 code units, not bytes, so multi-byte UTF-8 characters count
        // once.
        QVERIFY2(text.size() >= 185 && text.size() <= 314, qPrintable(label + ": " + QString::number(text.size())));
        QVERIFY2(!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')), qPrintable(label));
        // Sentences are counted by full stops, so any other period in the text counts too.
        const qsizetype sentences = text.count(QLatin1Char('.'));
        QVERIFY2(sentences >= 4 && sentences <= 7, qPrintable(label));
        // The spaces on both sides mean the word must stand inside the text, not at its start.
        QVERIFY2(text.contains(QLatin1String(" He ")) || text.contains(QLatin1String(" he ")), qPrintable(label));
        const QString keywords = QString::fromUtf8(entry.keywords.data(), qsizetype(entry.keywords.size()));
        // Keywords must split on ", " into exactly three parts; a missing space after a comma
        // fails.
        QCOMPARE(keywords.split(QStringLiteral(", ")).size(), 3);
    }
}

RURUDEZ_TEST_APPLESS_MAIN(tst_modPetNumerology)
#include "tst_modPetNumerology.moc"
