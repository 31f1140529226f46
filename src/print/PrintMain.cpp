// SPDX-License-Identifier: MIT
// The entry of the rurudez-print library, which the window loads when the
// user first prints (see card/ReadingPrint.h).
#include "card/ReadingPrint.h"
#include "print/ReadingPrinter.h"

#include <QtGlobal>

#include <type_traits>

extern "C" Q_DECL_EXPORT int rurudez_print_reading(const ReadingReport* report, QWidget* parent, QString* error)
{
    static_assert(std::is_same_v<decltype(&rurudez_print_reading), ReadingPrint::Entry>);
    return int(ReadingPrinter::PrintWithDialog(*report, parent, error));
}
