// SPDX-License-Identifier: MIT
// The exit window's refer-a-friend boxes: the placeholder each opens on and
// gives back when left empty, and the filter that keeps blanks out of the
// e-mail boxes.
#include "NagScreenFixture.h"
#include "TestMain.h"

#include <QApplication>
#include <QClipboard>
#include <QtTest>

using namespace NagScreenFixture;

// Each test builds its own Fixture, so no window, focus or message state carries from one data row
// to the next.
class tst_frmNagScreen2Boxes : public QObject {
    Q_OBJECT

private slots:
    void boxesOpenOnTheirPlaceholders_data();
    void boxesOpenOnTheirPlaceholders();
    void placeholders_data();
    void placeholders();
    void focusLeavingTheWindowIsNotLeavingTheBox();
    void blankFilter_data();
    void blankFilter();
    void longPasteKeepsWholeCharacters_data();
    void longPasteKeepsWholeCharacters();
};

void tst_frmNagScreen2Boxes::boxesOpenOnTheirPlaceholders_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("text");
    // The box's name, the field's placeholder words and the opening text match for every box but
    // the message box.
    QTest::newRow("txtName") << "txtName" << int(Field::Name) << "Your Name" << "Your Name";
    QTest::newRow("txtEmail") << "txtEmail" << int(Field::Email) << "Your Email Address" << "Your Email Address";
    QTest::newRow("txtFriendName") << "txtFriendName" << int(Field::FriendName) << "Friend's Name" << "Friend's Name";
    QTest::newRow("txtFriendEmail") << "txtFriendEmail" << int(Field::FriendEmail) << "Friend's Email Address"
                                    << "Friend's Email Address";
    // The message box opens on its placeholder and a line break.
    QTest::newRow("txtMessage") << "txtMessage" << int(Field::Message) << "Your Message" << "Your Message\n";
}

// The words that name each field: the box's text as the window opens and
// its accessible name.
void tst_frmNagScreen2Boxes::boxesOpenOnTheirPlaceholders()
{
    QFETCH(QString, box);
    QFETCH(int, field);
    QFETCH(QString, words);
    QFETCH(QString, text);

    Fixture f;
    // This checks the placeholder words against the fixed strings before any widget is read, so a
    // changed placeholder fails here first.
    QCOMPARE(ph(Field(field)), words);
    QWidget* target = f.box(box);
    QVERIFY(target);
    QCOMPARE(textOf(target), text);
    QCOMPARE(target->accessibleName(), words);
}

void tst_frmNagScreen2Boxes::placeholders_data()
{
    QTest::addColumn<QString>("box");
    // The two "after" columns hold the text once the box has focus and again once focus has moved
    // on within the window.
    QTest::addColumn<QString>("initial"); // empty: as the window opened it
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("afterEntering");
    QTest::addColumn<QString>("afterLeaving");

    QTest::newRow("txtName: left empty") << "txtName" << "" << "" << "" << ph(Field::Name);
    QTest::newRow("txtName: blanks only") << "txtName" << "" << "   " << "" << ph(Field::Name);
    QTest::newRow("txtName: text kept") << "txtName" << "" << "Rex" << "" << "Rex";
    // Blanks around the exact placeholder still count as the placeholder, so entering the box
    // clears it.
    QTest::newRow("txtName: placeholder within blanks")
        << "txtName" << "  Your Name " << "" << "" << ph(Field::Name);
    // Only an exact, case-sensitive match counts as the placeholder: "your name" survives both
    // entering and leaving.
    QTest::newRow("txtName: placeholder in other case is text")
        << "txtName" << "your name" << "" << "your name" << "your name";
    // A tab is not one of the blanks trimmed here, so "\tYour Name" is treated as typed text.
    QTest::newRow("txtName: tab before the placeholder is text")
        << "txtName" << "\tYour Name" << "" << "\tYour Name" << "\tYour Name";
    QTest::newRow("txtEmail") << "txtEmail" << "" << "" << "" << ph(Field::Email);
    QTest::newRow("txtFriendName") << "txtFriendName" << "" << "" << "" << ph(Field::FriendName);
    QTest::newRow("txtFriendEmail: text kept") << "txtFriendEmail" << "" << "b@y.org" << "" << "b@y.org";
    // With its trailing line break the message text differs from the bare placeholder, so entering
    // leaves it as is.
    QTest::newRow("txtMessage: its line break keeps it")
        << "txtMessage" << "" << "" << ph(Field::Message) + "\n" << ph(Field::Message) + "\n";
    QTest::newRow("txtMessage: at the bare placeholder")
        << "txtMessage" << ph(Field::Message) << "" << "" << ph(Field::Message);
    // Entering keeps three spaces because they differ from the placeholder, yet leaving treats
    // blanks only as empty and restores the placeholder.
    QTest::newRow("txtMessage: blanks only") << "txtMessage" << "   " << "" << "   " << ph(Field::Message);
}

void tst_frmNagScreen2Boxes::placeholders()
{
    QFETCH(QString, box);
    QFETCH(QString, initial);
    QFETCH(QString, typed);
    QFETCH(QString, afterEntering);
    QFETCH(QString, afterLeaving);

    Fixture f;
    QVERIFY(f.showActive());
    QWidget* target = f.box(box);
    QVERIFY(target);
    // The message box is a QPlainTextEdit and the others are QLineEdits, so the initial text is
    // set through whichever type the cast finds.
    if (!initial.isEmpty()) {
        if (auto* edit = qobject_cast<QPlainTextEdit*>(target))
            edit->setPlainText(initial);
        else
            qobject_cast<QLineEdit*>(target)->setText(initial);
    }

    f.enter(target);
    QCOMPARE(QApplication::focusWidget(), target);
    QCOMPARE(textOf(target), afterEntering);

    QTest::keyClicks(target, typed);
    f.leave();
    QVERIFY(!target->hasFocus());
    QCOMPARE(textOf(target), afterLeaving);
    // Restoring or clearing a placeholder must never raise a message box.
    QVERIFY(f.platform.messages.isEmpty());
}

