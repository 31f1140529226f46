// SPDX-License-Identifier: MIT
// ReadingPrint: printing a reading with the print dialog, for windows that
// do not know how it is done.
//
// The printing itself (the platform's print dialog and the printer) lives
// in a library of its own that the program loads only when the user first
// prints, so that a start of the window never loads it. The layer that
// starts the program hands the function that prints here with SetPrinting;
// the windows call PrintWithDialog.
#pragma once

#include "reading/ReadingReport.h"

#include <QString>

#include <functional>

class QWidget;

namespace ReadingPrint {

// How one print command ended. A cancelled dialog is no failure: the user
// is told nothing.
enum class Outcome { Printed, Cancelled, Failed };

// Asks for a printer with the print dialog over `parent` and prints the
// card of `report` on it. On failure it says why in `error` when it knows,
// and leaves it empty when it does not.
using Printing = std::function<Outcome(const ReadingReport& report, QWidget* parent, QString* error)>;

// The function the printing library exports, by this name and of this type:
//     extern "C" int rurudez_print_reading(const ReadingReport* report,
//                                          QWidget* parent, QString* error);
// returning an Outcome as int. Both sides are built from the same sources.
inline constexpr char kEntryName[] = "rurudez_print_reading";
using Entry = int (*)(const ReadingReport* report, QWidget* parent, QString* error);

// Prints through the function set with SetPrinting. With none set it fails,
// saying that printing is not available. `error` may be null.
Outcome PrintWithDialog(const ReadingReport& report, QWidget* parent, QString* error = nullptr);

// Sets the function that prints, or with an empty one none; returns the
// one it replaces.
Printing SetPrinting(Printing printing);

} // namespace ReadingPrint
