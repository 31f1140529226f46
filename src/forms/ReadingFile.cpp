// SPDX-License-Identifier: MIT
#include "forms/ReadingFile.h"

#include "forms/ReadingCard.h"

#include <QImageWriter>
#include <QLocale>
#include <QPageLayout>
#include <QPdfWriter>
#include <QSaveFile>

namespace {

// PDF resolution in dots per inch; the card is scaled onto the page at this resolution.
constexpr int kPdfResolution = 300;

bool writePng(const ReadingCard& card, QSaveFile& file, QString* error)
{
    QImageWriter writer(&file, "png");
    if (writer.write(card.ToImage()))
        return true;
    *error = writer.errorString();
    return false;
}

bool writePdf(const ReadingCard& card, QSaveFile& file, QString* error)
{
    QPdfWriter writer(&file);
    writer.setResolution(kPdfResolution);
    writer.setCreator(QStringLiteral("Rurudez"));
    writer.setTitle(QStringLiteral("Rurudez reading"));
    // The page size follows the locale, in portrait with 12 mm margins on every side.
    writer.setPageLayout(QPageLayout(ReadingFile::DefaultPageSize(), QPageLayout::Portrait,
                                     QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter));
    if (card.PaintPage(writer))
        return true;
    *error = QStringLiteral("The document could not be drawn.");
    return false;
}

} // namespace

QString ReadingFile::Suffix(Format format)
{
    return format == Format::Png ? QStringLiteral("png") : QStringLiteral("pdf");
}

QPageSize ReadingFile::DefaultPageSize()
{
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize(QPageSize::Letter)
                                                                               : QPageSize(QPageSize::A4);
}

// Gathers the reason in a local string, so `error` is written only on failure and only when it was
// given.
bool ReadingFile::Save(const ReadingReport& report, const QString& path, Format format, QString* error)
{
    QString reason;
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly);
    if (!written) {
        reason = file.errorString();
    } else {
        const ReadingCard card(report);
        // The card is drawn into the save file, not into the final path, until commit.
        written = format == Format::Png ? writePng(card, file, &reason) : writePdf(card, file, &reason);
        if (written) {
            // Only commit puts the finished file at `path`; if it fails, the earlier file there
            // stays as it was.
            written = file.commit();
            if (!written)
                reason = file.errorString();
        } else {
            // Marks the write as cancelled, so the temporary file never takes the final name.
            file.cancelWriting();
        }
    }
    if (!written && error)
        *error = reason;
    return written;
}
