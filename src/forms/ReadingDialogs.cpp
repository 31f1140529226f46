// SPDX-License-Identifier: MIT
#include "forms/ReadingDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

#include <utility>

namespace ReadingDialogs {

namespace {

// Created on first use and empty until SetSaveChooser puts something in it; while empty, the file
// dialog is used.
SaveChooser& saveChooser()
{
    static SaveChooser chooser;
    return chooser;
}

PrintChooser& printChooser()
{
    static PrintChooser chooser;
    return chooser;
}

// Offers PNG or PDF, starting in the pictures folder or, when it is missing, the home folder, with
// a suggested name ending in .png.
std::optional<SaveTarget> fileDialog(QWidget* parent, const QString& suggestedName)
{
    const QString pngFilter = QStringLiteral("PNG image (*.png)");
    const QString pdfFilter = QStringLiteral("PDF document (*.pdf)");
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    // Preselects PNG; the dialog writes the filter the user chose back into this variable.
    QString filter = pngFilter;
    QString path = QFileDialog::getSaveFileName(parent, QStringLiteral("Save Reading As"),
                                                QDir(folder).filePath(suggestedName + QStringLiteral(".png")),
                                                pngFilter + QStringLiteral(";;") + pdfFilter, &filter);
    // An empty path means the user cancelled.
    if (path.isEmpty())
        return std::nullopt;
    const auto format = filter == pdfFilter ? ReadingFile::Format::Pdf : ReadingFile::Format::Png;
    // The filter decides the format; the name gets its suffix if it lacks it.
    const QString suffix = QLatin1Char('.') + ReadingFile::Suffix(format);
    // The check ignores case: "rex" saved as PDF becomes "rex.pdf", while "REX.PDF" is kept as
    // typed.
    if (!path.endsWith(suffix, Qt::CaseInsensitive))
        path += suffix;
    return SaveTarget{path, format};
}

bool printDialog(QPrinter& printer, QWidget* parent)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Print Reading"));
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

std::optional<SaveTarget> ChooseSaveTarget(QWidget* parent, const QString& suggestedName)
{
    // A set chooser takes over from the dialog completely, and its answer is returned as it is.
    if (const SaveChooser& chooser = saveChooser())
        return chooser(parent, suggestedName);
    return fileDialog(parent, suggestedName);
}

bool ChoosePrinter(QPrinter& printer, QWidget* parent)
{
    if (const PrintChooser& chooser = printChooser())
        return chooser(printer, parent);
    return printDialog(printer, parent);
}

SaveChooser SetSaveChooser(SaveChooser chooser)
{
    // Returns the chooser that was set before, so the caller can put it back later.
    return std::exchange(saveChooser(), std::move(chooser));
}

PrintChooser SetPrintChooser(PrintChooser chooser)
{
    return std::exchange(printChooser(), std::move(chooser));
}

} // namespace ReadingDialogs
