// SPDX-License-Identifier: MIT
// StaleLock: telling a lock file (QLockFile) that a running process holds
// from one that was left behind, and clearing the latter.
//
// A QLockFile holder keeps an exclusive flock() on its file for as long as it
// runs, and the system drops that when the process ends however it ends. So
// a lock file without one is abandoned whatever it holds: empty (a process
// killed between creating the file and writing it), garbage, or the process
// id of the very process that asks (a leftover from a run in another PID
// namespace, which had the same number). QLockFile's own stale check goes by
// the recorded process id and, failing that, by age, and so waits on such
// files for a long time or, with no stale time, for ever.
#pragma once

#include <QString>

namespace StaleLock {

enum class State {
    Free,  // there is no lock file (any more): it can be taken
    Held,  // a running process holds it
    Stuck, // nobody holds it, but it cannot be removed (no permission, a folder)
};

// Removes the lock file at path when no running process holds it. A
// symbolic link there is removed too (QLockFile never makes one; a dangling
// link could never be replaced otherwise). Waits at most a few tens of
// milliseconds, for a holder that is creating its file at that moment.
State clear(const QString& path);

} // namespace StaleLock
