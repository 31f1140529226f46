// SPDX-License-Identifier: MIT
// UpdateReminder: at each start, before the main window opens, asks whether
// to check for an update when the last question (or the first start) lies
// more than 14 calendar days away, in the past or, after the clock was set
// back, in the future.
//
// The moment is kept in the settings store, section "Settings", key
// "Duration", as local time "yyyy-MM-ddTHH:mm:ss" (independent of the
// user's locale). A missing entry, or one that does not read as such a
// moment, starts the period afresh without asking. Whatever the answer, the
// moment is renewed before the download page opens on Yes.
//
// Nothing here stops start-up or shows a message of its own: when the store
// cannot be read the reminder does nothing, and a failed write leaves the old
// value as it was.
#pragma once

namespace modHelp {

void CheckUpdateReminder();

} // namespace modHelp
