// SPDX-License-Identifier: MIT
// DesktopModule: the window half of the program, loaded only when it is
// needed.
//
// The rurudez executable needs only Qt Core: it answers the terminal
// options itself. Everything with a window (Qt Gui, Widgets, the start-up
// sequence) lives in the library rurudez-desktop, which Run loads and
// starts. It is looked for beside the executable (the build tree, or a
// copy of the program that brought its library), then in the program's own
// folder under the library folder relative to the executable's folder
// (lib/<multiarch>/rurudez next to bin, whatever the prefix it was
// installed to), then in that folder under the prefix the build was
// configured for. The first of them that exists is the library, and it is
// loaded only if TrustedModule finds it ours; nothing is looked up in the
// current folder or the loader's search path. Printing lies in a third
// library beside rurudez-desktop, which the window loads on the first print
// (PrintModule).
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace DesktopModule {

// The name of the function the library exports:
//     extern "C" int rurudez_desktop_main(int argc, char* argv[]);
// It creates the application, opens the main window and returns the exit
// status of the event loop.
inline constexpr char kEntryName[] = "rurudez_desktop_main";
using Entry = int (*)(int, char*[]);

// The folder the library is installed to, fixed when the build was
// configured.
QByteArray InstalledFolder();

// The places the library is looked for, in order, for the executable at
// `executable` (a real path) and the installed folder `installedFolder`.
QList<QByteArray> Candidates(const QByteArray& executable, const QByteArray& installedFolder = InstalledFolder());

// Loads the library from the first of `candidates` that exists, and finds
// its entry. A refused library is never passed over for a later candidate.
// On failure returns null, with the file and the reason in `error`, or with
// where it looked when none exists.
Entry Load(const QList<QByteArray>& candidates, QString* error);

// Loads the library and runs the window; returns its exit status. A library
// that cannot be loaded is told in one line on standard error, with
// status 1.
int Run(int argc, char* argv[]);

} // namespace DesktopModule
