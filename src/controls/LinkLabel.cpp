// SPDX-License-Identifier: MIT
#include "controls/LinkLabel.h"

#include "controls/FormStyle.h"

#include <QKeyEvent>
#include <QMouseEvent>

LinkLabel::LinkLabel(QWidget* parent)
    : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
    // Tab reaches the link; a click does not give it the focus.
    setFocusPolicy(Qt::TabFocus);
    FormStyle::showFocus(this);
}

void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    // Any button other than the left one disarms the click.
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A click is a left press and then a left release inside the label; a release outside emits
    // nothing.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

void LinkLabel::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool opens = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    // The keypad modifier is masked out so that keypad Enter counts; other modifiers and
    // auto-repeat go on to the label.
    if (opens && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !event->isAutoRepeat()) {
        event->accept();
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}
