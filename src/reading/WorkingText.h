// SPDX-License-Identifier: MIT
// WorkingText: shows how a name number was made, as one short plain text
// for a tooltip and a screen reader.
//
//     C 3 + H 8 + A 1 + R 9 + L 3 + I 9 + E 5 = 38, 3 + 8 = 11, kept as a master number.
//     Not counted: ë, blank, 2
//     Left out at the 32,767 limit: 4 letters.
//
// The first line always ends with the name number. The second line, for
// the characters that counted nothing, and the third, for letters that did
// not fit into the letter total, appear only when they have something to
// say. However long the name, the text stays short: the sum shows the
// first letters and the count of the rest, the list of characters likewise.
#pragma once

#include "engine/modPetNumerology.h"

#include <QString>

#include <string_view>

namespace WorkingText {

// How many letters the sum spells out before it counts the rest.
inline constexpr int kShownLetters = 20;
// How many different uncounted characters are named before the rest are
// counted.
inline constexpr int kShownCharacters = 12;
static_assert(kShownLetters <= int(modPetNumerology::NameNumberWorking::kKeptLetters)
              && kShownCharacters <= int(modPetNumerology::NameNumberWorking::kKeptCharacters));

QString Describe(const modPetNumerology::NameNumberWorking& working);

// Describe(modPetNumerology::ExplainNameNumber(name)); the name is UTF-8.
QString ForName(std::string_view name);

// The text with its lines broken between words to at most `width`
// characters (a single longer word keeps a line to itself): a tooltip that
// reads comfortably. Describe's text stays within a dozen such lines.
QString Wrapped(const QString& text, int width = 60);

} // namespace WorkingText
