// SPDX-License-Identifier: MIT
#include "controls/NameBox.h"

#include "controls/CharacterLimit.h"
#include "controls/TypedCharacter.h"
#include "platform/Platform.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QValidator>

#include <algorithm>
#include <limits>

namespace {

// The last guard, for the ways in that bring their text along with them
// (the context menu's Paste, a middle click, a drop): a change that leaves
// the box too long is undone whole, and the box reports it as rejected
// input (inputRejected), which is where the refusal is told. The validator
// only answers: Qt may ask it about text that never reaches the box.
class LengthValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override
    {
        return CharacterLimit::Count(input) <= NameBox::kLongestName ? Acceptable : Invalid;
    }
};

} // namespace

NameBox::NameBox(QWidget* parent)
    : QLineEdit(parent)
{
    // Qt's own limit would cut a long paste short without a word.
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(new LengthValidator(this));
    connect(this, &QLineEdit::inputRejected, this, &NameBox::refuseLater);
    connect(this, &QLineEdit::textChanged, this, &NameBox::holdTheLimit);
}

void NameBox::holdTheLimit(const QString& text)
{
    // The ways in that set the text whole (the accessibility interface's
    // setText, insertText and replaceText, a program's setText) pass no
    // validator: the box goes back to what it had before anything is drawn.
    if (CharacterLimit::Count(text) <= kLongestName) {
        m_accepted = text;
        return;
    }
    setText(m_accepted);
    refuseLater();
}

QString NameBox::TooLongMessage()
{
    return tr("A name can be at most 32,767 characters long.");
}

void NameBox::refuseOtherCharacters(const QString& message)
{
    m_characterRefusal = message;
    // Every character must come as a key press, through the key rule; an
    // input method would hand over composed text past it.
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

bool NameBox::event(QEvent* event)
{
    if (m_characterRefusal.isEmpty())
        return QLineEdit::event(event);
    switch (event->type()) {
    case QEvent::KeyPress:
        if (refusesKey(static_cast<QKeyEvent*>(event)))
            return true;
        break;
    case QEvent::InputMethodQuery: {
        // No input method: the platform's input context asks this alone
        // before it hands the box any composed text.
        auto* query = static_cast<QInputMethodQueryEvent*>(event);
        if (query->queries() == Qt::ImEnabled) {
            query->setValue(Qt::ImEnabled, false);
            query->accept();
            return true;
        }
        break;
    }
    case QEvent::InputMethod:
        // Should an input method hand over text all the same, it passes the
        // same rule as typed keys: letters only.
        if (refusesInputMethod(static_cast<QInputMethodEvent*>(event)))
            return true;
        break;
    default:
        break;
    }
    return QLineEdit::event(event);
}

bool NameBox::refusesKey(QKeyEvent* event)
{
    const int code = TypedCharacter::Of(*event);
    if (code == TypedCharacter::kTypesNothing)
        return false;
    if (code == TypedCharacter::kSwallowedKey)
        return true;
    if (TypedCharacter::IsNameCharacter(code))
        return false;
    refuseCharacter();
    return true;
}

bool NameBox::refusesInputMethod(QInputMethodEvent* event)
{
    const QString committed = event->commitString();
    const bool lettersOnly = std::all_of(committed.cbegin(), committed.cend(), [](QChar c) {
        return c.unicode() < 128 && TypedCharacter::IsNameCharacter(c.unicode());
    });
    if (lettersOnly)
        return false;
    refuseCharacter();
    return true;
}

void NameBox::refuseCharacter()
{
    Platform::current().showMessage(window(), m_characterRefusal, Platform::MessageIcon::Critical,
                                    Platform::MessageButtons::Ok);
    setFocus();
}

bool NameBox::wouldOverflow(qsizetype added) const
{
    const qsizetype kept = CharacterLimit::Count(text()) - CharacterLimit::Count(selectedText());
    return kept + added > kLongestName;
}

void NameBox::refuseLater()
{
    // Told once the call that brought the text has returned: a caller over
    // the accessibility bus is not left waiting for the user to close a
    // message, and the box has gone back to what it had before it opens.
    if (m_refusalQueued)
        return;
    m_refusalQueued = true;
    QMetaObject::invokeMethod(this, &NameBox::refuse, Qt::QueuedConnection);
}

void NameBox::refuse()
{
    m_refusalQueued = false;
    Platform::current().showMessage(window(), TooLongMessage(), Platform::MessageIcon::Critical,
                                    Platform::MessageButtons::Ok);
    setFocus();
}

void NameBox::keyPressEvent(QKeyEvent* event)
{
    if (!isReadOnly() && event->matches(QKeySequence::Paste)) {
        // Ctrl+Shift+Insert pastes the selection, as the line edit does.
        const bool selection = event->key() == Qt::Key_Insert
            && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)
            && QGuiApplication::clipboard()->supportsSelection();
        // Only the length is kept: the text is gone before any message comes.
        const qsizetype pasted = CharacterLimit::Count(
            QGuiApplication::clipboard()->text(selection ? QClipboard::Selection : QClipboard::Clipboard));
        if (wouldOverflow(pasted)) {
            event->accept();
            refuseLater();
            return;
        }
    } else if (!isReadOnly() && !event->modifiers().testFlag(Qt::ControlModifier)) {
        const QString typed = event->text();
        if (!typed.isEmpty() && typed.at(0).isPrint() && wouldOverflow(CharacterLimit::Count(typed))) {
            event->accept();
            refuseLater();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void NameBox::inputMethodEvent(QInputMethodEvent* event)
{
    const QString committed = event->commitString();
    if (!isReadOnly() && !committed.isEmpty()
        && wouldOverflow(CharacterLimit::Count(committed) - qsizetype(event->replacementLength()))) {
        event->accept();
        refuseLater();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}
