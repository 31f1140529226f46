// SPDX-License-Identifier: MIT
// SingleInstance: one running copy of the program per user.
//
// The running copy holds a lock file named after the program in the user's
// runtime folder (QStandardPaths::RuntimeLocation, $XDG_RUNTIME_DIR on
// Linux). Only a running holder counts: a lock file left behind by a copy
// that died without cleaning up (killed, crashed), one that cannot be read
// (empty, garbage, a dangling link) and one naming the asking process itself
// (left by a run in another PID namespace) are cleared and taken (see
// platform/StaleLock.h). Another user has a runtime folder of their own, so
// their copy does not count either. Creating the lock file is atomic: of two
// copies started at the same moment exactly one gets it.
#pragma once

#include <QString>

#include <memory>

class QLockFile;

class SingleInstance {
public:
    // The lock for the program of this name, by default this program.
    explicit SingleInstance(const QString& programName = QString());
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // False only when another running copy holds the lock. When no lock can
    // be made at all (no runtime folder, it cannot be written) the question
    // cannot be answered and the program is let run: true. Asking again
    // while holding the lock is true.
    bool tryAcquire();

    bool isHeld() const;
    void release();

    // The lock file; empty when there is no runtime folder.
    QString lockFilePath() const;

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};
