// SPDX-License-Identifier: MIT
// ReadingFile: saves a reading card as a PNG image or a PDF document and
// offers it to the clipboard.
//
// All or nothing: a file is written beside its final place under a temporary
// name and takes the final name only once it is complete, so a failure at any
// point leaves whatever was there before untouched and no part of the new
// file behind. That holds for a printer that prints into a PDF file as well:
// printing writes that file through SavePdf.
//
// It asks nothing and shows no messages: the caller chooses the path and
// tells the user, with the reason given here, when it failed.
#pragma once

#include "reading/ReadingReport.h"

#include <QPageLayout>
#include <QPageSize>
#include <QString>

class QMimeData;

class ReadingFile {
public:
    enum class Format { Png, Pdf };

    // The file name suffix of a format, without the dot.
    static QString Suffix(Format format);

    // The page a PDF is laid out on: Letter where the user's locale measures
    // in US units, A4 elsewhere.
    static QPageSize DefaultPageSize();

    // The page, with its margins, that Save lays a PDF out on.
    static QPageLayout DefaultPageLayout();

    // The reading's title without the characters a file name cannot or
    // should not hold, without a suffix: what Save and Print to File offer.
    // Cut between characters where need be, so that with its ending it
    // takes at most 255 bytes, the longest name a file system takes.
    static QString SuggestedName(const ReadingReport& report);

    // Writes the card of `report` to `path`: the PNG in the window's look,
    // the PDF in paper's, titled with the reading's title. On failure
    // returns false and, when `error` is given, says why.
    static bool Save(const ReadingReport& report, const QString& path, Format format, QString* error = nullptr);

    // Writes the card of `report` in paper's look to `path` as a PDF laid
    // out on `layout` at `resolution` dots per inch, all or nothing as Save
    // does; what a printer that prints into a PDF file writes.
    static bool SavePdf(const ReadingReport& report, const QString& path, const QPageLayout& layout, int resolution,
                        QString* error = nullptr);

    // Writes `data` to `path`, all or nothing as Save does: the candidate
    // names saved as CSV.
    static bool SaveData(const QString& path, const QByteArray& data, QString* error = nullptr);

    // The reading as plain text and the card as an image, for one clipboard
    // entry.
    static QMimeData* ToMimeData(const ReadingReport& report);
};
