// SPDX-License-Identifier: MIT
#include "FileHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace FileHelpers {

bool writeFile(const QString& path, const QByteArray& content)
{
    // QFile does not create missing folders, so the parent path is made first.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile file(path);
    // A short write counts as failure, just like a failed open.
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A missing file and an empty file both give an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString zeroDevice(const QString& folder)
{
    // mknod of a character device needs root, which is why every other user gets the shared device
    // instead.
    if (::geteuid() != 0)
        return QStringLiteral("/dev/zero");
    const QString node = QDir(folder).filePath(QStringLiteral("zero"));
    return ::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0666, makedev(1, 5)) == 0 ? node : QString();
}

} // namespace FileHelpers
