// SPDX-License-Identifier: MIT
// ReadingFile: saves a reading card as a PNG image or a PDF document.
//
// All or nothing: the file is written beside its final place under a
// temporary name and takes the final name only once it is complete, so a
// failure leaves whatever was there before untouched and no part of the new
// file behind. It asks nothing and shows no messages: the caller chooses the
// path and tells the user when saving failed.
#pragma once

#include "forms/ReadingReport.h"

#include <QPageSize>
#include <QString>

class ReadingFile {
public:
    enum class Format { Png, Pdf };

    // The file name suffix of a format, without the dot.
    static QString Suffix(Format format);

    // The page a PDF is laid out on: Letter where the user's locale measures
    // in US units, A4 elsewhere.
    static QPageSize DefaultPageSize();

    // Writes the card of `report` to `path`. On failure returns false and,
    // when `error` is given, says why.
    static bool Save(const ReadingReport& report, const QString& path, Format format, QString* error = nullptr);
};
