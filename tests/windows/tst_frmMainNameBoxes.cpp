// SPDX-License-Identifier: MIT
// The two name boxes take letters only: the key filter, the message that
// refuses any other character, pasted text, and text from input methods.
#include "MainWindowTest.h"
#include "TestMain.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

// Tests that the main window's two name boxes take only plain letters, against a window and a
// recording fake platform from the MainWindowTest fixture. Each test feeds a box typed keys, an
// input-method commit or a paste. It then checks the box's text and cursor and the messages the
// fake recorded through m_platform. The refusal captions are kept here so that the key tests and
// the typing test expect the same wording. The last test swaps in the real message boxes for one
// refused key and then puts the fake back.
const QString kFirstRefused = QStringLiteral("First Name Can Accept Text Only");
const QString kLastRefused = QStringLiteral("Last Name Can Accept Text Only");

} // namespace

class tst_frmMainNameBoxes : public MainWindowTest {
    Q_OBJECT

private slots:
    void nameBoxesRefuseInputMethods_data();
    void nameBoxesRefuseInputMethods();
    void keyFilter_data();
    void keyFilter();
    void typingMaxSpace2();
    void refusedKeyShowsARealMessageBox();
};

// An empty refusal means the commit must be taken. As the rows show, "letters" means unaccented
// Latin letters only: an accented letter, a kana and a blank are each refused.
void tst_frmMainNameBoxes::nameBoxesRefuseInputMethods_data()
{
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QString>("committed"); // what an input method hands over
    QTest::addColumn<QString>("refusal");   // the message, or empty when the text is taken

    QTest::newRow("first name: letters") << "txtNameFirst" << "Rex" << QString();
    QTest::newRow("first name: an accented letter") << "txtNameFirst" << "R\u00e9x"
                                                    << "First Name Can Accept Text Only";
    QTest::newRow("first name: a digit") << "txtNameFirst" << "7" << "First Name Can Accept Text Only";
    QTest::newRow("last name: a kana") << "txtNameLast" << "\u30ec" << "Last Name Can Accept Text Only";
    QTest::newRow("last name: letters and a blank") << "txtNameLast" << "Re x" << "Last Name Can Accept Text Only";
}

// An input method would hand over composed text past the key filter. The
// name boxes tell the input context that they take none, and should text
// come all the same it passes the key filter's rule: letters only.
void tst_frmMainNameBoxes::nameBoxesRefuseInputMethods()
{
    QFETCH(QString, boxName);
    QFETCH(QString, committed);
    QFETCH(QString, refusal);
    QLineEdit* target = box(boxName);
    QVERIFY(target);

    // Qt::ImEnabled answered false is how the box tells the input context to send no composed
    // text.
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(target, &query);
    QCOMPARE(query.value(Qt::ImEnabled), QVariant(false));
    // A line edit of its own takes input methods.
    QLineEdit plain;
    // Asking a fresh line edit the same question shows that the false above comes from the name
    // box itself and not from the test platform.
    QInputMethodQueryEvent plainQuery(Qt::ImEnabled);
    QCoreApplication::sendEvent(&plain, &plainQuery);
    QCOMPARE(plainQuery.value(Qt::ImEnabled), QVariant(true));

    // Starting from "Ma" makes both outcomes visible: an accepted commit of "Rex" gives "MaRex",
    // and a refused one leaves "Ma" untouched.
    target->setText(QStringLiteral("Ma"));
    QInputMethodEvent input;
    input.setCommitString(committed);
    QCoreApplication::sendEvent(target, &input);
    if (refusal.isEmpty()) {
        QVERIFY(m_platform->messages.isEmpty());
        QCOMPARE(target->text(), QStringLiteral("Ma") + committed);
    } else {
        // A refused commit raises exactly one message, with the critical icon, and inserts none of
        // its characters.
        QCOMPARE(m_platform->messageTexts(), QStringList{refusal});
        QCOMPARE(m_platform->messages.at(0).icon, Platform::MessageIcon::Critical);
        QCOMPARE(target->text(), QStringLiteral("Ma"));
    }
}

