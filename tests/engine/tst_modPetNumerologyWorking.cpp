// SPDX-License-Identifier: MIT
// The working of a name number: what it keeps and counts, held against a
// plain byte-by-byte walk and against names that end where readable memory
// ends.
#include "engine/modPetNumerology.h"
#include "PlainWalk.h"
#include "TestMain.h"

#include <QtTest>

#include <cstring>
#include <random>
#include <string>

#include <sys/mman.h>
#include <unistd.h>

using namespace modPetNumerology;

class tst_modPetNumerologyWorking : public QObject {
    Q_OBJECT

private slots:
    void workingAgreesWithAPlainWalk();
    void workingOfCharlie();
    void workingListsIgnoredCharacters_data();
    void workingListsIgnoredCharacters();
    void workingOfLongNames_data();
    void workingOfLongNames();
    void workingReadsNothingPastTheName_data();
    void workingReadsNothingPastTheName();
};

void tst_modPetNumerologyWorking::workingAgreesWithAPlainWalk()
{
    // Random names of every kind of byte and length, long ones that reach
    // the 16-bit limit included: the working and the name number agree with
    // the plain walk.
    std::mt19937 generator(20261212);
    std::uniform_int_distribution<int> length(0, 5000);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> letter(0, 51);
    for (int round = 0; round < 2000; ++round) {
        std::string name(size_t(length(generator)) * (round % 7 == 0 ? 4 : 1), '\0');
        for (char& c : name) {
            const int pick = letter(generator);
            c = (round % 2) ? char(byte(generator)) : char(pick < 26 ? 'A' + pick : 'a' + pick - 26);
        }
        const NameNumberWorking working = ExplainNameNumber(name);
        const PlainWalk::Walk plain = PlainWalk::walkByteByByte(name);
        QCOMPARE(int(working.letterTotal), plain.total);
        QCOMPARE(working.letterCount, plain.letters);
        QCOMPARE(working.leftOutCount, plain.leftOut);
        QCOMPARE(working.letterCount + working.ignoredBytes, name.size());
        QCOMPARE(GetLetterTotal(name), working.letterTotal);
        QCOMPARE(GetNameNumber(name), ReduceLetterTotal(std::int16_t(plain.total)));
    }
}

void tst_modPetNumerologyWorking::workingOfCharlie()
{
    const NameNumberWorking working = ExplainNameNumber("Charlie");
    QString letters;
    for (const auto& letter : working.letters)
        letters += QStringLiteral("%1%2 ").arg(QLatin1Char(letter.letter)).arg(letter.value);
    QCOMPARE(letters.trimmed(), QStringLiteral("C3 H8 A1 R9 L3 I9 E5"));
    QCOMPARE(int(working.letterTotal), 38);
    QCOMPARE(std::vector<std::int16_t>(working.digitSums), (std::vector<std::int16_t>{11}));
    QVERIFY(working.masterNumber);
    QCOMPARE(int(working.nameNumber), 11);
    QVERIFY(working.ignored.empty());
}

