// SPDX-License-Identifier: MIT
#include "card/ReadingFile.h"

#include "card/ReadingCard.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QLocale>
#include <QMimeData>
#include <QPageLayout>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBoundaryFinder>

#include <functional>

namespace {

constexpr int kPdfResolution = 300;

bool writePng(const ReadingReport& report, QIODevice& file, QString* error)
{
    QImageWriter writer(&file, "png");
    if (writer.write(ReadingCard(report).ToImage()))
        return true;
    *error = writer.errorString();
    return false;
}

bool writePdf(const ReadingReport& report, QIODevice& file, const QPageLayout& layout, int resolution,
              QString* error)
{
    QPdfWriter writer(&file);
    writer.setResolution(resolution);
    writer.setCreator(QStringLiteral("Rurudez"));
    writer.setTitle(report.Title());
    writer.setPageLayout(layout);
    if (ReadingCard(report, ReadingCard::Look::Paper).PaintPage(writer))
        return true;
    *error = QCoreApplication::translate("ReadingFile", "The document could not be drawn.");
    return false;
}

// Writes all of `data` to `file`, a piece at a time. A write that stops
// short is followed by another for the rest, so that a failure is told by
// the system's reason, not merely by a short count.
bool writeAll(QSaveFile& file, const QByteArray& data)
{
    qint64 done = 0;
    while (done < data.size()) {
        const qint64 written = file.write(data.constData() + done, data.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// Makes the file's content with `write`, then writes it to `path`, all or
// nothing.
bool saveAtomically(const QString& path, const std::function<bool(QIODevice&, QString*)>& write, QString* error)
{
    QString reason;
    QBuffer content;
    content.open(QIODevice::WriteOnly);
    bool written = write(content, &reason);
    if (written) {
        QSaveFile file(path);
        written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        if (written) {
            written = writeAll(file, content.data());
            if (!written) {
                reason = file.errorString();
                file.cancelWriting();
            } else {
                written = file.commit();
            }
        }
        if (!written && reason.isEmpty())
            reason = file.errorString();
    }
    if (!written && error)
        *error = reason;
    return written;
}

// An accent or other mark that belongs to the letter before it.
bool isMark(char32_t code)
{
    const QChar::Category category = QChar::category(code);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
        || category == QChar::Mark_Enclosing;
}

// The longest file name most file systems take, in bytes of the file-name
// encoding, and the room its ending needs (".png" or ".pdf").
constexpr qsizetype kLongestFileName = 255;
constexpr qsizetype kEndingRoom = 4;

// `name` cut between two characters as a reader sees them, so that it
// still fits with its ending; the ending is what saving and Print to File
// add to it.
QString fitFileName(const QString& name)
{
    if (QFile::encodeName(name).size() + kEndingRoom <= kLongestFileName)
        return name;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, name);
    characters.toEnd();
    for (qsizetype end = characters.toPreviousBoundary(); end > 0; end = characters.toPreviousBoundary()) {
        const QString shorter = name.left(end).trimmed();
        if (QFile::encodeName(shorter).size() + kEndingRoom <= kLongestFileName)
            return shorter;
    }
    return QString();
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

QPageLayout ReadingFile::DefaultPageLayout()
{
    return QPageLayout(DefaultPageSize(), QPageLayout::Portrait, QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
}

QString ReadingFile::SuggestedName(const ReadingReport& report)
{
    // Whole characters, those beyond the first plane too.
    QString name;
    for (const char32_t code : report.Title().toUcs4()) {
        if (QChar::isLetterOrNumber(code) || isMark(code) || code == U' ' || code == U'-')
            name.append(QString::fromUcs4(&code, 1));
    }
    name = fitFileName(name.simplified());
    return name.isEmpty() ? QCoreApplication::translate("ReadingFile", "Pet numerology reading") : name;
}

bool ReadingFile::Save(const ReadingReport& report, const QString& path, Format format, QString* error)
{
    return saveAtomically(
        path,
        [&](QIODevice& file, QString* reason) {
            return format == Format::Png ? writePng(report, file, reason)
                                         : writePdf(report, file, DefaultPageLayout(), kPdfResolution, reason);
        },
        error);
}

bool ReadingFile::SavePdf(const ReadingReport& report, const QString& path, const QPageLayout& layout,
                          int resolution, QString* error)
{
    return saveAtomically(
        path, [&](QIODevice& file, QString* reason) { return writePdf(report, file, layout, resolution, reason); },
        error);
}

bool ReadingFile::SaveData(const QString& path, const QByteArray& data, QString* error)
{
    return saveAtomically(
        path,
        [&](QIODevice& file, QString* reason) {
            if (file.write(data) == data.size())
                return true;
            *reason = file.errorString();
            return false;
        },
        error);
}

QMimeData* ReadingFile::ToMimeData(const ReadingReport& report)
{
    auto* data = new QMimeData;
    data->setText(report.Text());
    data->setImageData(ReadingCard(report).ToImage());
    return data;
}
