// SPDX-License-Identifier: MIT
// ExitSequence: what happens when the main window closes.
//
// Closing the main window, by its Exit command or any other way, does not end
// the program: the exit promotion window comes up and the main window closes.
// The program ends when that window is left (UnloadAllForms).
#pragma once

class frmMain;

namespace ExitSequence {

// frmMain's Form_Unload: called from its close event; never cancels it.
// If cmdProceed reads as pressed at that moment the process simply ends;
// otherwise the exit promotion window is shown, modeless. Should that window
// fail to come up, the failure is logged and the process ends with status 1.
void MainWindowUnload(frmMain& form);

} // namespace ExitSequence
