// SPDX-License-Identifier: MIT
#include "controls/ResultLabel.h"

#include <QAccessible>
#include <QContextMenuEvent>

ResultLabel::ResultLabel(QWidget* parent)
    : QLabel(parent)
{
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Selecting text by mouse would make the label take the focus on a
    // click; the keyboard order of the window does not include it.
    setFocusPolicy(Qt::NoFocus);
}

void ResultLabel::setCaption(const QString& text)
{
    const QString before = this->text();
    setText(text);
    if (!wordWrap())
        adjustSize();
    if (before != text && QAccessible::isActive()) {
        QAccessibleTextUpdateEvent update(this, 0, before, text);
        QAccessible::updateAccessibility(&update);
    }
}

void ResultLabel::contextMenuEvent(QContextMenuEvent* event)
{
    // Not the label's own Copy/Select All menu: the page's menu, which
    // copies the selection as well as the whole reading.
    event->ignore();
}
