// SPDX-License-Identifier: MIT
// ToldEvents: events Qt would tell assistive technology that mislead a
// screen reader, kept back.
//
// - The text a program change puts in the box that takes the focus (a
//   placeholder that goes away, a box emptied for new input). A screen
//   reader hears of a focus change only after the program has handled it,
//   so the text and caret events of that change reach it first; Orca then
//   takes the box's caret for the focus, moves there without a word and
//   passes over the focus event that follows. Made quietly (QuietText),
//   the change leaves the focus event to tell the box, read as it is by
//   then.
// - A window told as activated while a popup menu opens or closes: Qt tells
//   the window that lends the keyboard to the popup as "active" again, and
//   Orca announces it after the menu's item. The window stays the active
//   one all along, so nothing is told.
#pragma once

class QObject;

namespace FormAccessibility {

// Installs the filter, once; safe to call more than once.
void installToldEvents();

// While an object of this class lives, the text, caret and selection events
// of one control are kept from assistive technology; every other event
// passes as before. Scopes nest, for one control or several.
class QuietText {
public:
    explicit QuietText(QObject* control);
    ~QuietText();
    QuietText(const QuietText&) = delete;
    QuietText& operator=(const QuietText&) = delete;

private:
    QObject* m_control;
};

} // namespace FormAccessibility
