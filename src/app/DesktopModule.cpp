// SPDX-License-Identifier: MIT
#include "app/DesktopModule.h"

#include "app/TrustedModule.h"
#include "reading/AppInfo.h"
#include "reading/Language.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace {

int refuse(const QString& message)
{
    const QByteArray line = (AppInfo::applicationName() + QStringLiteral(": ") + message + QLatin1Char('\n')).toLocal8Bit();
    std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
    return 1;
}

// `path` without "." and ".." parts or doubled slashes; `path` is absolute
// and its folders are real, as the kernel tells the executable's.
QByteArray cleaned(const QByteArray& path)
{
    QList<QByteArray> parts;
    for (const QByteArray& part : path.split('/')) {
        if (part.isEmpty() || part == ".")
            continue;
        if (part == "..") {
            if (!parts.isEmpty())
                parts.removeLast();
            continue;
        }
        parts.append(part);
    }
    return '/' + parts.join('/');
}

} // namespace

namespace DesktopModule {

QByteArray InstalledFolder()
{
    return QByteArrayLiteral(RURUDEZ_DESKTOP_MODULE_FOLDER);
}

QList<QByteArray> Candidates(const QByteArray& executable, const QByteArray& installedFolder)
{
    const QByteArray file = QByteArrayLiteral(RURUDEZ_DESKTOP_MODULE_FILE);
    const QByteArray folder = TrustedModule::FolderOf(executable);
    QList<QByteArray> candidates{cleaned(folder + '/' + file),
                                 cleaned(folder + '/' + RURUDEZ_DESKTOP_MODULE_FROM_BIN + '/' + file)};
    // Installed at the prefix it was built for, the relative place is this
    // one: looked in once.
    if (!installedFolder.isEmpty()) {
        const QByteArray installed = cleaned(installedFolder + '/' + file);
        if (!candidates.contains(installed))
            candidates.append(installed);
    }
    return candidates;
}

Entry Load(const QList<QByteArray>& candidates, QString* error)
{
    for (const QByteArray& candidate : candidates) {
        if (TrustedModule::Exists(candidate))
            return reinterpret_cast<Entry>(TrustedModule::Load(candidate, kEntryName, error));
    }
    QStringList shown;
    for (const QByteArray& candidate : candidates)
        shown.append(TrustedModule::Shown(candidate));
    *error = QCoreApplication::translate("DesktopModule", "%1 is missing; looked for %2")
                 .arg(QLatin1String(RURUDEZ_DESKTOP_MODULE_FILE),
                      shown.join(QCoreApplication::translate("DesktopModule", ", ", "between the places looked in")));
    return nullptr;
}

int Run(int argc, char* argv[])
{
    Entry entry = nullptr;
    {
        // The user's language is known before the library is looked for, so
        // that every reason it cannot be opened speaks it. This application
        // object is gone before the window's own is made.
        int coreArgc = 1;
        QCoreApplication core(coreArgc, argv);
        Language::Install();
        const auto refuseInLanguage = [](const QString& message) {
            const int status = refuse(message);
            Language::Uninstall();
            return status;
        };
        // The executable's own path, whatever the current folder and however
        // it was started: a copy or a hard link elsewhere looks beside itself.
        const QByteArray executable = TrustedModule::ExecutablePath();
        if (executable.isEmpty())
            return refuseInLanguage(QCoreApplication::translate(
                "DesktopModule", "cannot find where the program lies, so the window cannot be opened."));
        QString error;
        entry = Load(Candidates(executable), &error);
        if (!entry)
            return refuseInLanguage(QCoreApplication::translate("DesktopModule", "cannot open the window: %1").arg(error));
        Language::Uninstall();
    }
    // The library stays loaded until the process ends: its objects live on
    // in Qt's tables after the event loop has returned.
    return entry(argc, argv);
}

} // namespace DesktopModule
