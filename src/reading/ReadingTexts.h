// SPDX-License-Identifier: MIT
// ReadingTexts: the eleven readings in the user's language.
//
// The engine holds the readings in English and stays free of Qt; the
// catalogue translates each keyword line and each interpretation keyed by
// its English text (context "Reading"). Without a catalogue, or for a text
// it does not know, the English text comes back unchanged.
#pragma once

#include <QString>
#include <QStringList>

#include <string_view>

namespace ReadingTexts {

// The English texts marked for translation, as lupdate finds them.
QStringList Marked();

// `english` (UTF-8) in the user's language.
QString Translated(std::string_view english);

} // namespace ReadingTexts
