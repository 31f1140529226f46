// SPDX-License-Identifier: MIT
// FormControls: the controls the windows are made of, made the same way
// everywhere: named after their member (objectName), placed in twips
// converted by the caller, coloured and lettered as designed.
//
// These helpers only make and dress controls; they connect nothing and know
// no window.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class LinkLabel;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace FormControls {

// A caption as it reads: captions are written with access-key ampersands,
// where "&&" stands for one "&" and a single "&" marks the access key.
// "&Do It" reads "Do It", "R&&D" reads "R&D".
QString CaptionText(const QString& caption);

// The objectName of a member of a control array: "lblResult_3".
QString arrayName(const char* name, int index);

enum class Fill { Transparent, Opaque };
enum class Sizing { AutoSize, Wrap };

// Sets a label's text; a label that does not wrap sizes itself to its text
// on one line, keeping its top-left corner.
void setCaption(QLabel* label, const QString& text);

// Dresses a label: plain text, placed, lettered and coloured, opaque labels
// filled with window blue; its caption is shown without access keys.
QLabel* setUpLabel(QLabel* label, const QString& name, const QString& caption, const QRect& geometry,
                   const QColor& textColor, const QFont& font, Fill fill, Sizing sizing,
                   Qt::Alignment horizontal = Qt::AlignLeft);
QLabel* newLabel(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry,
                 const QColor& textColor, const QFont& font, Fill fill, Sizing sizing,
                 Qt::Alignment horizontal = Qt::AlignLeft);

// A clickable label in white bold underlined Verdana, centred.
LinkLabel* newLinkLabel(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry,
                        Fill fill);

// A frame without caption: filled with window blue, so that it hides what
// lies behind it, and drawn with the single etched border line.
QFrame* newFrame(QWidget* parent, const QString& name, const QRect& geometry);

// A command button with its face painted button blue and a bold caption.
QPushButton* newButton(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry);

} // namespace FormControls
