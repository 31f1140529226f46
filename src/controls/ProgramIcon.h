// SPDX-License-Identifier: MIT
// ProgramIcon: the program's icon as all three windows show it, in every
// size that ships, so that the window icon and the pictures stay sharp on a
// screen of any pixel density.
#pragma once

#include <QIcon>
#include <QPixmap>

class QWidget;

namespace ProgramIcon {

// 32 x 32 is the design size; 16 to 256 pixels are drawn for other
// densities.
QIcon icon();

// The same icon for a window's title bar and the task switcher: it offers
// only the few sizes those show (16 to 48 pixels), though it still draws
// any size asked of it.
QIcon windowIcon();

// The icon at `logicalSize` pixels for the screen `widget` is on: its
// device pixel ratio is the widget's, and it is taken from the shipped
// image of that many device pixels where there is one.
QPixmap pixmapFor(const QWidget* widget, int logicalSize = 32);

} // namespace ProgramIcon
