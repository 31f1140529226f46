// SPDX-License-Identifier: MIT
// NoDisplay: a window program started where there is no display to show it
// on (over ssh, from a service, with a display that does not answer).
//
// Qt ends such a program from inside QApplication's constructor with a
// fatal message that suggests reinstalling it, and an abort that leaves a
// core file. Between Watch() and Opened() that end is one line on standard
// error instead, saying that there is no display and that the terminal
// reading works without one, and the status 1. What Qt reports meanwhile
// is held back and told after Opened(), so that a program that could not
// open its display says that one line and nothing else.
#pragma once

namespace NoDisplay {

void Watch();
void Opened();

} // namespace NoDisplay
