// SPDX-License-Identifier: MIT
#include "controls/NameListBox.h"

#include "controls/TypedCharacter.h"
#include "platform/Platform.h"
#include "reading/CandidateList.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

NameListBox::NameListBox(QWidget* parent)
    : QPlainTextEdit(parent)
{
    // Tab moves on to the next control; a name never holds one typed.
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    // Every typed character comes as a key press, through the key rule.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    connect(this, &QPlainTextEdit::textChanged, this, &NameListBox::readList);
}

bool NameListBox::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress && refusesKey(static_cast<QKeyEvent*>(event)))
        return true;
    if (event->type() == QEvent::InputMethodQuery) {
        auto* query = static_cast<QInputMethodQueryEvent*>(event);
        if (query->queries() == Qt::ImEnabled) {
            query->setValue(Qt::ImEnabled, false);
            query->accept();
            return true;
        }
    }
    return QPlainTextEdit::event(event);
}

bool NameListBox::refusesKey(QKeyEvent* event)
{
    const int code = TypedCharacter::Of(*event);
    if (code == TypedCharacter::kTypesNothing)
        return false;
    if (code == TypedCharacter::kSwallowedKey)
        return true;
    const bool chord = event->modifiers().testFlag(Qt::ControlModifier);
    if (TypedCharacter::IsNameCharacter(code) || code == 13 || code == 27 || chord)
        return false;
    if (!m_characterRefusal.isEmpty())
        refuseLater(m_characterRefusal);
    return true;
}

void NameListBox::insertFromMimeData(const QMimeData* source)
{
    if (!source->hasText())
        return;
    QString text = source->text();
    text.replace(QLatin1Char(','), QLatin1Char('\n'));
    // One edit, undone at once should the list be refused.
    textCursor().insertText(text);
}

void NameListBox::readList()
{
    if (m_restoring)
        return;
    const QString text = toPlainText();
    CandidateList::Candidates candidates = CandidateList::FromText(text);
    if (candidates.refusal != CandidateList::Refusal::None) {
        m_restoring = true;
        setPlainText(m_accepted);
        moveCursor(QTextCursor::End);
        m_restoring = false;
        refuseLater(CandidateList::RefusalMessage(candidates.refusal));
        return;
    }
    m_accepted = text;
    if (candidates.names == m_names)
        return;
    m_names = std::move(candidates.names);
    emit namesChanged(m_names);
}

void NameListBox::refuseLater(const QString& message)
{
    // Told once the call that brought the text has returned: a caller over
    // the accessibility bus is not kept waiting for the message to close.
    if (m_refusalQueued)
        return;
    m_refusalQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this, message] {
            m_refusalQueued = false;
            Platform::current().showMessage(window(), message, Platform::MessageIcon::Critical,
                                            Platform::MessageButtons::Ok);
            setFocus();
        },
        Qt::QueuedConnection);
}
