// SPDX-License-Identifier: MIT
// A name box holds at most 32,767 characters, an emoji counting as one:
// text that would make it longer is refused whole, however it comes in,
// with one message shown once the call that brought the text has returned
// (apart from a value set whole through Qt's accessibility interface,
// which that interface refuses without a word).
#include "TestMain.h"
#include "FakePlatform.h"
#include "controls/NameBox.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QValidator>
#include <QtTest>

class tst_NameBox : public QObject {
    Q_OBJECT

private slots:
    void limit_data();
    void limit();
    void refusedPasteKeepsTheUndoSteps();
    void validatorOnlyAnswers();
};

namespace {

enum class Way {
    Type,
    PasteKey,
    PasteCommand,
    InputMethod,
    Drop,
    // What assistive technology and automation tools call over the
    // accessibility bus: the value set whole, text inserted at the end, and
    // all of the text replaced (setTextContents).
    AccessibleValue,
    AccessibleInsert,
    AccessibleReplace,
};

const QString kDog = QStringLiteral("\U0001F415");

} // namespace

Q_DECLARE_METATYPE(Way)

void tst_NameBox::limit_data()
{
    QTest::addColumn<int>("before");   // letters in the box beforehand
    QTest::addColumn<int>("selected"); // of those, how many are selected at the end
    QTest::addColumn<Way>("way");
    QTest::addColumn<int>("added");    // characters typed, pasted, committed or dropped
    QTest::addColumn<QString>("unit"); // the character added
    QTest::addColumn<bool>("taken");

    const int limit = NameBox::kLongestName;
    QTest::newRow("typing the last letter") << limit - 1 << 0 << Way::Type << 1 << "a" << true;
    QTest::newRow("typing past the limit") << limit << 0 << Way::Type << 1 << "a" << false;
    QTest::newRow("typing over a selection at the limit") << limit << 1 << Way::Type << 1 << "a" << true;
    QTest::newRow("Shift+Insert up to the limit") << 2 << 0 << Way::PasteKey << limit - 2 << "a" << true;
    QTest::newRow("Shift+Insert one past") << 2 << 0 << Way::PasteKey << limit - 1 << "a" << false;
    QTest::newRow("Shift+Insert over a selection") << 10 << 10 << Way::PasteKey << limit << "a" << true;
    QTest::newRow("Shift+Insert of megabytes") << 2 << 0 << Way::PasteKey << 8 * 1024 * 1024 << "a" << false;
    QTest::newRow("Paste command up to the limit") << 2 << 0 << Way::PasteCommand << limit - 2 << "a" << true;
    QTest::newRow("Paste command one past") << 2 << 0 << Way::PasteCommand << limit - 1 << "a" << false;
    QTest::newRow("input method up to the limit") << 2 << 0 << Way::InputMethod << limit - 2 << "a" << true;
    QTest::newRow("input method one past") << 2 << 0 << Way::InputMethod << limit - 1 << "a" << false;
    QTest::newRow("drop one past") << 2 << 0 << Way::Drop << limit - 1 << "a" << false;
    QTest::newRow("accessible value up to the limit") << 0 << 0 << Way::AccessibleValue << limit << "a" << true;
    QTest::newRow("accessible value one past") << 0 << 0 << Way::AccessibleValue << limit + 1 << "a" << false;
    QTest::newRow("accessible insert one past") << 2 << 0 << Way::AccessibleInsert << limit - 1 << "a" << false;
    QTest::newRow("accessible replace of 40,000") << 2 << 0 << Way::AccessibleReplace << 40000 << "a" << false;
    // An emoji is one character, two UTF-16 units.
    QTest::newRow("emoji pasted up to the limit") << 2 << 0 << Way::PasteCommand << limit - 2 << kDog << true;
    QTest::newRow("emoji pasted one past") << 2 << 0 << Way::PasteCommand << limit - 1 << kDog << false;
    QTest::newRow("emoji by Shift+Insert up to the limit") << 2 << 0 << Way::PasteKey << limit - 2 << kDog << true;
    QTest::newRow("emoji from an input method up to the limit")
        << 2 << 0 << Way::InputMethod << limit - 2 << kDog << true;
    QTest::newRow("emoji set accessibly one past") << 0 << 0 << Way::AccessibleValue << limit + 1 << kDog << false;
}

