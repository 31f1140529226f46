// SPDX-License-Identifier: MIT
// A user's session for the tests that run the lock helper as real
// processes: a private home with runtime, configuration and lock folders,
// and the helper launched in them.
#pragma once

#include "app/LockPlace.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <unistd.h>

namespace LockSession {

inline const QString kHelper = QStringLiteral(HELPER);

// Run as root, the test plays an ordinary user with the id below: root
// opens any file, and a file another user owns is part of what is tried.
constexpr uid_t kOrdinaryUser = 65534;

// A user's session: their own runtime and configuration folders.
class Session {
public:
    // An ordinary user's session: when the test runs as root, the folders
    // belong to kOrdinaryUser and the helper runs as that user.
    enum class User { Tester, Ordinary };

    explicit Session(User user = User::Tester)
        : m_asOther(user == User::Ordinary && ::geteuid() == 0)
    {
        QVERIFY(m_home.isValid());
        const QString cache = QDir(m_home.path()).filePath(QStringLiteral(".cache"));
        for (const QString& folder : {runtimeFolder(), cache, lockFolder()}) {
            QVERIFY(QDir().mkpath(folder));
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        if (m_asOther) {
            for (const QString& folder : {m_home.path(), runtimeFolder(), cache, lockFolder()})
                QVERIFY(::chown(QFile::encodeName(folder).constData(), kOrdinaryUser, kOrdinaryUser) == 0);
        }
    }

    // The user the helper runs as: files they own are "their own".
    uid_t user() const { return m_asOther ? kOrdinaryUser : ::geteuid(); }

    QString home() const { return m_home.path(); }
    QString runtimeFolder() const { return QDir(m_home.path()).filePath(QStringLiteral("run")); }
    // Where the program keeps its lock in this home: the first of its
    // places, unless that one is blocked.
    QString lockFolder() const { return QDir(m_home.path()).filePath(QStringLiteral(".cache/rurudez")); }
    QString lockFile() const { return QDir(lockFolder()).filePath(lockName()); }
    static QString lockName()
    {
        return QStringLiteral("rurudez-%1.lock").arg(QString::fromLatin1(LockPlace::OfThisStart().machine));
    }

    // Starts the helper in this session; `changes` set further variables,
    // and an empty value takes a variable away.
    std::unique_ptr<QProcess> launch(const QStringList& arguments,
                                     const QProcessEnvironment& changes = QProcessEnvironment()) const
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), m_home.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir(m_home.path()).filePath(QStringLiteral(".config")));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), QDir(m_home.path()).filePath(QStringLiteral(".cache")));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.remove(QStringLiteral("FLATPAK_ID"));
        for (const QString& name : changes.keys()) {
            if (changes.value(name).isEmpty())
                environment.remove(name);
            else
                environment.insert(name, changes.value(name));
        }
        process->setProcessEnvironment(environment);
        if (m_asOther) {
            const QString id = QString::number(kOrdinaryUser);
            process->start(QStringLiteral("setpriv"), QStringList{QStringLiteral("--reuid=") + id,
                                                                  QStringLiteral("--regid=") + id,
                                                                  QStringLiteral("--clear-groups"), kHelper}
                                                          + arguments);
        } else {
            process->start(kHelper, arguments);
        }
        return process;
    }

private:
    QTemporaryDir m_home;
    bool m_asOther = false;
};

// The helper's first line of output.
inline QString firstLine(QProcess& process)
{
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(10000))
            return QStringLiteral("<no answer>");
    }
    return QString::fromUtf8(process.readLine()).trimmed();
}

// Lets a holder go: its standard input closes and it ends normally.
inline void letGo(QProcess& process)
{
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitCode(), 0);
}

} // namespace LockSession