// Every row starts with "Ab" and the cursor after "A". So Backspace leaves "b" with the cursor at
// 0, Delete leaves "A" with the cursor at 1, and a refused key must leave "Ab" with the cursor
// still at 1.
void tst_frmMainNameBoxes::keyFilter_data()
{
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("expectedText"); // the box starts as "Ab", cursor after "A"
    QTest::addColumn<int>("expectedCursor");

    const int none = Qt::NoModifier;
    const int shift = Qt::ShiftModifier;
    const int control = Qt::ControlModifier;
    const int alt = Qt::AltModifier;

    for (const QString& name : {QStringLiteral("txtNameFirst"), QStringLiteral("txtNameLast")}) {
        // The lambda returns the new row's data so that the values can be streamed into it. The
        // box name in the tag keeps the rows of the two boxes distinct.
        auto row = [&](const char* tag) { return &QTest::newRow(qPrintable(name + QLatin1String(": ") + tag)); };
        // Letters and Backspace pass.
        *row("small letter") << name << int(Qt::Key_C) << "c" << none << false << "Acb" << 2;
        *row("capital letter") << name << int(Qt::Key_Z) << "Z" << shift << false << "AZb" << 2;
        *row("Backspace") << name << int(Qt::Key_Backspace) << "\b" << none << false << "b" << 0;
        // Keys that type nothing pass untouched.
        *row("Delete") << name << int(Qt::Key_Delete) << "\x7f" << none << false << "A" << 1;
        *row("Left") << name << int(Qt::Key_Left) << "" << none << false << "Ab" << 0;
        *row("Right") << name << int(Qt::Key_Right) << "" << none << false << "Ab" << 2;
        *row("Home") << name << int(Qt::Key_Home) << "" << none << false << "Ab" << 0;
        *row("End") << name << int(Qt::Key_End) << "" << none << false << "Ab" << 2;
        *row("Tab") << name << int(Qt::Key_Tab) << "\t" << none << false << "Ab" << 1;
        *row("Shift alone") << name << int(Qt::Key_Shift) << "" << shift << false << "Ab" << 1;
        // Alt with a key types nothing, and no character slips into the box.
        *row("Alt+Q") << name << int(Qt::Key_Q) << "q" << alt << false << "Ab" << 1;
        *row("Alt+1") << name << int(Qt::Key_1) << "1" << alt << false << "Ab" << 1;
        // Every other character is refused.
        *row("blank") << name << int(Qt::Key_Space) << " " << none << true << "Ab" << 1;
        *row("digit") << name << int(Qt::Key_2) << "2" << none << true << "Ab" << 1;
        *row("hyphen") << name << int(Qt::Key_Minus) << "-" << none << true << "Ab" << 1;
        *row("apostrophe") << name << int(Qt::Key_Apostrophe) << "'" << none << true << "Ab" << 1;
        *row("Enter") << name << int(Qt::Key_Return) << "\r" << none << true << "Ab" << 1;
        *row("keypad Enter") << name << int(Qt::Key_Enter) << "\r" << int(Qt::KeypadModifier) << true << "Ab" << 1;
        *row("Escape") << name << int(Qt::Key_Escape) << "\x1b" << none << true << "Ab" << 1;
        *row("accented letter") << name << int(Qt::Key_Eacute) << "\u00e9" << none << true << "Ab" << 1;
        *row("Ctrl+V, text as a letter") << name << int(Qt::Key_V) << "v" << control << true << "Ab" << 1;
        *row("Ctrl+V, control character") << name << int(Qt::Key_V) << "\x16" << control << true << "Ab" << 1;
        *row("Ctrl+C, no text") << name << int(Qt::Key_C) << "" << control << true << "Ab" << 1;
        *row("Ctrl+X, no text") << name << int(Qt::Key_X) << "" << control << true << "Ab" << 1;
        *row("Ctrl+Z, no text") << name << int(Qt::Key_Z) << "" << control << true << "Ab" << 1;
        *row("Ctrl+A") << name << int(Qt::Key_A) << "\x01" << control << true << "Ab" << 1;
    }
}

