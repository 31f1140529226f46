// SPDX-License-Identifier: MIT
#include "app/PrintModule.h"

#include "app/TrustedModule.h"

#include <QCoreApplication>

#include <dlfcn.h>

#include <memory>

namespace {

struct LoadedEntry {
    QByteArray path;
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
    if (!TrustedModule::Exists(loaded.path)) {
        *error = QCoreApplication::translate("PrintModule", "the printing library %1 is missing.")
                     .arg(TrustedModule::Shown(loaded.path));
        return false;
    }
    QString reason;
    // The library stays loaded until the process ends: the print dialog's
    // classes stay registered with Qt.
    loaded.entry = reinterpret_cast<ReadingPrint::Entry>(
        TrustedModule::Load(loaded.path, ReadingPrint::kEntryName, &reason));
    if (!loaded.entry) {
        *error = QCoreApplication::translate("PrintModule", "the printing library could not be loaded: %1").arg(reason);
        return false;
    }
    return true;
}

} // namespace

namespace PrintModule {

QByteArray BesideThisModule()
{
    // Never the current folder: without the file this code lies in, no
    // path at all.
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&BesideThisModule), &info) == 0)
        return QByteArray();
    const QByteArray file = TrustedModule::LoadedFrom(info.dli_fname);
    if (!file.startsWith('/'))
        return QByteArray();
    return TrustedModule::FolderOf(file) + '/' + RURUDEZ_PRINT_MODULE_FILE;
}

ReadingPrint::Printing Loader(const QByteArray& path)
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
