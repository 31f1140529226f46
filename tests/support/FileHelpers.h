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

} // namespace FileHelpers
