// SPDX-License-Identifier: MIT
// CharacterLimit: lengths of text as a person counts them. Qt measures a
// string in UTF-16 units, where an emoji or a character beyond the first
// plane takes two; a limit said in characters counts it once, and a cut
// never falls between its two halves.
#pragma once

#include <QString>
#include <QStringView>

class QLineEdit;

namespace CharacterLimit {

// The longest text the program's boxes take.
constexpr qsizetype kLongestText = 32767;

// The characters of `text`; a lone half of a pair counts as one.
qsizetype Count(QStringView text);

// The first `count` characters of `text`.
QString Left(const QString& text, qsizetype count);

// Makes `box` cut text past `limit` characters, as Qt's own maximum length
// does in UTF-16 units, but never inside a character.
void CutBeyond(QLineEdit* box, qsizetype limit = kLongestText);

} // namespace CharacterLimit
