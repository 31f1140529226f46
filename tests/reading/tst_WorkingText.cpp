// SPDX-License-Identifier: MIT
// WorkingText: the text that shows how a name number was made.
#include "engine/modPetNumerology.h"
#include "reading/WorkingText.h"
#include "TestMain.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTextDocument>
#include <QtTest>

#include <string>

namespace {

// ForName and the engine take bytes; toStdString encodes as UTF-8, so a name holding ë passes it
// on as two bytes.
std::string utf8(const QString& text)
{
    return text.toStdString();
}

} // namespace

class tst_WorkingText : public QObject {
    Q_OBJECT

private slots:
    void describes_data();
    void describes();
    void longNamesStayShort_data();
    void longNamesStayShort();
    void arithmeticAddsUpAndEndsWithTheNameNumber();
    void neverReadsAsMarkup();
};

// Each row gives the whole expected text. Letter values follow the alphabet position modulo 9: M,
// the 13th letter, is 12 % 9 + 1 = 4, and X, the 24th, is 6. That makes Max 11, and as a letter
// total it is still reduced, while Charlie's 11, reached by summing the digits of 38, is kept.
void tst_WorkingText::describes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    QTest::newRow("Charlie: a master number")
        << "Charlie" << "C 3 + H 8 + A 1 + R 9 + L 3 + I 9 + E 5 = 38, 3 + 8 = 11, kept as a master number.";
    QTest::newRow("Max: a letter total of 11 is reduced") << "Max" << "M 4 + A 1 + X 6 = 11, 1 + 1 = 2.";
    QTest::newRow("one letter") << "a" << "A 1 = 1.";
    // 222 I's at 9 each give 1998, and the A adds 1, for 1999. Only 20 letters are written out,
    // and the other 223 - 20 = 203 are counted as "more letters".
    QTest::newRow("several steps: 1999 through 28 and 10")
        << QString(222, QLatin1Char('I')) + QStringLiteral("A")
        << QStringLiteral("I 9 + I 9 + I 9 + I 9 + I 9 + I 9 + I 9 + I 9 + I 9 + I 9 + I 9 + I 9 + I 9 + I 9 + I 9 + "
                          "I 9 + I 9 + I 9 + I 9 + I 9 + 203 more letters = 1999, 1 + 9 + 9 + 9 = 28, 2 + 8 = 10, "
                          "1 + 0 = 1.");
    // 55 R's at 9 each give 495, and d adds 4, for 499. Of the 56 letters, 36 go unshown.
    QTest::newRow("22 from a later step: 499")
        << QString(55, QLatin1Char('R')) + QStringLiteral("d")
        << QStringLiteral("R 9 + R 9 + R 9 + R 9 + R 9 + R 9 + R 9 + R 9 + R 9 + R 9 + R 9 + R 9 + R 9 + R 9 + R 9 + "
                          "R 9 + R 9 + R 9 + R 9 + R 9 + 36 more letters = 499, 4 + 9 + 9 = 22, kept as a master "
                          "number.");
    // With exactly one letter past the 20 shown, the word is the singular "letter".
    QTest::newRow("one letter more than shown") << QString(21, QLatin1Char('A'))
        << QStringLiteral("A 1 + A 1 + A 1 + A 1 + A 1 + A 1 + A 1 + A 1 + A 1 + A 1 + A 1 + A 1 + A 1 + A 1 + A 1 + "
                          "A 1 + A 1 + A 1 + A 1 + A 1 + 1 more letter = 21, 2 + 1 = 3.");
    // Each uncounted character is named once, in the order it first appears, and blank, comma, tab
    // and line break are spelled out as words. Lowercase letters are counted as capitals.
    QTest::newRow("characters that count nothing, each named once")
        << QStringLiteral("Zo\u00eb 2, Zo\u00eb\t-2\n")
        << QStringLiteral("Z 8 + O 6 + Z 8 + O 6 = 28, 2 + 8 = 10, 1 + 0 = 1.\n"
                          "Not counted: \u00eb, blank, 2, comma, tab, -, line break");
    // Characters that cannot be seen are written as U+ with four hex digits.
    QTest::newRow("invisible characters by code point")
        << QStringLiteral("Bo\u00a0\u0301\u200b\x01")
        << QStringLiteral("B 2 + O 6 = 8.\nNot counted: U+00A0, U+0301, U+200B, U+0001");
    QTest::newRow("byte order marks anywhere")
        << QStringLiteral("\ufeffRe\ufeffx\ufeff") << QStringLiteral("R 9 + E 5 + X 6 = 20, 2 + 0 = 2.\nNot counted: U+FEFF");
    QTest::newRow("no letter: a plain sentence")
        << "123" << "No letter from A to Z counts, so the number is 0.\nNot counted: 1, 2, 3";
    // An empty name gets no second line, because there is nothing to list as not counted.
    QTest::newRow("empty") << "" << "No letter from A to Z counts, so the number is 0.";
    // There are 14 different uncounted characters here: 12 are named and the other 2 are summed
    // up.
    QTest::newRow("more different characters than are named")
        << QStringLiteral("A0123456789.-!?")
        << QStringLiteral("A 1 = 1.\nNot counted: 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, ., -, and 2 more");
}

