// SPDX-License-Identifier: MIT
// NameBox: a box for one of the pet's names, holding at most kLongestName
// characters, counted as a person counts them: an emoji is one character.
//
// Text that would make the box longer, whether typed, pasted, dropped,
// handed over by an input method or set through the accessibility
// interface, is refused whole: the box keeps what it had and says so in a
// critical message box with one OK button, opened once the call that
// brought the text has returned. Nothing is cut to fit, because a shortened
// name would give another number. A paste from the keyboard is measured
// before the box takes it, so that refusing megabytes costs no more than
// fetching them from the clipboard. The box's validator only answers, and
// the refusal is told where text is actually turned away (inputRejected,
// the limit check): Qt may ask the validator about text that never comes.
// So a value set whole through Qt's accessibility interface (setText of
// QAccessible::Value), which that interface refuses on the validator's
// answer alone, is refused without a word; assistive technology on Linux
// sets text through the editable text interface, which is told.
//
// A box given a refusal message also holds its name to the characters a
// name may have (TypedCharacter): a key that would type anything else, or
// text an input method commits with anything else in it, is refused with
// that message, and the box answers that it takes no input method, so that
// every character comes as a key press. An Alt combination types nothing.
#pragma once

#include "controls/CharacterLimit.h"

#include <QLineEdit>

class NameBox : public QLineEdit {
    Q_OBJECT
public:
    // The longest name the program is built for.
    static constexpr int kLongestName = int(CharacterLimit::kLongestText);

    explicit NameBox(QWidget* parent = nullptr);

    // What the box says when text would make it too long.
    static QString TooLongMessage();

    // Refuses characters that a name may not hold, saying `message`.
    void refuseOtherCharacters(const QString& message);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // True when `added` characters in place of the selection would make
    // the name longer than kLongestName.
    bool wouldOverflow(qsizetype added) const;
    // Puts back the last text within the limit when `text` is beyond it.
    void holdTheLimit(const QString& text);
    void refuseLater();
    void refuse();
    // The character rules; each returns true when the box must not see
    // the event.
    bool refusesKey(QKeyEvent* event);
    bool refusesInputMethod(QInputMethodEvent* event);
    void refuseCharacter();

    QString m_characterRefusal;
    QString m_accepted;
    bool m_refusalQueued = false;
};
