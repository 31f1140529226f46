// SPDX-License-Identifier: MIT
// ReadingReport: the complete reading of a pet's two names, as data, as the
// plain text that Copy Reading puts on the clipboard and the terminal
// prints, and as JSON.
//
// It trims the names of blanks at both ends, as the window does, and takes
// whatever is left as it is: it refuses nothing and shows no message. A name
// without a letter from A to Z has the number 0 and the no-reading texts.
// It needs no widgets and no display, only Qt Core, so the terminal can
// build a reading without a window. It draws nothing; ReadingCard does.
#pragma once

#include "engine/modPetNumerology.h"

#include <QJsonObject>
#include <QString>

#include <array>

class ReadingReport {
public:
    // The reading of one of the two names.
    struct NameReading {
        QString heading; // "First name" or "Last name", as the window's tabs say
        QString name;    // trimmed
        int number = 0;
        QString keywords;
        QString interpretation;
        QString working; // WorkingText: how the number was made, one to three lines
        modPetNumerology::NameNumberWorking steps;
        bool hasReading = false; // false for a name without letters: keywords and interpretation are the no-reading texts
    };

    // The keywords and interpretation of a name number; the no-reading texts
    // for a number that has no reading.
    struct Meaning {
        QString keywords;
        QString interpretation;
        bool hasReading = false;
    };
    static Meaning MeaningOf(int number);

    // What a name without any letter from A to Z shows in place of a reading.
    static QString NoReadingKeywords();
    static QString NoReadingText();
    // What the window and the terminal say when a name is empty or blank.
    static QString FirstNameMissing();
    static QString LastNameMissing();

    static ReadingReport Of(const QString& firstName, const QString& lastName);

    // The reading of one name on its own, without a heading: what a list of
    // candidate names shows for each of them.
    static NameReading OfName(const QString& name);

    const NameReading& First() const { return m_names[0]; }
    const NameReading& Last() const { return m_names[1]; }
    const std::array<NameReading, 2>& Names() const { return m_names; }

    // What names the reading as a document, a print job or a file:
    // "Charlie Max - pet numerology reading", each name cut to its first
    // kTitleNameLength characters and an ellipsis when longer.
    static constexpr qsizetype kTitleNameLength = 40;
    QString Title() const;

    // For each name: heading and name, number, working, keywords and
    // interpretation, one per line; a blank line between the two names and
    // a line break at the end.
    QString Text() const;

    // {"formatVersion": 1, "firstName": {...}, "lastName": {...}}, each name
    // with name, number, keywords, interpretation (both null for a name
    // without a reading) and the working as data (letters with their
    // values, characters not counted, letter total, digit sums, master
    // number, and the working as text). The version goes up when a field
    // changes its meaning or goes away.
    static constexpr int kJsonFormatVersion = 1;
    QJsonObject Json() const;
    // One name's object of Json(): name, number, keywords, interpretation
    // and working.
    static QJsonObject NameJson(const NameReading& reading);

private:
    std::array<NameReading, 2> m_names;
};
