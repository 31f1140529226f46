// SPDX-License-Identifier: MIT
// PrintModule: printing from the library rurudez-print, loaded when the
// user first prints.
//
// Qt's print support is large, and most users never print: the window's
// start does not load it. The printing library lies beside the window's
// library (rurudez-desktop), in the build tree and installed alike, and is
// loaded from there by its full path, never through the loader's search
// path, and only once TrustedModule finds it ours and whole.
#pragma once

#include "card/ReadingPrint.h"

#include <QByteArray>

namespace PrintModule {

// The printing library's path: beside the library (or executable) this
// code was linked into; empty when that file cannot be told.
QByteArray BesideThisModule();

// A printing function for ReadingPrint::SetPrinting that loads the library
// at `path` when it is first called, and keeps it loaded; every call then
// prints through the library's entry. The library is checked at each
// attempt to load it, so a file changed since the program started is
// judged as it is now. A library that cannot be loaded, or lacks its
// entry, fails the call with the file and the reason, and is tried again
// on the next.
ReadingPrint::Printing Loader(const QByteArray& path);

} // namespace PrintModule