void tst_NameBox::limit()
{
    QFETCH(int, before);
    QFETCH(int, selected);
    QFETCH(Way, way);
    QFETCH(int, added);
    QFETCH(QString, unit);
    QFETCH(bool, taken);

    FakePlatform platform;
    QWidget window;
    auto* box = new NameBox(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    box->setFocus();

    const QString had(before, QLatin1Char('b'));
    box->setText(had);
    box->setSelection(before - selected, selected);
    const QString text = unit.repeated(added);
    // What the box shows while the message is open.
    QStringList shownWhileOpen;
    platform.onMessage = [&](const FakePlatform::Message&) { shownWhileOpen.append(box->text()); };
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
    QVERIFY(accessible && accessible->editableTextInterface());
    switch (way) {
    case Way::Type:
        QTest::keyClicks(box, text);
        break;
    case Way::PasteKey:
        QApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Way::PasteCommand: // what the context menu's Paste calls
        QApplication::clipboard()->setText(text);
        box->paste();
        break;
    case Way::InputMethod: {
        QInputMethodEvent input;
        input.setCommitString(text);
        QCoreApplication::sendEvent(box, &input);
        break;
    }
    case Way::Drop: {
        QMimeData data;
        data.setText(text);
        const QPoint at = box->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &enter);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &drop);
        break;
    }
    case Way::AccessibleValue:
        accessible->setText(QAccessible::Value, text);
        break;
    case Way::AccessibleInsert:
        accessible->editableTextInterface()->insertText(int(had.size()), text);
        break;
    case Way::AccessibleReplace:
        accessible->editableTextInterface()->replaceText(0, int(had.size()), text);
        break;
    }
    // Nothing is told while the call that brought the text is still going
    // on, and by then the box has what it is to keep.
    QVERIFY(platform.messages.isEmpty());
    QCOMPARE(box->text(), taken ? had.left(before - selected) + text : had);
    QCoreApplication::processEvents();

    // A value set whole through Qt's accessibility interface is refused by
    // that interface itself, on the validator's answer alone, before the box
    // sees any of it; and asking the validator tells nothing (Qt asks it
    // about text that never comes, too). Assistive technology on Linux sets
    // a box's text through its editable text (AccessibleInsert,
    // AccessibleReplace), which the box refuses and tells.
    if (way == Way::AccessibleValue && !taken) {
        QVERIFY(platform.messages.isEmpty());
        QCOMPARE(box->text(), had);
    } else if (taken) {
        QVERIFY(platform.messages.isEmpty());
        QCOMPARE(box->text(), had.left(before - selected) + text);
    } else {
        QCOMPARE(platform.messageTexts(), QStringList{QStringLiteral("A name can be at most 32,767 characters long.")});
        QCOMPARE(platform.messages.at(0).icon, Platform::MessageIcon::Critical);
        QCOMPARE(platform.messages.at(0).buttons, Platform::MessageButtons::Ok);
        QCOMPARE(box->text(), had);
        QCOMPARE(shownWhileOpen, QStringList{had});
        QVERIFY(box->hasFocus());
    }
}

// A refused paste leaves the box as it was, the steps Undo takes back
// included.
void tst_NameBox::refusedPasteKeepsTheUndoSteps()
{
    FakePlatform platform;
    NameBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QTest::keyClicks(&box, QStringLiteral("Rex"));
    QApplication::clipboard()->setText(QString(NameBox::kLongestName, QLatin1Char('a')));
    box.paste();
    QTRY_COMPARE(platform.messages.size(), 1);
    QCOMPARE(box.text(), QStringLiteral("Rex"));
    box.undo();
    QCOMPARE(box.text(), QString());
}

// Qt may ask the box's validator about text that never reaches the box;
// asking shows nothing. Text refused on its way in is still told, once.
void tst_NameBox::validatorOnlyAnswers()
{
    FakePlatform platform;
    NameBox box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QValidator* validator = box.validator();
    QVERIFY(validator);

    QString tooLong(NameBox::kLongestName + 1, QLatin1Char('a'));
    QString full(NameBox::kLongestName, QLatin1Char('a'));
    int position = 0;
    QCOMPARE(validator->validate(tooLong, position), QValidator::Invalid);
    QCOMPARE(validator->validate(full, position), QValidator::Acceptable);
    QCoreApplication::processEvents();
    QVERIFY(platform.messages.isEmpty());
    QCOMPARE(box.text(), QString());

    // The key that would pass the limit, and a paste that would.
    box.setText(full);
    QTest::keyClick(&box, Qt::Key_A);
    QCoreApplication::processEvents();
    QCOMPARE(platform.messageTexts(), QStringList{NameBox::TooLongMessage()});
    QApplication::clipboard()->setText(QStringLiteral("a"));
    box.paste();
    QCoreApplication::processEvents();
    QCOMPARE(platform.messageTexts(), QStringList(2, NameBox::TooLongMessage()));
    QCOMPARE(box.text(), full);
}

RURUDEZ_TEST_MAIN(tst_NameBox)
#include "tst_NameBox.moc"
