// SPDX-License-Identifier: MIT
// SettingsStore: the program's per-user settings, one INI file at
// Platform::current().settingsFilePath().
//
// Entries are addressed by section and key; keys and values are kept in the
// shifted form of modRTB (the key is encoded on every read and write, a value
// is encoded when written and decoded when read), so callers pass and get
// plain text. Every write is flushed to disk at once and checked.
//
// A store that cannot be used never shows a message: the failure is handed
// to the caller, who decides what it means.
#pragma once

#include <QString>

#include <optional>

class SettingsStore {
public:
    // The decoded value, "" when the entry does not exist, or nothing when
    // the store cannot be read (no settings path, an unreadable or malformed
    // file, a folder where the file should be).
    static std::optional<QString> ReadSetting(const QString& section, const QString& key);

    // True when the value is on disk. False when it could not be written (no
    // settings path, a file where the folder should be, no permission), and
    // also when the existing file cannot be read: a file the program does not
    // understand is left alone rather than overwritten.
    static bool WriteSetting(const QString& section, const QString& key, const QString& value);
};
