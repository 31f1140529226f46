// SPDX-License-Identifier: MIT
// SingleInstance: one running copy of the program per user.
//
// The running copy holds an exclusive flock() on a file named after the
// program and the machine, in the first of LockPlace's places where a lock
// can be had. Only the lock counts, never the file: one left by a copy that
// was killed is simply locked again, and the system drops the lock however
// its holder ends. Another user's copy, with a home of its own, does not
// count.
//
// Anything else at the lock file's place (a link, a pipe, a device, an empty
// folder, a file this user cannot open) is taken away first, as the folder is
// the user's own; that happens under a short flock on the folder, so that no
// other copy's fresh lock file goes with it. Nothing here waits for the disk.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class SingleInstance {
public:
    // The lock for the program of this name, by default this program.
    explicit SingleInstance(const QString& programName = QString());
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // False only when another running copy holds the lock. A place where no
    // lock can be made (no folder to trust, it cannot be written, something
    // there that cannot be taken away) gives way to the next. When there is
    // none at all, the question cannot be answered: the program is let run
    // (true), and one line on standard error says so. Asking again while
    // holding the lock is true. Never blocks.
    bool tryAcquire();

    bool isHeld() const;
    // Gives the lock up and removes its file. Safe to call from an end task.
    void release();

    // The lock file: the one held, else the last one tried, else the first
    // place's; empty when there is no home to put it in.
    QString lockFilePath() const;

private:
    enum class Attempt { Held, Busy, Again, NoLock };
    Attempt attemptHere();
    Attempt lockOpened(int fd);
    Attempt clearAndCreate(bool guarded);

    QList<QByteArray> m_candidates;
    QString m_path;
    int m_fd = -1;
};
