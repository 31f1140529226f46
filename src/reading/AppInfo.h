// SPDX-License-Identifier: MIT
// AppInfo: the program's fixed names, in one place.
#pragma once

#include <QString>

namespace AppInfo {

// The product name: caption of every message box.
inline QString title() { return QStringLiteral("Rurudez"); }
// The caption of all three windows.
inline QString windowCaption() { return QStringLiteral("Rurudez v1.0"); }
// The application name, used for the settings file and the instance lock.
inline QString applicationName() { return QStringLiteral("rurudez"); }
// The desktop entry's name without ".desktop": the Wayland app id, by which
// the desktop finds the program's entry and icon.
inline QString desktopFileName() { return QStringLiteral("com.rurudez.Rurudez"); }
// The settings file below the per-user configuration folder.
inline QString settingsFileName() { return QStringLiteral("rurudez/rurudez.ini"); }

} // namespace AppInfo
