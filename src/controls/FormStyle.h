// SPDX-License-Identifier: MIT
// FormStyle: the fonts and colours the three windows are drawn with.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

class QStyle;
class QWidget;

namespace FormStyle {

// The window palette.
inline QColor windowBlue() { return QColor(62, 74, 145); }
inline QColor buttonBlue() { return QColor(145, 154, 208); }
inline QColor cyan() { return QColor(0, 255, 255); }
inline QColor yellow() { return QColor(255, 255, 0); }
inline QColor headingLilac() { return QColor(180, 119, 198); }
inline QColor navy() { return QColor(0, 0, 128); }
// The face of standard buttons on the platform the windows were designed on.
inline QColor buttonGrey() { return QColor(192, 192, 192); }

// Verdana at a point size; where Verdana is not installed the font database
// falls back to a metric-compatible face (DejaVu Sans), see registerFonts().
QFont verdana(qreal pointSize, bool bold = false, bool underline = false);
// The system's sans-serif face, standing in for MS Sans Serif.
QFont sansSerif(qreal pointSize, bool bold = false);

// Teaches the font database the substitutes; called once at start-up.
void registerFonts();

// Sets the text colour of a widget, and its fill colour when it paints its
// own background (opaque labels, frames, buttons with a painted face).
void setTextColor(QWidget* widget, const QColor& color);
void setFill(QWidget* widget, const QColor& color);

// The standard colours of the platform the windows were designed on: grey
// faces, white text boxes, black text, a navy selection. Every role of every
// colour group is set.
QPalette classicPalette();

// The style every control of the three windows is drawn with, whatever the
// desktop's style: the same for everyone, and driven by the palette alone.
QStyle* formStyle();

// Makes a window look as designed under any desktop theme: every widget in
// it gets a complete palette (the colours it was given, the rest from its
// container, down from classicPalette() at the window) and formStyle().
// Every menu of the window, its own and those its controls make later
// (a text box's context menu), takes the window's colours and formStyle()
// and shows no icons: one look for all of them. Called once a window has
// made all its controls.
void pinLooks(QWidget* window);

// The same for a part built into a pinned window later: `part` and all it
// holds take their container's colours, and its menus the window's.
void pinLooksOfPart(QWidget* part);

// Draws a focus frame over a control that has none of its own while it has
// the keyboard focus, in its text colour.
void showFocus(QWidget* widget);

} // namespace FormStyle
