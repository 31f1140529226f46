// SPDX-License-Identifier: MIT
// CandidateList: the first names a person weighs for a new pet, read from
// what was typed or pasted (one per line, or separated by commas) or from
// the terminal's arguments and lines.
//
// Each name is trimmed of blanks at both ends, as a name box's text is; a
// blank entry is passed over, and a name given again, in any letter case,
// is kept once, where it first came. Names are taken as they are: one
// without a letter from A to Z has the number 0 and no reading.
//
// A list is refused whole, never cut short, when one of its names is longer
// than the longest name the program is built for, or when it holds more
// than kMostNames names: the caller says so and keeps what it had.
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace CandidateList {

// The longest name, in characters as a person counts them (an emoji is one).
inline constexpr qsizetype kLongestName = 32767;
// The most names a list may hold, blank entries not counted, repeats counted.
inline constexpr qsizetype kMostNames = 100000;

enum class Refusal { None, NameTooLong, TooManyNames };

struct Candidates {
    QStringList names;
    Refusal refusal = Refusal::None; // when not None, names is empty
};

// Gathers a list one entry at a time, for lists read a line at a time.
class Gatherer {
public:
    // Room for about `entries` names, so that a long list is not rehashed
    // again and again as it grows.
    void reserve(qsizetype entries);
    // False once the list is refused: the entries after it change nothing.
    bool add(QStringView entry);
    Candidates result();

private:
    bool refuse(Refusal refusal);

    Candidates m_result;
    QSet<QString> m_seen; // the names kept, case folded
    qsizetype m_given = 0;
};

// Names separated by line breaks (LF, CR or both) and commas.
Candidates FromText(QStringView text);

// Names given one by one: each is one name, commas and all.
Candidates FromNames(const QStringList& names);

// Popular dog and cat names that the program ships, one a line, for a
// person who wishes for a number and has no names in mind.
QStringList Suggestions();

// What the window and the terminal say when a list is refused.
QString RefusalMessage(Refusal refusal);

} // namespace CandidateList
