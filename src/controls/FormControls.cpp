// SPDX-License-Identifier: MIT
#include "controls/FormControls.h"

#include "controls/FormButton.h"
#include "controls/FormStyle.h"
#include "controls/LinkLabel.h"

#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace FormControls {

QString CaptionText(const QString& caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&') && ++i == caption.size())
            break;
        shown.append(caption.at(i));
    }
    return shown;
}

// Sets a label's text; a label that does not wrap sizes itself to its text
// on one line, keeping its top-left corner.
void setCaption(QLabel* label, const QString& text)
{
    label->setText(text);
    if (!label->wordWrap())
        label->adjustSize();
}

QString arrayName(const char* name, int index)
{
    return QLatin1String(name) + QLatin1Char('_') + QString::number(index);
}

QLabel* setUpLabel(QLabel* label, const QString& name, const QString& caption, const QRect& geometry,
                   const QColor& textColor, const QFont& font, Fill fill, Sizing sizing,
                   Qt::Alignment horizontal)
{
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(geometry);
    label->setFont(font);
    FormStyle::setTextColor(label, textColor);
    if (fill == Fill::Opaque)
        FormStyle::setFill(label, FormStyle::windowBlue());
    label->setAlignment(horizontal | Qt::AlignTop);
    label->setWordWrap(sizing == Sizing::Wrap);
    setCaption(label, CaptionText(caption));
    return label;
}

QLabel* newLabel(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry,
                 const QColor& textColor, const QFont& font, Fill fill, Sizing sizing,
                 Qt::Alignment horizontal)
{
    return setUpLabel(new QLabel(parent), name, caption, geometry, textColor, font, fill, sizing, horizontal);
}

LinkLabel* newLinkLabel(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry,
                        Fill fill)
{
    auto* label = new LinkLabel(parent);
    setUpLabel(label, name, caption, geometry, Qt::white, FormStyle::verdana(8.25, true, true), fill, Sizing::Wrap,
               Qt::AlignHCenter);
    return label;
}

// A frame without caption: filled with window blue, so that it hides what
// lies behind it, and drawn with the single etched border line.
QFrame* newFrame(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setGeometry(geometry);
    FormStyle::setFill(frame, FormStyle::windowBlue());
    return frame;
}

// A command button with its face painted button blue and a bold caption.
// No button is a default button: Enter always reaches the name boxes, and
// presses only the button that has the focus.
QPushButton* newButton(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry)
{
    auto* button = new FormButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setFont(FormStyle::verdana(8.25, true));
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, FormStyle::buttonBlue());
    palette.setColor(QPalette::ButtonText, Qt::black);
    button->setPalette(palette);
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

} // namespace FormControls
