// SPDX-License-Identifier: MIT
// Which character a key press types, as the name boxes' key filter sees it:
// key, modifiers and the text the window system attaches, to a code.
#include "controls/TypedCharacter.h"
#include "TestMain.h"

#include <QKeyEvent>
#include <QtTest>

using TypedCharacter::kSwallowedKey;
using TypedCharacter::kTypesNothing;

// TypedCharacter::Of is checked on single key press events built by hand, and IsNameCharacter on
// the codes Of can return, kTypesNothing and kSwallowedKey among them.
class tst_TypedCharacter : public QObject {
    Q_OBJECT

private slots:
    void of_data();
    void of();
    void isNameCharacter_data();
    void isNameCharacter();
};

void tst_TypedCharacter::of_data()
{
    // Key, modifiers and code are stored as int so that Qt::Key values, modifier flags and the two
    // constants share one column type; the test turns them back into types when it builds the
    // event.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");

    const int none = Qt::NoModifier;
    const int shift = Qt::ShiftModifier;
    const int control = Qt::ControlModifier;
    const int alt = Qt::AltModifier;

    // Printable keys type their text.
    QTest::newRow("a") << int(Qt::Key_A) << none << "a" << int('a');
    QTest::newRow("Shift+A") << int(Qt::Key_A) << shift << "A" << int('A');
    QTest::newRow("digit") << int(Qt::Key_2) << none << "2" << int('2');
    QTest::newRow("space") << int(Qt::Key_Space) << none << " " << int(' ');
    QTest::newRow("e acute") << int(Qt::Key_Eacute) << none << QString(QChar(0xE9)) << 0xE9;
    // With Ctrl and Alt together and printable text attached, the text decides, not the Control or
    // Alt rules below.
    QTest::newRow("AltGr (Ctrl+Alt) types its text") << int(Qt::Key_Q) << (control | alt) << "@" << int('@');

    // Editing keys, whatever text comes with them.
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << "\b" << 8;
    QTest::newRow("Backspace without text") << int(Qt::Key_Backspace) << none << "" << 8;
    // Ctrl changes what an editing key types: Backspace gives 8 but Ctrl+Backspace 127, and Return
    // gives 13 but Ctrl+Return 10.
    QTest::newRow("Ctrl+Backspace") << int(Qt::Key_Backspace) << control << "" << 127;
    QTest::newRow("Return") << int(Qt::Key_Return) << none << "\r" << 13;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "\r" << 13;
    QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << control << "" << 10;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << none << "\x1b" << 27;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << none << "\t" << kTypesNothing;
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << shift << "" << kTypesNothing;
    // The DEL text that comes with Delete is ignored, so Delete types nothing, unlike
    // Ctrl+Backspace, which gives 127.
    QTest::newRow("Delete with DEL as text") << int(Qt::Key_Delete) << none << "\x7f" << kTypesNothing;
    QTest::newRow("Left arrow") << int(Qt::Key_Left) << none << "" << kTypesNothing;
    QTest::newRow("bare Shift") << int(Qt::Key_Shift) << shift << "" << kTypesNothing;

    // Control combinations type control characters, with or without text.
    QTest::newRow("Ctrl+A") << int(Qt::Key_A) << control << "\x01" << 1;
    // Ctrl with a letter gives the letter's place in the alphabet, from 1 for A to 26 for Z, with
    // or without text and with or without Shift.
    QTest::newRow("Ctrl+A without text") << int(Qt::Key_A) << control << "" << 1;
    QTest::newRow("Ctrl+Shift+Z") << int(Qt::Key_Z) << (control | shift) << "" << 26;
    // The attached "v" is ignored, and the result is the control code 22.
    QTest::newRow("Ctrl+V with text v") << int(Qt::Key_V) << control << "v" << 22;
    QTest::newRow("Ctrl+[") << int(Qt::Key_BracketLeft) << control << "" << 27;
    QTest::newRow("Ctrl+\\") << int(Qt::Key_Backslash) << control << "" << 28;
    QTest::newRow("Ctrl+]") << int(Qt::Key_BracketRight) << control << "" << 29;
    QTest::newRow("Ctrl+^") << int(Qt::Key_AsciiCircum) << control << "" << 30;
    QTest::newRow("Ctrl+_") << int(Qt::Key_Underscore) << control << "" << 31;
    QTest::newRow("Ctrl+1 types nothing") << int(Qt::Key_1) << control << "1" << kTypesNothing;

    // Alt (or Meta) with a key is no character.
    QTest::newRow("Alt+x") << int(Qt::Key_X) << alt << "x" << kSwallowedKey;
    QTest::newRow("Meta+x") << int(Qt::Key_X) << int(Qt::MetaModifier) << "x" << kSwallowedKey;
    QTest::newRow("Alt+Left") << int(Qt::Key_Left) << alt << "" << kTypesNothing;
    QTest::newRow("Alt+Escape is still Escape") << int(Qt::Key_Escape) << alt << "" << 27;
}

void tst_TypedCharacter::of()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(int, code);

    const QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
    QCOMPARE(TypedCharacter::Of(press), code);
}

void tst_TypedCharacter::isNameCharacter_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("taken");

    // Each letter range is covered at its ends and its middle, and addRow names the row after the
    // letter.
    for (char letter : {'A', 'M', 'Z', 'a', 'm', 'z'})
        QTest::addRow("%c", letter) << int(letter) << true;
    QTest::newRow("Backspace") << 8 << true;
    // The neighbours of the letter ranges, and what else a box may see.
    QTest::newRow("@") << int('@') << false;
    QTest::newRow("[") << int('[') << false;
    QTest::newRow("`") << int('`') << false;
    QTest::newRow("{") << int('{') << false;
    QTest::newRow("space") << int(' ') << false;
    QTest::newRow("digit") << int('5') << false;
    QTest::newRow("e acute") << 0xE9 << false;
    QTest::newRow("Enter") << 13 << false;
    QTest::newRow("DEL") << 127 << false;
    // Both constants must be refused, so that a key that types nothing never adds to a name.
    QTest::newRow("types nothing") << kTypesNothing << false;
    QTest::newRow("swallowed") << kSwallowedKey << false;
}

void tst_TypedCharacter::isNameCharacter()
{
    QFETCH(int, code);
    QFETCH(bool, taken);
    QCOMPARE(TypedCharacter::IsNameCharacter(code), taken);
}

RURUDEZ_TEST_MAIN(tst_TypedCharacter)
#include "tst_TypedCharacter.moc"