void tst_modPetNumerologyWorking::workingListsIgnoredCharacters_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QList<QByteArray>>("kept");
    QTest::addColumn<int>("kinds");
    QTest::addColumn<int>("number");

    QTest::newRow("accented letter, blank, digit, hyphen, euro")
        << QByteArray("Zo\xC3\xAB 2-\xE2\x82\xAC") << QList<QByteArray>{"\xC3\xAB", " ", "2", "-", "\xE2\x82\xAC"}
        << 5 << 5;
    QTest::newRow("each kind once, in order of first appearance")
        << QByteArray("a b-c d-\xC3\xAB\xC3\xAB") << QList<QByteArray>{" ", "-", "\xC3\xAB"} << 3 << 1;
    QTest::newRow("malformed bytes are one kind, shown as the first")
        << QByteArray("Bo\xFF\xC3 \x80\xED\xA0\x80\xC0\xAF") << QList<QByteArray>{"\xFF", " "} << 2 << 8;
    QTest::newRow("eight mebibytes of blanks") << QByteArray(8 << 20, ' ') << QList<QByteArray>{" "} << 1 << 0;

    // The least and greatest code point of each length and those next to the
    // surrogates, after a stray byte: each a kind of its own, none taken for
    // malformed.
    const QList<QByteArray> edges{"\xC2\x80", "\xDF\xBF", "\xE0\xA0\x80", "\xED\x9F\xBF", "\xEE\x80\x80",
                                  "\xEF\xBF\xBF", "\xF0\x90\x80\x80", "\xF4\x8F\xBF\xBF"};
    QTest::newRow("edges of UTF-8 are characters")
        << "Rex\xFF" + edges.join() << QList<QByteArray>{"\xFF"} + edges << 9 << 2;
    // A malformed sequence leads the name, shown as the bytes taken as one
    // character, and is the same kind as a stray byte \xFF.
    const QList<QPair<const char*, QByteArray>> malformed{
        {"overlong in two bytes", "\xC0\xAF"},
        {"overlong U+007F", "\xC1\xBF"},
        {"overlong in three bytes", "\xE0\x9F\xBF"},
        {"overlong in four bytes", "\xF0\x8F\xBF\xBF"},
        {"first surrogate", "\xED\xA0\x80"},
        {"last surrogate", "\xED\xBF\xBF"},
        {"past U+10FFFF", "\xF4\x90\x80\x80"},
        {"stray continuation byte", "\x80"},
        {"cut short by a letter", "\xE2\x82"},
    };
    for (const auto& [label, bytes] : malformed)
        QTest::newRow(label) << bytes + "Max\xFF" << QList<QByteArray>{bytes} << 1 << 2;
    QTest::newRow("\\xF8 starts no sequence")
        << QByteArray("\xF8\x80\x80\x80" "Max\xFF") << QList<QByteArray>{"\xF8"} << 1 << 2;
    QTest::newRow("cut short by the end") << QByteArray("Max\xF0\x9F\x90") << QList<QByteArray>{"\xF0\x9F\x90"} << 1 << 2;

    QByteArray manyKinds = "Rex";
    QList<QByteArray> firstKinds;
    for (char16_t c = 0x0400; c < 0x0800; ++c) {
        const QByteArray character = QString(QChar(c)).toUtf8();
        manyKinds += character + character;
        if (firstKinds.size() < qsizetype(NameNumberWorking::kKeptCharacters))
            firstKinds.append(character);
    }
    QTest::newRow("a thousand kinds: the first are kept, all are counted") << manyKinds << firstKinds << 1024 << 2;
}

// The characters that count nothing, each kind once, however often and
// however many there are.
void tst_modPetNumerologyWorking::workingListsIgnoredCharacters()
{
    QFETCH(QByteArray, name);
    QFETCH(QList<QByteArray>, kept);
    QFETCH(int, kinds);
    QFETCH(int, number);

    const NameNumberWorking working = ExplainNameNumber(std::string_view(name.constData(), size_t(name.size())));
    QList<QByteArray> ignored;
    for (const std::string& character : working.ignored)
        ignored.append(QByteArray::fromStdString(character));
    QCOMPARE(ignored, kept);
    QCOMPARE(working.ignoredKinds, size_t(kinds));
    QCOMPARE(working.letterCount + working.ignoredBytes, size_t(name.size()));
    QCOMPARE(int(working.nameNumber), number);
}

void tst_modPetNumerologyWorking::workingOfLongNames_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("keptLetters");
    QTest::addColumn<int>("letterCount");
    QTest::addColumn<int>("leftOut");
    QTest::addColumn<int>("total");
    QTest::addColumn<QList<QByteArray>>("kept");

    // A new kind of character anywhere in a long run of known ones, at the
    // edges of the stretches the walk takes in one step and between them.
    for (const int run : {63, 64, 65, 127, 128, 4095, 4096, 100000}) {
        QTest::addRow("new kind after %d dots", run)
            << QByteArray(run, '.') + "#" + QByteArray(run, '.') << QByteArray() << 0 << 0 << 0
            << QList<QByteArray>{".", "#"};
        QTest::addRow("Max after %d dots", run)
            << QByteArray(run, '.') + "Max" + QByteArray(run, '.') << QByteArray("MAX") << 3 << 0 << 11
            << QList<QByteArray>{"."};
    }
    QTest::newRow("a character past ASCII deep in the letters")
        << QByteArray(5000, 'x') + "\xC3\xA9" + QByteArray(5000, 'x') << QByteArray(64, 'X') << 10000 << 4539 << 32766
        << QList<QByteArray>{"\xC3\xA9"};
    QTest::newRow("one short of the limit, only a one fits")
        << QByteArray(5461, 'x') + QByteArray(3000, 'I') + "A" + QByteArray(100, 'I') << QByteArray(64, 'X') << 8562
        << 3100 << 32767 << QList<QByteArray>{};
    QTest::newRow("the sixty-fifth letter far behind the first")
        << QByteArray(64, 'A') + QByteArray(1000, '.') + "Z" << QByteArray(64, 'A') << 65 << 0 << 72
        << QList<QByteArray>{"."};
    QTest::newRow("kinds past ASCII among dots")
        << QByteArray(3000, '.') + "\xC3\xA9" + QByteArray(3000, '.') + "\xE2\x82\xAC" + QByteArray(3000, '.') + "\xC3\xA9"
        << QByteArray() << 0 << 0 << 0 << QList<QByteArray>{".", "\xC3\xA9", "\xE2\x82\xAC"};
}

