// SPDX-License-Identifier: MIT
// EndOnSignal: a clean end when the desktop session ends the program.
//
// At logout the session sends SIGTERM, and a closed terminal SIGHUP. Either
// ends the program as UnloadAllForms does, with status 0 and without the
// exit window (nobody is there to see it), but only once control is back in
// the event loop: a settings write under way is finished first, and the end
// tasks (the instance lock's release) run.
#pragma once

namespace EndOnSignal {

// Installs the handlers; needs the application object. Later calls do
// nothing.
void install();

} // namespace EndOnSignal