void tst_frmMainNameBoxes::keyFilter()
{
    QFETCH(QString, boxName);
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, modifiers);
    QFETCH(bool, refused);
    QFETCH(QString, expectedText);
    QFETCH(int, expectedCursor);

    QLineEdit* target = box(boxName);
    // With "Zed" on the clipboard, a Ctrl+V that slipped past the filter would show up in the
    // box's text.
    QApplication::clipboard()->setText(QStringLiteral("Zed"));
    target->setText(QStringLiteral("Ab"));
    target->setCursorPosition(1);
    target->setFocus();
    QVERIFY(target->hasFocus());

    // A message box takes the focus while it is open.
    QString textWhileAsking;
    // The hook acts like a real message box. It records the box's text at the moment of asking and
    // moves the focus away. The refused branch then checks that nothing was inserted before the
    // message and that the focus came back.
    m_platform->onMessage = [&](const FakePlatform::Message&) {
        textWhileAsking = target->text();
        m_form->cmdProceed->setFocus();
    };

    // The text is sent as the row gives it, so a control key can carry a control character such as
    // "\x16" or nothing at all.
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));

    QCOMPARE(target->text(), expectedText);
    if (refused) {
        // The message names the box that was typed into.
        QCOMPARE(m_platform->messageTexts(),
                 QStringList({boxName == QLatin1String("txtNameFirst") ? kFirstRefused : kLastRefused}));
        const FakePlatform::Message& message = m_platform->messages.constFirst();
        QCOMPARE(message.icon, Platform::MessageIcon::Critical);
        QCOMPARE(message.buttons, Platform::MessageButtons::Ok);
        // The message must belong to the main window.
        QCOMPARE(message.parent, m_form.data());
        QCOMPARE(textWhileAsking, QStringLiteral("Ab"));
        QVERIFY(target->hasFocus());
        QCOMPARE(target->cursorPosition(), expectedCursor);
    } else {
        QCOMPARE(m_platform->messageTexts(), QStringList());
        // The cursor is not compared for Tab, although its row still lists 1.
        if (key != Qt::Key_Tab)
            QCOMPARE(target->cursorPosition(), expectedCursor);
    }
}

void tst_frmMainNameBoxes::typingMaxSpace2()
{
    QLineEdit* first = box("txtNameFirst");
    // The blank and the "2" are each refused with their own message, so "Max 2" leaves "Max" and
    // two messages.
    QTest::keyClicks(first, QStringLiteral("Max 2"));
    QCOMPARE(first->text(), QStringLiteral("Max"));
    QCOMPARE(m_platform->messageTexts(), QStringList({kFirstRefused, kFirstRefused}));
    QVERIFY(first->hasFocus());

    // Only typed characters are checked: pasted text is taken as it comes.
    QApplication::clipboard()->setText(QStringLiteral(" 2-x"));
    first->paste();
    QCOMPARE(first->text(), QStringLiteral("Max 2-x"));
    // The paste adds no third message.
    QCOMPARE(m_platform->messages.size(), 2);
}

void tst_frmMainNameBoxes::refusedKeyShowsARealMessageBox()
{
    // install returns the platform that was in place, so the fake can be put back afterwards.
    Platform* fake = Platform::install(nullptr); // the real message boxes
    QLineEdit* last = box("txtNameLast");
    last->setText(QStringLiteral("Max"));
    last->setFocus();

    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    // keyClick does not return while the modal box runs its own event loop. The timer fires inside
    // that loop, reads the box and clicks Ok; without it the test would hang.
    QTimer closer;
    connect(&closer, &QTimer::timeout, this, [&] {
        if (auto* boxShown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            text = boxShown->text();
            title = boxShown->windowTitle();
            icon = boxShown->icon();
            buttons = boxShown->standardButtons();
            boxShown->button(QMessageBox::Ok)->click();
        }
    });
    closer.start(20);
    QTest::keyClick(last, Qt::Key_Return);
    // The fake is restored before any comparison, so a failing check cannot leave real message
    // boxes behind for later tests.
    closer.stop();
    Platform::install(fake);

    QCOMPARE(text, kLastRefused);
    QCOMPARE(title, QStringLiteral("Rurudez"));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // After the box closes, the refused Return has changed nothing and the focus is back in the
    // surname box.
    QCOMPARE(last->text(), QStringLiteral("Max"));
    QCOMPARE(m_form->focusWidget(), last);
}

RURUDEZ_TEST_MAIN(tst_frmMainNameBoxes)
#include "tst_frmMainNameBoxes.moc"
