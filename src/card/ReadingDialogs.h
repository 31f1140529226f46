// SPDX-License-Identifier: MIT
// ReadingDialogs: the two questions the reading commands ask before they
// save or print: where to save (the file dialog, where the typed ending or
// else the filter chooses PNG or PDF) and on which printer (the platform's
// print dialog).
//
// Each can be replaced by a function of one's own, so that tests answer
// them without a dialog. They only ask: writing the file and printing are
// the caller's.
#pragma once

#include "card/ReadingFile.h"

#include <QString>

#include <functional>
#include <optional>

class QPrinter;
class QWidget;

namespace ReadingDialogs {

struct SaveTarget {
    QString path;
    ReadingFile::Format format;
};

// Asked with the parent window and a file name to offer; returns where to
// save, or nothing when the user cancelled. A name typed with ".png" or
// ".pdf" (in any case) is saved in that format; any other name gets the
// ending of the chosen filter, and the dialog asks before that final name
// replaces a file.
using SaveChooser = std::function<std::optional<SaveTarget>(QWidget* parent, const QString& suggestedName)>;
// Asked with the printer to set up; returns false when the user cancelled.
using PrintChooser = std::function<bool(QPrinter& printer, QWidget* parent)>;

std::optional<SaveTarget> ChooseSaveTarget(QWidget* parent, const QString& suggestedName);
bool ChoosePrinter(QPrinter& printer, QWidget* parent);

// Install a replacement, or with an empty function the real dialog again;
// each returns the one it replaces.
SaveChooser SetSaveChooser(SaveChooser chooser);
PrintChooser SetPrintChooser(PrintChooser chooser);

} // namespace ReadingDialogs
