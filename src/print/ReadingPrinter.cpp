// SPDX-License-Identifier: MIT
#include "print/ReadingPrinter.h"

#include "card/ReadingCard.h"
#include "card/ReadingFile.h"

#include <QCoreApplication>
#include <QPrintDialog>
#include <QPrinter>

#include <utility>

namespace ReadingPrinter {

namespace {

// One chooser shared by ChoosePrinter and SetPrintChooser, created empty on first use, so the real
// dialog is used until a replacement is installed.
PrintChooser& printChooser()
{
    static PrintChooser chooser;
    return chooser;
}

// Runs the platform dialog modally on `printer`; only an accepted dialog returns true, and it has
// then written the user's choices into `printer`.
bool printDialog(QPrinter& printer, QWidget* parent)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QCoreApplication::translate("ReadingPrinter", "Print Reading"));
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

bool ChoosePrinter(QPrinter& printer, QWidget* parent)
{
    // An empty std::function tests false, so clearing the replacement with SetPrintChooser brings
    // the real dialog back.
    if (const PrintChooser& chooser = printChooser())
        return chooser(printer, parent);
    return printDialog(printer, parent);
}

PrintChooser SetPrintChooser(PrintChooser chooser)
{
    // std::exchange stores the new chooser and hands back the old one, so a caller can put it back
    // afterwards.
    return std::exchange(printChooser(), std::move(chooser));
}

bool Print(const ReadingReport& report, QPrinter& printer, QString* error)
{
    // Printing into a PDF file bypasses painting and writes the file through ReadingFile::SavePdf,
    // with the page layout and resolution the dialog set.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return ReadingFile::SavePdf(report, printer.outputFileName(), printer.pageLayout(), printer.resolution(),
                                    error);
    if (ReadingCard(report, ReadingCard::Look::Paper).PaintPage(printer))
        return true;
    // A failed paint gives no reason, so `error` is emptied rather than left holding an older
    // text.
    if (error)
        error->clear();
    return false;
}

ReadingPrint::Outcome PrintWithDialog(const ReadingReport& report, QWidget* parent, QString* error)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(ReadingFile::DefaultPageSize());
    // The job's name, and the file name the dialog offers for printing
    // into a file.
    printer.setDocName(ReadingFile::SuggestedName(report));
    // On cancel nothing is printed and `error` is left as it was.
    if (!ChoosePrinter(printer, parent))
        return ReadingPrint::Outcome::Cancelled;
    return Print(report, printer, error) ? ReadingPrint::Outcome::Printed : ReadingPrint::Outcome::Failed;
}

} // namespace ReadingPrinter
