// SPDX-License-Identifier: MIT
// ReadingPrinter: the card on paper. Asks for a printer with the
// platform's print dialog and prints the card of a reading on it; what the
// printing library (rurudez-print) does when the user prints.
//
// The dialog can be replaced by a function of one's own, so that tests
// answer it without a dialog; the printing stays the real one.
#pragma once

#include "card/ReadingPrint.h"
#include "reading/ReadingReport.h"

#include <QString>

#include <functional>

class QPrinter;
class QWidget;

namespace ReadingPrinter {

// Asked with the printer to set up; returns false when the user cancelled.
using PrintChooser = std::function<bool(QPrinter& printer, QWidget* parent)>;

// The print dialog, titled "Print Reading", or the replacement.
bool ChoosePrinter(QPrinter& printer, QWidget* parent);

// Install a replacement, or with an empty function the real dialog again;
// returns the one it replaces.
PrintChooser SetPrintChooser(PrintChooser chooser);

// Prints the card of `report` in paper's look on `printer`, set up by the
// print dialog. When it prints into a PDF file, that file is written as
// Save writes one, all or nothing. On failure returns false and, when the
// system gave one, the reason in `error`.
bool Print(const ReadingReport& report, QPrinter& printer, QString* error = nullptr);

// Print Reading: a high-resolution printer on the default page size, named
// after the reading, set up through ChoosePrinter over `parent`, then
// Print. A function for ReadingPrint::SetPrinting.
ReadingPrint::Outcome PrintWithDialog(const ReadingReport& report, QWidget* parent, QString* error);

} // namespace ReadingPrinter