// Long names: every letter and kind of character is counted wherever it
// stands, and the first ones are kept in order.
void tst_modPetNumerologyWorking::workingOfLongNames()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, keptLetters);
    QFETCH(int, letterCount);
    QFETCH(int, leftOut);
    QFETCH(int, total);
    QFETCH(QList<QByteArray>, kept);

    const std::string_view view(name.constData(), size_t(name.size()));
    const NameNumberWorking working = ExplainNameNumber(view);
    QByteArray letters;
    for (const auto& letter : working.letters)
        letters += letter.letter;
    QCOMPARE(letters, keptLetters);
    QCOMPARE(working.letterCount, size_t(letterCount));
    QCOMPARE(working.leftOutCount, size_t(leftOut));
    QCOMPARE(int(working.letterTotal), total);
    QCOMPARE(working.letterTotal, GetLetterTotal(view));
    QList<QByteArray> ignored;
    for (const std::string& character : working.ignored)
        ignored.append(QByteArray::fromStdString(character));
    QCOMPARE(ignored, kept);
    QCOMPARE(working.ignoredKinds, size_t(kept.size()));
    QCOMPARE(working.ignoredBytes, size_t(name.size() - letterCount));
}

namespace {

// A copy of a name that ends where readable memory ends, so that reading a
// byte past it stops the test instead of going unnoticed.
class NameAtTheEdge {
public:
    explicit NameAtTheEdge(const QByteArray& name)
        : m_page(size_t(sysconf(_SC_PAGESIZE))), m_length((size_t(name.size()) / m_page + 2) * m_page)
    {
        void* memory = mmap(nullptr, m_length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED)
            return;
        m_memory = static_cast<char*>(memory);
        char* guard = m_memory + m_length - m_page;
        if (mprotect(guard, m_page, PROT_NONE) != 0)
            return;
        char* start = guard - name.size();
        std::memcpy(start, name.constData(), size_t(name.size()));
        m_name = std::string_view(start, size_t(name.size()));
    }
    ~NameAtTheEdge()
    {
        if (m_memory)
            munmap(m_memory, m_length);
    }
    NameAtTheEdge(const NameAtTheEdge&) = delete;
    NameAtTheEdge& operator=(const NameAtTheEdge&) = delete;

    // Empty when the memory could not be set up.
    std::string_view name() const { return m_name; }

private:
    size_t m_page;
    size_t m_length;
    char* m_memory = nullptr;
    std::string_view m_name;
};

} // namespace

void tst_modPetNumerologyWorking::workingReadsNothingPastTheName_data()
{
    QTest::addColumn<QByteArray>("name");

    QTest::newRow("ends in a letter") << QByteArray("Max");
    QTest::newRow("ends in a blank") << QByteArray("Max ");
    QTest::newRow("ends in a character past ASCII") << QByteArray("Zo\xC3\xAB");
    QTest::newRow("ends in a four-byte character") << QByteArray("Rex\xF0\x9F\x90\xB6");
    QTest::newRow("ends in a character cut short") << QByteArray("Max\xF0\x9F\x90");
    QTest::newRow("ends in a stray byte") << QByteArray("Max\xFF");
    QTest::newRow("one block of dots") << QByteArray(64, '.');
    QTest::newRow("a block of letters and a dot") << QByteArray(64, 'x') + ".";
    QTest::newRow("blocks of nines past the limit") << QByteArray(4000, 'I');
}

// The walk reads nothing past a name's last byte: one that ends where
// readable memory ends gives the same working as an ordinary copy.
void tst_modPetNumerologyWorking::workingReadsNothingPastTheName()
{
    QFETCH(QByteArray, name);

    const NameAtTheEdge atTheEdge(name);
    QCOMPARE(atTheEdge.name().size(), size_t(name.size()));
    const NameNumberWorking edge = ExplainNameNumber(atTheEdge.name());
    const NameNumberWorking copy = ExplainNameNumber(std::string_view(name.constData(), size_t(name.size())));
    QCOMPARE(edge.letterTotal, copy.letterTotal);
    QCOMPARE(edge.letterCount, copy.letterCount);
    QCOMPARE(edge.leftOutCount, copy.leftOutCount);
    QCOMPARE(edge.ignored, copy.ignored);
    QCOMPARE(edge.ignoredKinds, copy.ignoredKinds);
    QCOMPARE(edge.ignoredBytes, copy.ignoredBytes);
}

RURUDEZ_TEST_APPLESS_MAIN(tst_modPetNumerologyWorking)
#include "tst_modPetNumerologyWorking.moc"
