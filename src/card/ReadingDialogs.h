// SPDX-License-Identifier: MIT
// ReadingDialogs: the question Save Reading As asks before it saves: where
// to save (the file dialog, where the typed ending or else the filter
// chooses PNG or PDF); and the same question for the compared names' CSV.
//
// Outside a sandbox it is Qt's own file dialog, the same on every desktop,
// whose checks are this program's. Inside a Flatpak or Snap sandbox it is
// the desktop's, through the file-chooser portal: only a file the user
// picks there is one the program may write, wherever it lies.
//
// It can be replaced by a function of one's own, so that tests answer it
// without a dialog. It only asks: writing the file is the caller's. (The
// print dialog belongs to the printing library: ReadingPrint.)
#pragma once

#include "card/ReadingFile.h"

#include <QString>

#include <functional>
#include <optional>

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

std::optional<SaveTarget> ChooseSaveTarget(QWidget* parent, const QString& suggestedName);

// Install a replacement, or with an empty function the real dialog again;
// returns the one it replaces.
SaveChooser SetSaveChooser(SaveChooser chooser);

// Where to save the compared names as CSV: a path ending in ".csv" unless
// the user typed another ending, or nothing when the user cancelled. The
// dialog asks before the name replaces a file.
using CsvChooser = std::function<std::optional<QString>(QWidget* parent)>;

std::optional<QString> ChooseCsvTarget(QWidget* parent);

// Install a replacement, or the real dialog again; returns the one it replaces.
CsvChooser SetCsvChooser(CsvChooser chooser);

// Whether the program runs in a sandbox: /.flatpak-info, which only the
// host's root can place at the top of the file system, or a Snap's
// environment, the two Qt itself reads to use the desktop's portals.
bool InSandbox();

// Install a replacement for InSandbox's answer, or with an empty function
// the real test again; returns the one it replaces.
using SandboxTest = std::function<bool()>;
SandboxTest SetSandboxTest(SandboxTest test);

} // namespace ReadingDialogs
