// SPDX-License-Identifier: MIT
#include "app/DesktopModule.h"

#include "reading/AppInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

#include <cstdio>

namespace {

using Entry = int (*)(int, char*[]);

int refuse(const QString& message)
{
    const QByteArray line = (AppInfo::applicationName() + QStringLiteral(": ") + message + QLatin1Char('\n')).toLocal8Bit();
    std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
    return 1;
}

} // namespace

namespace DesktopModule {

QStringList Candidates(const QString& executablePath)
{
    const QDir folder = QFileInfo(executablePath).absoluteDir();
    const QString file = QStringLiteral(RURUDEZ_DESKTOP_MODULE_FILE);
    return {folder.absoluteFilePath(file),
            QDir::cleanPath(folder.absoluteFilePath(QStringLiteral(RURUDEZ_DESKTOP_MODULE_INSTALLED) + QLatin1Char('/') + file))};
}

int Run(int argc, char* argv[])
{
    // The executable's own path, whatever the current folder and however it
    // was started.
    const QString executable = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    if (executable.isEmpty())
        return refuse(QStringLiteral("cannot find where the program lies, so the window cannot be opened."));
    const QStringList candidates = Candidates(executable);
    QString path = candidates.constLast();
    for (const QString& candidate : candidates) {
        if (QFileInfo(candidate).isFile()) {
            path = candidate;
            break;
        }
    }
    QLibrary library(path);
    if (!library.load())
        return refuse(QStringLiteral("cannot open the window: %1").arg(library.errorString()));
    const auto entry = reinterpret_cast<Entry>(library.resolve(kEntryName));
    if (!entry)
        return refuse(QStringLiteral("cannot open the window: %1").arg(library.errorString()));
    // The library stays loaded until the process ends: its objects live on
    // in Qt's tables after the event loop has returned.
    return entry(argc, argv);
}

} // namespace DesktopModule
