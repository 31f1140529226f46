// SPDX-License-Identifier: MIT
// SettingsStore: the program's per-user settings, one INI file at
// Platform::current().settingsFilePath().
//
// Entries are addressed by section and key; keys and values are kept in the
// shifted form of modRTB (the key is encoded on every read and write, a value
// is encoded when written and decoded when read), so callers pass and get
// plain text. Every write is flushed to disk at once and checked.
//
// Only regular files are ever opened. When the settings file or the lock
// file QSettings keeps beside it is anything else (a named pipe, a device,
// a folder, a link to anything but a regular file), it is left alone and
// the store cannot be used: nothing ever blocks on it. A link to a regular
// file is followed, so that a settings file kept elsewhere still works.
//
// A store that cannot be used never shows a message: the failure is handed
// to the caller, who decides what it means.
#pragma once

#include <QString>

#include <optional>

class SettingsStore {
public:
    // The decoded value, "" when the entry does not exist, or nothing when
    // the store cannot be read (no settings path, an unreadable file, a
    // file that is not UTF-8 text in INI lines, something other than a file
    // where the file or its lock should be).
    static std::optional<QString> ReadSetting(const QString& section, const QString& key);

    // True when the value is on disk. False when it could not be written (no
    // settings path, a file where the folder should be, no permission), and
    // also when the store cannot be read as above: a file the program does
    // not understand is left exactly as it is rather than overwritten.
    static bool WriteSetting(const QString& section, const QString& key, const QString& value);

    // Removes the unfinished new settings files ("rurudez.ini.AEdZDc") that
    // a run killed while it replaced the file left beside it, once they are
    // more than a minute old: a write under way in another process is never
    // that slow.
    static void RemoveLeftovers();
};
