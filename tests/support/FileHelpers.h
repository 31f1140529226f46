// SPDX-License-Identifier: MIT
// Reading and writing whole files in tests, for settings files prepared or
// checked by hand.
#pragma once

#include <QByteArray>
#include <QString>

namespace FileHelpers {

// Writes content to path, making its folder first; false when either fails.
bool writeFile(const QString& path, const QByteArray& content);

// The whole file, or an empty array when it cannot be read.
QByteArray readFile(const QString& path);

// A device that reads as endless zeros, for a link that must point at one.
// Run as root, a private node in folder: code that wrongly writes through
// the link then replaces that node, not the system's /dev/zero. Otherwise
// /dev/zero itself, which an ordinary user cannot replace. Empty when the
// node cannot be made.
QString zeroDevice(const QString& folder);

} // namespace FileHelpers
