// SPDX-License-Identifier: MIT
#include "controls/FormButton.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>

FormButton::FormButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent)
{
}

// Draws the whole button itself and never calls QPushButton::paintEvent, so the desktop style's
// bevel and focus marks are never drawn.
void FormButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette& colours = palette();
    const QColor face = colours.color(QPalette::Button);
    const QColor ink = colours.color(QPalette::ButtonText);
    // Checked counts as sunken, so a checkable button stays pressed in while it is on.
    const bool sunken = isDown() || isChecked();
    const QRect area = rect();

    painter.fillRect(area, face);
    // A one-pixel edge: light above and left, dark below and right, the
    // other way round while sunken.
    const QColor light = face.lighter(140);
    const QColor dark = face.darker(170);
    painter.setPen(sunken ? dark : light);
    painter.drawLine(area.topLeft(), area.topRight());
    painter.drawLine(area.topLeft(), area.bottomLeft());
    painter.setPen(sunken ? light : dark);
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.topRight(), area.bottomRight());

    QRect caption = area;
    // Shifting the caption one pixel right and down while sunken makes it look pushed in.
    if (sunken)
        caption.translate(1, 1);
    // TextShowMnemonic underlines the access key and shows "&&" as one "&". isEnabled() picks the
    // disabled colours.
    style()->drawItemText(&painter, caption, Qt::AlignCenter | Qt::TextShowMnemonic, colours, isEnabled(),
                          text(), QPalette::ButtonText);

    if (hasFocus()) {
        // In the caption's colour, which the face was designed to carry.
        painter.setPen(QPen(ink, 1));
        // The -1 keeps the one-pixel frame inside the widget: with this pen, drawRect covers one
        // pixel past the right and bottom of its rectangle.
        painter.drawRect(area.adjusted(0, 0, -1, -1));
        painter.setPen(QPen(ink, 1, Qt::DotLine));
        painter.drawRect(area.adjusted(3, 3, -4, -4));
    }
}

void FormButton::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad bit is masked off, so keypad Enter counts as Enter. Enter with Shift, Ctrl or Alt
    // falls through to QPushButton.
    if (enter && !isCheckable() && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}
