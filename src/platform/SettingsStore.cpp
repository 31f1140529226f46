// SPDX-License-Identifier: MIT
#include "platform/SettingsStore.h"

#include "platform/modRTB.h"
#include "platform/Platform.h"
#include "platform/StaleLock.h"

#include <QSettings>
#include <QVariant>

#include <memory>

using modRTB::DecodeSetting;
using modRTB::EncodeSetting;

namespace {

// The settings file at path, ready to use. QSettings guards the file with
// a lock file beside it and waits for a lock that nobody holds until it is
// 30 s old; a run killed while it wrote the settings can leave such a lock
// behind, and the next start would hang that long before its window shows.
// An abandoned lock is cleared first. The file is always replaced as a
// whole (written beside it, then renamed), so a killed run leaves either
// the old or the new file, never half of one.
std::unique_ptr<QSettings> openSettings(const QString& path)
{
    StaleLock::clear(path + QStringLiteral(".lock"));
    auto settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
    settings->setAtomicSyncRequired(true);
    return settings;
}

} // namespace

std::optional<QString> SettingsStore::ReadSetting(const QString& section, const QString& key)
{
    const QString path = Platform::current().settingsFilePath();
    if (path.isEmpty())
        return std::nullopt;
    const auto settings = openSettings(path);
    if (settings->status() != QSettings::NoError)
        return std::nullopt;
    settings->beginGroup(section);
    const QVariant stored = settings->value(EncodeSetting(key));
    settings->endGroup();
    // Anything that is not plain text (a list, for one) cannot have been
    // written by the program; it decodes to nothing usable, like a missing
    // entry.
    if (!stored.isValid() || stored.typeId() != QMetaType::QString)
        return QString();
    return DecodeSetting(stored.toString());
}

bool SettingsStore::WriteSetting(const QString& section, const QString& key, const QString& value)
{
    const QString path = Platform::current().settingsFilePath();
    if (path.isEmpty())
        return false;
    const auto settings = openSettings(path);
    if (settings->status() != QSettings::NoError)
        return false;
    settings->beginGroup(section);
    settings->setValue(EncodeSetting(key), EncodeSetting(value));
    settings->endGroup();
    settings->sync();
    return settings->status() == QSettings::NoError;
}
