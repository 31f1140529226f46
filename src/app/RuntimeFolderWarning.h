// SPDX-License-Identifier: MIT
// RuntimeFolderWarning: Qt asks for its runtime location on its own. While
// QGuiApplication chooses the platform it looks there for a Flatpak's
// flatpak-info, as the desktop services do before they open an address.
// Without XDG_RUNTIME_DIR, Qt then warns "QStandardPaths: XDG_RUNTIME_DIR
// not set, defaulting to ..." and uses a folder of its own in /tmp. The
// program keeps nothing in Qt's runtime location (the instance lock lies in
// the home), so that warning tells the user of nothing the program does,
// and Quiet() drops it. Every other message passes on as before.
#pragma once

namespace RuntimeFolderWarning {

// For the rest of the process; before the application object is made.
void Quiet();

} // namespace RuntimeFolderWarning
