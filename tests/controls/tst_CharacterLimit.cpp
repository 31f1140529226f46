// SPDX-License-Identifier: MIT
// A box that cuts long text counts characters as a person does, and never
// cuts one of them in two.
#include "TestMain.h"
#include "controls/CharacterLimit.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QtTest>

// Count and Left are checked on text with emoji and lone surrogate halves, and CutBeyond on a real
// QLineEdit fed by the clipboard, so a cut can be seen to land between characters.
class tst_CharacterLimit : public QObject {
    Q_OBJECT

private slots:
    void counts_data();
    void counts();
    void cutsBetweenCharacters_data();
    void cutsBetweenCharacters();
};

void tst_CharacterLimit::counts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("characters");

    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("letters") << "Rex" << 3;
    // "a", the dog emoji and "b" are four UTF-16 units, but only three characters, because the
    // emoji's two halves count once.
    QTest::newRow("emoji between letters") << QStringLiteral("a\U0001F415b") << 3;
    // Halves without their partner, as a broken paste may hold them.
    QTest::newRow("first half at the end") << QStringLiteral("a") + QChar(0xD83D) << 2;
    QTest::newRow("second half alone") << QString(QChar(0xDC15)) + QStringLiteral("a") << 2;
    // A second half before a first half does not form a pair, so each half counts alone and the
    // total is 2.
    QTest::newRow("halves the wrong way round") << QString(QChar(0xDC15)) + QChar(0xD83D) << 2;
}

void tst_CharacterLimit::counts()
{
    QFETCH(QString, text);
    QFETCH(int, characters);
    QCOMPARE(CharacterLimit::Count(text), qsizetype(characters));
    // Left, asked for as many characters as Count gives, must return the text unchanged, lone
    // halves at either end included.
    QCOMPARE(CharacterLimit::Left(text, characters), text);
}

void tst_CharacterLimit::cutsBetweenCharacters_data()
{
    QTest::addColumn<QString>("unit"); // the character pasted
    QTest::addColumn<int>("pasted");
    QTest::addColumn<int>("kept");

    const QString dog = QStringLiteral("\U0001F415");
    const int limit = int(CharacterLimit::kLongestText);
    QTest::newRow("letters past the limit") << "a" << 40000 << limit;
    // 20,000 emoji fill 40,000 UTF-16 units, yet this row keeps all of them, because the limit
    // counts characters, not units.
    QTest::newRow("20,000 emoji: within the limit") << dog << 20000 << 20000;
    QTest::newRow("emoji past the limit") << dog << 40000 << limit;
    // At exactly the limit nothing is cut.
    QTest::newRow("emoji up to the limit") << dog << limit << limit;
}

void tst_CharacterLimit::cutsBetweenCharacters()
{
    QFETCH(QString, unit);
    QFETCH(int, pasted);
    QFETCH(int, kept);

    QLineEdit box;
    CharacterLimit::CutBeyond(&box);
    // The text comes in through the clipboard and paste(), so the limit has to act on pasted text,
    // not only on typed keys.
    QApplication::clipboard()->setText(unit.repeated(pasted));
    box.paste();

    // Comparing with whole repetitions shows that no half of an emoji is left at the end.
    QCOMPARE(box.text(), unit.repeated(kept));
    QCOMPARE(CharacterLimit::Count(box.text()), qsizetype(kept));
}

RURUDEZ_TEST_MAIN(tst_CharacterLimit)
#include "tst_CharacterLimit.moc"
