// SPDX-License-Identifier: MIT
// SingleInstance: one running copy of the program per user.
//
// The running copy holds an exclusive flock() on a file named after the
// program in the user's runtime folder, or where LockPlace puts it when
// there is no runtime folder to trust. That lock alone decides: the file's existence
// and contents mean nothing, so a file left behind by a copy that was killed
// is simply locked again, and a copy that stalls between creating the file
// and locking it loses to whoever locks it first. The system drops the lock
// when its holder ends, however it ends. Another user has a runtime folder
// of their own, so their copy does not count.
//
// Only a regular file is ever opened there, without following a link and
// without blocking. Whatever else sits at that place (a pipe, a link, a
// device, an empty folder) and a file this user cannot open (left by a run
// under another user) is taken away first: the runtime folder is the user's
// own. Taking things away and creating the file happen under a short flock
// on the runtime folder itself, so that nothing another copy has just
// created and locked is ever removed.
//
// Nothing here waits for the disk: the lock lives in the runtime folder,
// which is memory, and even the cache home's is never flushed.
#pragma once

#include <QString>

class SingleInstance {
public:
    // The lock for the program of this name, by default this program.
    explicit SingleInstance(const QString& programName = QString());
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // False only when another running copy holds the lock. When no lock can
    // be made at all (no folder to trust, it cannot be written, something
    // there that cannot be taken away) the question cannot be answered and
    // the program is let run: true. Asking again while holding the lock is
    // true. Never blocks.
    bool tryAcquire();

    bool isHeld() const;
    // Gives the lock up and removes its file. Safe to call from an end task.
    void release();

    // The lock file; empty when there is no folder to trust for it.
    QString lockFilePath() const;

private:
    enum class Attempt { Held, Busy, Again, NoLock };
    Attempt lockOpened(int fd);
    Attempt clearAndCreate(bool guarded);

    QString m_path;
    int m_fd = -1;
};
