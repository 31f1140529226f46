// SPDX-License-Identifier: MIT
#include "controls/LabelText.h"

#include <QLabel>
#include <QStyle>
#include <QTextLayout>


namespace {

// The label's text laid out as the label draws it: in its contents less
// its margin and indent, wrapped when it wraps, aligned as it aligns.
// Boxes are in the label's coordinates.
class Layout {
public:
    // The label is laid out once here. The margin is taken off every side. The indent is taken
    // only on the side the text is aligned to, and a negative indent counts as zero.
    explicit Layout(const QLabel* label)
        : m_layout(label->text(), label->font())
    {
        QRect area = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                    -label->margin());
        const int indent = label->indent() > 0 ? label->indent() : 0;
        // Turns AlignLeading and AlignTrailing into left or right according to the label's layout
        // direction, so the indent goes to the correct side.
        const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        if (align & Qt::AlignLeft)
            area.setLeft(area.left() + indent);
        else if (align & Qt::AlignRight)
            area.setRight(area.right() - indent);

        QTextOption option(align & Qt::AlignHorizontal_Mask);
        option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
        m_layout.setTextOption(option);
        m_layout.beginLayout();
        qreal y = 0;
        // Each line is as wide as the area and sits under the one before it, starting at y = 0.
        // When the loop ends, y is the height of the whole text.
        for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
            line.setLineWidth(area.width());
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        m_layout.endLayout();
        int top = area.top();
        if (align & Qt::AlignVCenter)
            top += (area.height() - int(y)) / 2;
        else if (align & Qt::AlignBottom)
            top += area.height() - int(y);
        m_origin = QPoint(area.left(), top);
    }

    QRect characterRect(int offset) const
    {
        const QTextLine line = m_layout.lineForTextPosition(offset);
        // Offsets outside the text give a null rectangle, which callers treat as "no box".
        if (!line.isValid() || offset < 0 || offset >= m_layout.text().size())
            return QRect();
        const qreal left = line.cursorToX(offset);
        const qreal right = line.cursorToX(offset + 1);
        // The box spans the cursor positions before and after the character. qMin and qMax keep
        // its width positive where a right-to-left run puts the second position left of the first.
        const QRectF box(QPointF(qMin(left, right), line.y()), QPointF(qMax(left, right), line.y() + line.height()));
        return box.toAlignedRect().translated(m_origin);
    }

    int size() const { return int(m_layout.text().size()); }

private:
    QTextLayout m_layout;
    QPoint m_origin;
};

} // namespace

namespace LabelText {

QRect characterRect(const QLabel* label, int offset)
{
    // The box's top-left corner is moved to screen coordinates and its size is kept; a null box
    // stays null.
    const QRect local = Layout(label).characterRect(offset);
    return local.isNull() ? QRect() : QRect(label->mapToGlobal(local.topLeft()), local.size());
}

int offsetAtPoint(const QLabel* label, const QPoint& global)
{
    // A point outside the label, or in a gap between characters, gives -1. The label is laid out
    // once, and then each character's box is tried in order.
    const QPoint point = label->mapFromGlobal(global);
    if (!label->rect().contains(point))
        return -1;
    const Layout layout(label);
    for (int offset = 0; offset < layout.size(); ++offset) {
        if (layout.characterRect(offset).contains(point))
            return offset;
    }
    return -1;
}

} // namespace LabelText

LabelTextAccessible::LabelTextAccessible(QLabel* label, QAccessible::Role role)
    : QAccessibleWidget(label, role)
{
}

QLabel* LabelTextAccessible::label() const
{
    return static_cast<QLabel*>(widget());
}

void* LabelTextAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Offering the text interface lets assistive technology read the label's characters, selection
    // and boxes.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State LabelTextAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    // Text counts as selectable only when the mouse may select it.
    state.selectableText = label()->textInteractionFlags().testFlag(Qt::TextSelectableByMouse);
    return state;
}

QString LabelTextAccessible::text(QAccessible::Text type) const
{
    switch (type) {
    case QAccessible::Name: {
        const QString name = widget()->accessibleName();
        // Without an accessible name, the name is the text itself. Value is always the text.
        return name.isEmpty() ? label()->text() : name;
    }
    case QAccessible::Value:
        return label()->text();
    default:
        return QAccessibleWidget::text(type);
    }
}

void LabelTextAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    // Both offsets start at 0, so a caller gets defined values even when there is no selection. A
    // label has one selection at most, at index 0.
    if (selectionIndex != 0 || !label()->hasSelectedText())
        return;
    *startOffset = label()->selectionStart();
    *endOffset = *startOffset + int(label()->selectedText().size());
}

int LabelTextAccessible::selectionCount() const
{
    return label()->hasSelectedText() ? 1 : 0;
}

void LabelTextAccessible::addSelection(int startOffset, int endOffset)
{
    // A label holds one selection, so adding a selection replaces the current one.
    setSelection(0, startOffset, endOffset);
}

void LabelTextAccessible::removeSelection(int)
{
    label()->setSelection(0, 0);
}

void LabelTextAccessible::setSelection(int, int startOffset, int endOffset)
{
    const int size = characterCount();
    // Example: with 5 characters, the offsets (-2, 9) clamp to (0, 5). An end before the start
    // gives an empty selection.
    const int start = qBound(0, startOffset, size);
    const int end = qBound(start, endOffset, size);
    label()->setSelection(start, end - start);
}

int LabelTextAccessible::cursorPosition() const
{
    // A label has no caret, so the cursor stays at 0 and setting it does nothing.
    return 0;
}

void LabelTextAccessible::setCursorPosition(int) {}

QString LabelTextAccessible::text(int startOffset, int endOffset) const
{
    const QString all = label()->text();
    const int start = qBound(0, startOffset, int(all.size()));
    // A negative end means "to the end": with "Hello", (1, -1) gives "ello".
    const int end = endOffset < 0 ? int(all.size()) : qBound(start, endOffset, int(all.size()));
    return all.mid(start, end - start);
}

int LabelTextAccessible::characterCount() const
{
    return int(label()->text().size());
}

QRect LabelTextAccessible::characterRect(int offset) const
{
    return LabelText::characterRect(label(), offset);
}

int LabelTextAccessible::offsetAtPoint(const QPoint& point) const
{
    return LabelText::offsetAtPoint(label(), point);
}

void LabelTextAccessible::scrollToSubstring(int, int) {}

QString LabelTextAccessible::attributes(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    // The text is one run that covers every character and has no attributes.
    return QString();
}
