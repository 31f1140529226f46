// SPDX-License-Identifier: MIT
// FormAccessibility: what assistive technology (a screen reader over
// AT-SPI) is told about the program's own kinds of controls, beyond what
// Qt tells by itself.
//
// - TabStrip: a page tab list named by its accessible name (Qt would name
//   it after the selected tab, a name that changes under the reader), with
//   one page tab per tab that can be pressed to select it and whose
//   description is what the tab opens: see TabStripAccessible.
// - ResultLabel: static text whose name says what it holds ("First name
//   number") while its text is given as text, with its selection.
// - LinkLabel: a link, which can be pressed like a click: see
//   LinkLabelAccessible.
// - Controls that share one place with a sibling, and their containers:
//   see SharedPlace.
// - frmNagScreen2, a plain widget: a window named by its title.
// - A control's popup menu: see ContextMenuAccessible.
// - Events Qt would tell that mislead a screen reader: see ToldEvents.
#pragma once

namespace FormAccessibility {

// Installs the interfaces and the filter of events above; safe to call more
// than once. Each window calls it when it is created.
void install();

} // namespace FormAccessibility
