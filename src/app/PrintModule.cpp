// SPDX-License-Identifier: MIT
#include "app/PrintModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <dlfcn.h>

#include <memory>

namespace {

struct LoadedEntry {
    QString path;
    ReadingPrint::Entry entry = nullptr;
};

// Loads the library once and finds its entry; on failure says why.
bool load(LoadedEntry& loaded, QString* error)
{
    if (loaded.entry)
        return true;
    if (loaded.path.isEmpty()) {
        *error = QCoreApplication::translate("PrintModule", "the printing library cannot be found.");
        return false;
    }
    // Checked first: QLibrary would go on to try other names for it.
    if (!QFileInfo(loaded.path).isFile()) {
        *error = QCoreApplication::translate("PrintModule", "the printing library %1 is missing.").arg(loaded.path);
        return false;
    }
    QLibrary library(loaded.path);
    if (!library.load()) {
        *error = QCoreApplication::translate("PrintModule", "the printing library could not be loaded: %1").arg(library.errorString());
        return false;
    }
    loaded.entry = reinterpret_cast<ReadingPrint::Entry>(library.resolve(ReadingPrint::kEntryName));
    if (!loaded.entry) {
        *error = QCoreApplication::translate("PrintModule", "%1 is not a printing library of this program.").arg(loaded.path);
        library.unload();
        return false;
    }
    // The library stays loaded until the process ends: the print dialog's
    // classes stay registered with Qt.
    return true;
}

} // namespace

namespace PrintModule {

QString BesideThisModule()
{
    // Never the current folder: without the file this code lies in, no
    // path at all.
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&BesideThisModule), &info) == 0 || !info.dli_fname || !*info.dli_fname)
        return QString();
    const QDir folder = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absoluteDir();
    return folder.absoluteFilePath(QStringLiteral(RURUDEZ_PRINT_MODULE_FILE));
}

ReadingPrint::Printing Loader(const QString& path)
{
    auto loaded = std::make_shared<LoadedEntry>();
    loaded->path = path;
    return [loaded](const ReadingReport& report, QWidget* parent, QString* error) {
        QString reason;
        ReadingPrint::Outcome outcome = ReadingPrint::Outcome::Failed;
        if (load(*loaded, &reason)) {
            const int answer = loaded->entry(&report, parent, &reason);
            if (answer == int(ReadingPrint::Outcome::Printed) || answer == int(ReadingPrint::Outcome::Cancelled))
                outcome = ReadingPrint::Outcome(answer);
        }
        if (error)
            *error = reason;
        return outcome;
    };
}

} // namespace PrintModule
