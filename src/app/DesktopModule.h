// SPDX-License-Identifier: MIT
// DesktopModule: the window half of the program, loaded only when it is
// needed.
//
// The rurudez executable needs only Qt Core: it answers the terminal
// options itself. Everything with a window (Qt Gui, Widgets, the start-up
// sequence) lives in the library rurudez-desktop, which Run loads
// from a fixed place beside the executable and starts. In the build tree the
// library lies next to the executable; installed, in the program's own
// folder under the library folder (lib/<multiarch>/rurudez next to bin).
// Nothing is looked up in the current folder or the loader's search path.
// Printing lies in a third library beside rurudez-desktop, which the window
// loads on the first print (PrintModule).
#pragma once

#include <QString>
#include <QStringList>

namespace DesktopModule {

// The name of the function the library exports:
//     extern "C" int rurudez_desktop_main(int argc, char* argv[]);
// It creates the application, opens the main window and returns the exit
// status of the event loop.
inline constexpr char kEntryName[] = "rurudez_desktop_main";

// The places the library is looked for, in order, for the executable at
// `executablePath`.
QStringList Candidates(const QString& executablePath);

// Loads the library and runs the window; returns its exit status. A library
// that cannot be loaded, or lacks its entry, is told in one line on standard
// error, with status 1.
int Run(int argc, char* argv[]);

} // namespace DesktopModule