void tst_frmNagScreen2Boxes::focusLeavingTheWindowIsNotLeavingTheBox()
{
    Fixture f;
    QVERIFY(f.showActive());
    f.enter(f.form->txtName);
    // Entering the name box clears its placeholder, so an empty string shows that the box counts
    // as entered.
    QCOMPARE(f.form->txtName->text(), QString());

    // Another window (a message box, another program) takes the focus for
    // a while, and gives it back.
    QWidget other;
    auto* otherBox = new QLineEdit(&other);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QCOMPARE(QApplication::focusWidget(), otherBox);
    // Losing focus to another window must not count as leaving the box, so the placeholder is not
    // put back while the box is away.
    QCOMPARE(f.form->txtName->text(), QString());

    QVERIFY(f.showActive());
    QCOMPARE(QApplication::focusWidget(), f.form->txtName);
    // The exact placeholder words are typed here, so afterwards the box holds text that only looks
    // like the placeholder.
    QTest::keyClicks(f.form->txtName, ph(Field::Name));

    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(f.showActive());
    // A second round trip through the other window leaves those typed words untouched.
    QCOMPARE(f.form->txtName->text(), ph(Field::Name));

    // Moving on within the window is leaving the box.
    f.leave();
    // The box is cleared while it does not have focus, so the following enter and leave cycle
    // starts from an empty box and must restore the placeholder.
    f.form->txtName->clear();
    f.enter(f.form->txtName);
    f.leave();
    QCOMPARE(f.form->txtName->text(), ph(Field::Name));
}

void tst_frmNagScreen2Boxes::blankFilter_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("messages");

    // "ann @x. org" holds two spaces, and each one typed into an e-mail box is dropped and raises
    // its own message, giving two messages.
    QTest::newRow("txtEmail") << "txtEmail" << "ann@x.org" << 2;
    QTest::newRow("txtFriendEmail") << "txtFriendEmail" << "ann@x.org" << 2;
    // The name boxes have no filter, so both spaces stay and no message appears.
    QTest::newRow("txtName") << "txtName" << "ann @x. org" << 0;
    QTest::newRow("txtFriendName") << "txtFriendName" << "ann @x. org" << 0;
}

void tst_frmNagScreen2Boxes::blankFilter()
{
    QFETCH(QString, box);
    QFETCH(QString, expected);
    QFETCH(int, messages);

    Fixture f;
    QVERIFY(f.showActive());
    auto* target = qobject_cast<QLineEdit*>(f.box(box));
    QVERIFY(target);
    f.enter(target);
    QCOMPARE(target->text(), QString());

    QTest::keyClicks(target, QStringLiteral("ann @x. org"));
    QCOMPARE(target->text(), expected);
    QCOMPARE(f.platform.messages.size(), messages);
    for (const FakePlatform::Message& message : f.platform.messages) {
        QCOMPARE(message.text, QStringLiteral("Email Address Cannot Contain Space"));
        QCOMPARE(message.icon, Platform::MessageIcon::Critical);
        QCOMPARE(message.buttons, Platform::MessageButtons::Ok);
        // Each warning is parented to the form itself, not to the box.
        QCOMPARE(message.parent, f.form.get());
    }
    // Focus must come back to the box after the warnings, so typing can go on.
    QCOMPARE(QApplication::focusWidget(), target);
}

void tst_frmNagScreen2Boxes::longPasteKeepsWholeCharacters_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("pasted"); // emoji, two UTF-16 units each
    QTest::addColumn<int>("kept");

    // The message box is left out because the test needs a QLineEdit.
    for (const char* box : {"txtName", "txtEmail", "txtFriendEmail", "txtFriendName"}) {
        QTest::addRow("%s: 20,000 emoji", box) << box << 20000 << 20000;
        // Here 40,000 emoji are 80,000 UTF-16 units, and keeping 32,767 emoji means 65,534 units,
        // so no surrogate pair is split.
        QTest::addRow("%s: 40,000 emoji", box) << box << 40000 << 32767;
    }
}

// A box takes 32,767 characters, an emoji counting as one, and cuts a
// longer paste between two of them.
void tst_frmNagScreen2Boxes::longPasteKeepsWholeCharacters()
{
    QFETCH(QString, box);
    QFETCH(int, pasted);
    QFETCH(int, kept);

    Fixture f;
    QVERIFY(f.showActive());
    auto* target = qobject_cast<QLineEdit*>(f.box(box));
    QVERIFY(target);
    f.enter(target);
    const QString dog = QStringLiteral("\U0001F415");
    // The paste goes through the system clipboard, so this test changes what the clipboard holds
    // for the rest of the run.
    QApplication::clipboard()->setText(dog.repeated(pasted));
    target->paste();
    // Comparing against a whole number of repeats shows that no half character was left at the
    // cut.
    QCOMPARE(target->text(), dog.repeated(kept));
}

RURUDEZ_TEST_MAIN(tst_frmNagScreen2Boxes)
#include "tst_frmNagScreen2Boxes.moc"
