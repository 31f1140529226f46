// SPDX-License-Identifier: MIT
#include "controls/TypedCharacter.h"

#include <QKeyEvent>

namespace TypedCharacter {

int Of(const QKeyEvent& press)
{
    const Qt::KeyboardModifiers modifiers = press.modifiers();
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    const bool alt = modifiers.testFlag(Qt::AltModifier) || modifiers.testFlag(Qt::MetaModifier);
    const int key = press.key();

    switch (key) {
    case Qt::Key_Backspace:
        return control ? 127 : 8;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return control ? 10 : 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete: // some window systems attach DEL (127) as its text
        return kTypesNothing;
    default:
        break;
    }

    if (alt && !control) {
        // Alt with a key types no character; access keys never get here, as
        // the window takes them as shortcuts first.
        return press.text().isEmpty() ? kTypesNothing : kSwallowedKey;
    }
    if (control && !alt) {
        // Control combinations type control characters whatever text the
        // window system attached: Ctrl+A is 1, Ctrl+V is 22.
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return key - Qt::Key_A + 1;
        switch (key) {
        case Qt::Key_BracketLeft:
            return 27;
        case Qt::Key_Backslash:
            return 28;
        case Qt::Key_BracketRight:
            return 29;
        case Qt::Key_AsciiCircum:
            return 30;
        case Qt::Key_Underscore:
            return 31;
        default:
            return kTypesNothing;
        }
    }

    const QString text = press.text();
    if (text.isEmpty())
        return kTypesNothing;
    return text.at(0).unicode();
}

bool IsNameCharacter(int code)
{
    return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') || code == 8;
}

} // namespace TypedCharacter
