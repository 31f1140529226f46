#include "platform/SettingsStore.h"

#include "platform/modRTB.h"
#include "platform/Platform.h"

#include <QSettings>
#include <QVariant>

using modRTB::DecodeSetting;
using modRTB::EncodeSetting;

std::optional<QString> SettingsStore::ReadSetting(const QString& section, const QString& key)
{
    const QString path = Platform::current().settingsFilePath();
    if (path.isEmpty())
        return std::nullopt;
    QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return std::nullopt;
    settings.beginGroup(section);
    const QVariant stored = settings.value(EncodeSetting(key));
    settings.endGroup();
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
    QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return false;
    settings.beginGroup(section);
    settings.setValue(EncodeSetting(key), EncodeSetting(value));
    settings.endGroup();
    settings.sync();
    return settings.status() == QSettings::NoError;
}
