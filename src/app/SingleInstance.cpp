// SPDX-License-Identifier: MIT
#include "app/SingleInstance.h"

#include "platform/AppInfo.h"
#include "platform/StaleLock.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

SingleInstance::SingleInstance(const QString& programName)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!folder.isEmpty()) {
        const QString name = programName.isEmpty() ? AppInfo::applicationName() : programName;
        m_path = QDir(folder).filePath(name + QStringLiteral(".lock"));
    }
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::tryAcquire()
{
    if (isHeld())
        return true;
    if (m_path.isEmpty())
        return true;
    // A lock file that nobody holds is cleared and the lock taken again;
    // another copy starting at the same moment may get it first.
    for (int round = 0; round < 3; ++round) {
        auto lock = std::make_unique<QLockFile>(m_path);
        // Never stale by age: only a holder whose process is gone gives it up.
        lock->setStaleLockTime(0);
        if (lock->tryLock(0)) {
            m_lock = std::move(lock);
            return true;
        }
        if (lock->error() != QLockFile::LockFailedError)
            return true;
        switch (StaleLock::clear(m_path)) {
        case StaleLock::State::Held:
            return false;
        case StaleLock::State::Stuck:
            return true; // a lock nobody holds and nobody can take: no answer
        case StaleLock::State::Free:
            break;
        }
    }
    return false;
}

bool SingleInstance::isHeld() const
{
    return m_lock && m_lock->isLocked();
}

void SingleInstance::release()
{
    m_lock.reset();
}

QString SingleInstance::lockFilePath() const
{
    return m_path;
}
