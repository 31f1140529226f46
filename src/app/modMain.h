// SPDX-License-Identifier: MIT
// modMain: how the program starts.
//
// StartApplication runs once at launch, in this order, and never stops on a
// failing step (a step that fails is passed over without a message):
//   0. from here on, SIGTERM and SIGHUP end the program cleanly (EndOnSignal);
//   1. refuse to run beside another running copy: tell the user so, then
//      end through UnloadAllForms and do nothing else;
//   2. clear what a killed run left of a settings write
//      (SettingsStore::RemoveLeftovers), then seed the random generator;
//   3. the update reminder, when it is on (it may ask its question before
//      any window opens);
//   4. show the main window; on a first start with the reminder on, its
//      moment is stored right after the window's first paint, so that no
//      wait for the disk comes before the window is on the screen;
//   5. CoBrand_Randomize.
#pragma once

#include <QtGlobal>

class QApplication;

namespace modMain {

// The application-wide setup that comes before StartApplication: name,
// desktop entry (the Wayland app id), fonts, window icon, no quitting when
// the last window closes (the program ends only through UnloadAllForms; the
// exit window opens after the main window has closed), and printing through
// the library rurudez-print beside this one, loaded on the first print
// (PrintModule).
void SetUpApplication(QApplication& app);

// Whether start-up runs the update reminder. The build option
// RURUDEZ_UPDATE_REMINDER (on by default) chooses what the program does;
// builds whose updates a distribution or Flathub delivers turn it off. Off,
// the reminder's stored moment is neither read nor written, and nothing is
// asked; Help > Check for Software Update opens the download page all the
// same.
enum class UpdateReminder { On, Off };
UpdateReminder BuiltInUpdateReminder();

void StartApplication(UpdateReminder reminder = BuiltInUpdateReminder());

// Draws r in [0, 1) and sets intCoBrandRandomNumber to r * 6 + 1 rounded
// to the nearest integer, halves to even (1 to 7). 2, 4 and 6 bring
// lblFullBrand of the loaded main window to the front, 1, 3 and 5
// lblCobrand; 7 leaves the two as they are.
void CoBrand_Randomize();

// The last number drawn by CoBrand_Randomize (0 before the first draw).
extern qint16 intCoBrandRandomNumber;

} // namespace modMain