void tst_WorkingText::describes()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(WorkingText::ForName(utf8(name)), expected);
}

void tst_WorkingText::longNamesStayShort_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("endsWith");

    // 3,640 letters I reach 32,760; the next I's would pass 32,767 and are
    // left out, while the A's after them still fit, up to 32,767.
    QTest::newRow("past the letter total's limit")
        << QString(3700, QLatin1Char('I')) + QString(10, QLatin1Char('A'))
        << "+ 3627 more letters = 32767, 3 + 2 + 7 + 6 + 7 = 25, 2 + 5 = 7.\n"
           "Left out at the 32,767 limit: 63 letters.";
    // z is worth 8, so 4095 z's reach 32,760. Adding a further 8 would pass 32,767, which leaves
    // the other 100000 - 4095 = 95905 out.
    QTest::newRow("a hundred thousand letters")
        << QString(100000, QLatin1Char('z')) << "Left out at the 32,767 limit: 95905 letters.";
    QString manyCharacters;
    // These are the 1024 code points from U+0400 to U+07FF, none of them A to Z. 12 are named,
    // leaving 1012.
    for (char16_t c = 0x0400; c < 0x0800; ++c)
        manyCharacters.append(QChar(c));
    QTest::newRow("a thousand different uncounted characters")
        << QStringLiteral("Rex") + manyCharacters << ", and 1012 more";
}

// However long the name, the text stays a few short lines.
void tst_WorkingText::longNamesStayShort()
{
    QFETCH(QString, name);
    QFETCH(QString, endsWith);

    const QString text = WorkingText::ForName(utf8(name));
    QVERIFY2(text.endsWith(endsWith), qPrintable(text));
    const QStringList lines = text.split(QLatin1Char('\n'));
    // At most three lines: the working, what is not counted, and what is left out.
    QVERIFY(lines.size() <= 3);
    for (const QString& line : lines)
        QVERIFY2(line.size() <= 220, qPrintable(line));
}

