// SPDX-License-Identifier: MIT
// LabelText: the text of a label as assistive technology reads it, with
// the box of each character where the label draws it, so that a screen
// reader's review and a magnifier find the words on the screen.
//
// LabelTextAccessible gives a label of plain text a text interface: its
// text, the part selected with the mouse, and the characters' boxes.
#pragma once

#include <QAccessibleWidget>

class QLabel;

namespace LabelText {

// The box of the character at offset in screen coordinates; empty for an
// offset outside the text.
QRect characterRect(const QLabel* label, int offset);

// The offset of the character drawn at a point of the screen; -1 where no
// character is drawn.
int offsetAtPoint(const QLabel* label, const QPoint& global);

} // namespace LabelText

class LabelTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    LabelTextAccessible(QLabel* label, QAccessible::Role role);

    QLabel* label() const;

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    // The name is the accessible name, or else the text.
    QString text(QAccessible::Text type) const override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;
};
