// SPDX-License-Identifier: MIT
// NameListBox: a box for a list of candidate first names, one a line.
//
// Typing follows the name boxes' rule (TypedCharacter): letters A to Z and
// Backspace, with Enter starting a new line; any other character is refused
// with the box's message. The editing chords (Ctrl+A, C, V, X, Z...) and
// Escape pass. A paste brings its text as it is, each comma turned into a
// line break, so that the box shows one name a line.
//
// After every change the box reads its text as a CandidateList and tells
// the names. A change that would make the list one the program refuses (a
// name longer than 32,767 characters, more than 100,000 names) is undone
// whole, however it came (typing, a paste, a drop, the accessibility
// interface), and the refusal is told in a message box once the call that
// brought it has returned. Nothing is cut short.
#pragma once

#include <QPlainTextEdit>
#include <QStringList>

class NameListBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit NameListBox(QWidget* parent = nullptr);

    // What the box says of a typed character a name may not hold.
    void setCharacterRefusal(const QString& message) { m_characterRefusal = message; }

    // The names of the list as last accepted.
    const QStringList& names() const { return m_names; }

signals:
    void namesChanged(const QStringList& names);

protected:
    bool event(QEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    bool refusesKey(QKeyEvent* event);
    void readList();
    void refuseLater(const QString& message);

    QString m_characterRefusal;
    QString m_accepted;
    QStringList m_names;
    bool m_restoring = false;
    bool m_refusalQueued = false;
};
