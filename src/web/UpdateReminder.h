// SPDX-License-Identifier: MIT
// The update reminder: it asks whether to check for an update and opens the
// download page (modHelp::OpenDownloadPage) on Yes. Its one moment is kept
// in the settings store, section "Settings", key "Duration", as local time
// "yyyy-MM-ddTHH:mm:ss" (independent of the user's locale).
#pragma once

namespace modHelp {

// The update reminder, once per start before the main window shows. When
// the stored moment (the first start or the last question) lies more than
// 14 calendar days away, in the past or, after the clock was set back, in
// the future, it asks whether to check for an update; whatever the answer,
// the moment is renewed, and then the download page opens on Yes.
//
// True on a first start: no entry, or one that does not read as a moment.
// Then nothing is asked and nothing is written, so that no disk write
// holds up the window: the caller stores the moment with StoreFirstStart
// once the main window is on the screen.
//
// Nothing here stops start-up or shows a message of its own: when the store
// cannot be read the reminder does nothing (false), and a failed write
// leaves the old value as it was.
bool CheckUpdateReminder();

// Stores the current moment as the start of the reminder's period. True
// when it is on disk.
bool StoreFirstStart();

} // namespace modHelp
