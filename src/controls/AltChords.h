// SPDX-License-Identifier: MIT
// AltChords: an access key (Alt with a letter) pressed while a screen
// reader listens to the keyboard does what it says, and nothing more.
//
// A screen reader listens to every key over the accessibility bus: Qt then
// hands the bus each key press and release and plays the ones the reader
// lets pass to the window again, later and without their time stamp. Of an
// Alt chord whose letter was an access key, only Alt's press and release
// come again, and the menu bar takes that for Alt pressed alone: it would
// take the focus away from where the access key put it, and a menu the
// access key opened would close. The replayed Alt press and release of a
// chord that was used are therefore kept from the window.
#pragma once

namespace AltChords {

// Installs the watch on the application; safe to call more than once.
void install();

} // namespace AltChords
