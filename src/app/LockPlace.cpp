// SPDX-License-Identifier: MIT
#include "app/LockPlace.h"

#include "reading/AppInfo.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A folder of this user's that nobody else can write to.
bool isOwnFolder(const QString& folder)
{
    struct stat info {};
    if (::stat(QFile::encodeName(folder).constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// Makes the folder for this user alone if it is missing; true when it is
// then a folder of the user's own.
bool makeOwnFolder(const QString& folder)
{
    if (::mkdir(QFile::encodeName(folder).constData(), S_IRWXU) != 0 && errno != EEXIST)
        return false;
    return isOwnFolder(folder);
}

// The runtime folder as the environment names it, when it can be trusted.
// Qt's own answer is not asked: without the variable it falls back to a
// folder under /tmp and warns about it on standard error.
QString runtimeFolder()
{
    const QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder) || !isOwnFolder(folder))
        return QString();
    return QDir::cleanPath(folder);
}

// An app id names one folder: no separators, nothing that climbs out.
bool isPlainName(const QString& id)
{
    return !id.isEmpty() && !id.contains(QLatin1Char('/')) && id != QLatin1String(".")
        && id != QLatin1String("..");
}

// The runtime folder's part that a Flatpak sandbox shares with the other
// starts of the same app; empty outside a sandbox.
QString sandboxFolder(const QString& runtime)
{
    const QString id = qEnvironmentVariable("FLATPAK_ID");
    if (!isPlainName(id))
        return QString();
    const QString apps = runtime + QStringLiteral("/app");
    const QString own = apps + QLatin1Char('/') + id;
    return makeOwnFolder(apps) && makeOwnFolder(own) ? own : QString();
}

// A folder of the program's in the user's cache home.
QString cacheFolder()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty() || !QDir::isAbsolutePath(cache) || !QDir().mkpath(cache))
        return QString();
    const QString folder = QDir(cache).filePath(AppInfo::applicationName());
    return makeOwnFolder(folder) ? folder : QString();
}

} // namespace

namespace LockPlace {

QString Folder()
{
    const QString runtime = runtimeFolder();
    if (runtime.isEmpty())
        return cacheFolder();
    const QString sandbox = sandboxFolder(runtime);
    return sandbox.isEmpty() ? runtime : sandbox;
}

} // namespace LockPlace
