// SPDX-License-Identifier: MIT
// ContextMenuAccessible: a control's popup menu as assistive technology
// sees it.
//
// Qt presents an open popup menu as a window of its own whose parent is the
// application, which does not list it among its children: a screen reader
// finds no place for it (Orca takes it for a stale object and leaves it
// out), so the menu opening is never told, only its selected item. Here
// the menu is a child of the control it belongs to, which lists it while
// it is open (see SharedPlace), with one menu item for each of its
// commands. Opening it, a screen reader then says the menu, by its
// accessible name, before its selected item.
#pragma once

class QAccessibleInterface;
class QMenu;

namespace ContextMenuAccessible {

// The interface of a control's popup menu.
QAccessibleInterface* create(QMenu* menu);

// True for an interface that create() made.
bool isMenuOf(const QAccessibleInterface* interface);

} // namespace ContextMenuAccessible
