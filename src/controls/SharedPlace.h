// SPDX-License-Identifier: MIT
// SharedPlace: controls that lie on one rectangle of their container, of
// which the user sees only the one raised last (the two pages of the main
// window, the two panels of its result page, the two promotion offers).
//
// Assistive technology is told what the eye sees: a control covered by a
// sibling reports neither visible nor showing and is left out of its
// container's children, so a screen reader neither reads it nor lists it;
// raising one of them tells it which one is showing now. What is drawn does
// not change. A container that holds such controls, and such a control,
// also lists, while it is open, a popup menu it owns, whose parent it is
// (see ContextMenuAccessible), so the menu can be found and used from the
// accessibility tree like the menu bar's menus.
#pragma once

#include <initializer_list>

class QAccessibleInterface;
class QObject;
class QString;
class QWidget;

namespace SharedPlace {

// Marks siblings of one container that share one rectangle; the container
// learns it too. A control built later joins them by another call with it.
// Marking before assistive technology first asks about the container keeps
// the objects it already knows valid.
void share(std::initializer_list<QWidget*> widgets);

// True when `widget` was raised after `sibling`, a child of the same
// container: the one raised last is drawn over the other.
bool isInFrontOf(const QWidget* widget, const QWidget* sibling);

// True for a marked control that a marked sibling in front of it covers.
bool isCovered(const QWidget* widget);

// The accessible interface of a marked control or of its container, made
// by the program's accessibility factory; null for any other object.
QAccessibleInterface* accessibleFor(const QString& className, QObject* object);

} // namespace SharedPlace
