// SPDX-License-Identifier: MIT
#include "card/ReadingPrint.h"

#include <QCoreApplication>

#include <utility>

namespace ReadingPrint {

namespace {

// Made on first call and kept for the program's life; it stays empty, so printing fails, until
// SetPrinting fills it.
Printing& printing()
{
    static Printing function;
    return function;
}

} // namespace

Outcome PrintWithDialog(const ReadingReport& report, QWidget* parent, QString* error)
{
    QString reason;
    Outcome outcome = Outcome::Failed;
    if (const Printing& print = printing())
        outcome = print(report, parent, &reason);
    else
        reason = QCoreApplication::translate("ReadingPrint", "printing is not available in this program.");
    // Only a failure passes on its reason: a printed or cancelled outcome clears `error`, even
    // when the printing function wrote something into `reason`.
    if (error)
        *error = outcome == Outcome::Failed ? reason : QString();
    return outcome;
}

Printing SetPrinting(Printing function)
{
    return std::exchange(printing(), std::move(function));
}

} // namespace ReadingPrint
