// SPDX-License-Identifier: MIT
// QuietText: a change the program makes to a text box that assistive
// technology is not told of as an edit.
//
// A screen reader hears of a focus change only after the program has
// handled it. When the program replaces the text of the box that takes
// the focus (a placeholder that goes away, a box emptied for new input),
// the text and caret events of that change reach the reader before the
// focus event does; Orca then takes the box's caret for the focus, moves
// there without a word and passes over the focus event that follows. Made
// quietly, the change leaves the focus event to tell the box, read as it
// is by then.
#pragma once

class QObject;

namespace FormAccessibility {

// While an object of this class lives, the text, caret and selection events
// of one control are kept from assistive technology; every other event
// passes as before.
// Scopes nest, for one control or several.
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