// Over many names of every kind the text's arithmetic adds up and its
// first line ends with the number GetNameNumber gives for the same name.
void tst_WorkingText::arithmeticAddsUpAndEndsWithTheNameNumber()
{
    // Captures the final number and the optional master phrase, anchored at the end of the first
    // line.
    static const QRegularExpression ending(QStringLiteral("(\\d+)(, kept as a master number)?\\.$"));
    // A reduction step: single digits joined by " + ", then " = " and their sum.
    static const QRegularExpression step(QStringLiteral("^((?:\\d \\+ )*\\d) = (\\d+)$"));
    static const QRegularExpression term(QStringLiteral("^([A-Z]) (\\d)$"));
    const QString pool = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ  -'.09\u00e9\u00eb\u00df\u4e2d");

    // A fixed seed draws the same names on every run, so a failure can be repeated.
    QRandomGenerator random(20240611);
    QSet<int> numbersSeen;
    for (int round = 0; round < 4000; ++round) {
        // Mostly pet-sized names, some long enough for 22.
        const int length = round % 10 == 0 ? int(random.bounded(50, 400)) : int(random.bounded(0, 30));
        QString name;
        for (int i = 0; i < length; ++i)
            name.append(pool.at(random.bounded(int(pool.size()))));
        const std::string bytes = utf8(name);
        const int number = modPetNumerology::GetNameNumber(bytes);
        numbersSeen.insert(number);

        const QString text = WorkingText::ForName(bytes);
        const QString first = text.section(QLatin1Char('\n'), 0, 0);
        const QRegularExpressionMatch end = ending.match(first);
        QVERIFY2(end.hasMatch(), qPrintable(name + QStringLiteral(": ") + first));
        QVERIFY2(end.captured(1).toInt() == number, qPrintable(name + QStringLiteral(": ") + first));
        // The master phrase appears exactly when the number is 11 or 22.
        QCOMPARE(!end.captured(2).isEmpty(), number == 11 || number == 22);
        // A name with no counted letter gets the sentence about 0, which holds no arithmetic to
        // check.
        if (number == 0)
            continue;

        // "L v + ... = total, d + d = sum, ...": each part adds up.
        QString body = first;
        // Cuts off everything after the final number. For "..., 1 + 1 = 2." captured(0) is "2."
        // and captured(1) is "2", so one character goes.
        body.chop(end.captured(0).size() - end.captured(1).size());
        // The letter terms are joined by " + ", so splitting on ", " gives the letter sum first
        // and then one part for each reduction step.
        QStringList parts = body.split(QStringLiteral(", "));
        const QStringList sum = parts.takeFirst().split(QStringLiteral(" = "));
        QCOMPARE(sum.size(), 2);
        int total = 0;
        bool elided = false;
        for (const QString& item : sum.at(0).split(QStringLiteral(" + "))) {
            const QRegularExpressionMatch letter = term.match(item);
            if (!letter.hasMatch()) {
                // The only item that is not "L v" is the count of letters not written out.
                QVERIFY2(item.endsWith(QLatin1String("more letters")) || item.endsWith(QLatin1String("more letter")),
                         qPrintable(item));
                elided = true;
                continue;
            }
            const std::string one(1, char(letter.captured(1).at(0).toLatin1()));
            QCOMPARE(letter.captured(2).toInt(), modPetNumerology::LetterValue(one.front()));
            total += letter.captured(2).toInt();
        }
        int current = sum.at(1).toInt();
        // The stated total must equal the engine's total, which stops at 32,767.
        QCOMPARE(current, int(modPetNumerology::GetLetterTotal(bytes)));
        // When letters are not written out, the visible terms add up to less than the total, so
        // their sum is only compared when every letter is shown.
        if (!elided)
            QCOMPARE(total, current);
        for (const QString& part : parts) {
            const QRegularExpressionMatch reduction = step.match(part);
            QVERIFY2(reduction.hasMatch(), qPrintable(part));
            int digits = 0;
            for (const QString& digit : reduction.captured(1).split(QStringLiteral(" + ")))
                digits += digit.toInt();
            // A step's digits, read together, must spell the value before it: "1 + 9 + 9 + 9"
            // belongs after 1999.
            QCOMPARE(reduction.captured(1).remove(QStringLiteral(" + ")), QString::number(current));
            QCOMPARE(reduction.captured(2).toInt(), digits);
            current = digits;
        }
        // The last step's result must be the name number itself.
        QCOMPARE(current, number);
    }
    // The names reached every kind of ending.
    for (int number : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 22})
        QVERIFY2(numbersSeen.contains(number), qPrintable(QString::number(number)));
}

// A tooltip shows rich text when its text looks like markup; whatever the
// name holds, the working must show as written.
void tst_WorkingText::neverReadsAsMarkup()
{
    for (const QString& name : {QStringLiteral("<b>Rex</b>"), QStringLiteral("<\u00e9>"),
                                QStringLiteral("&amp;<br>"), QStringLiteral("<!-- x -->")}) {
        const QString text = WorkingText::ForName(utf8(name));
        // Tags, entities and a comment in the name must not make the text look like rich text.
        QVERIFY2(!Qt::mightBeRichText(text), qPrintable(text));
    }
}

RURUDEZ_TEST_MAIN(tst_WorkingText)
#include "tst_WorkingText.moc"
