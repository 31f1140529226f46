// SPDX-License-Identifier: MIT
// The built program run as a terminal command, without any display and with
// a home folder of its own that must stay empty, and the main window's
// reading that its answers are held against.
#pragma once

#include "windows/frmMain.h"

#include <QByteArray>
#include <QMetaType>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <memory>

struct Run {
    int exitCode = -1; // 128 and the signal for a program ended by a signal, as a shell says
    QByteArray out;
    QByteArray err;
};

// Where the program's standard output goes.
enum class Output {
    Captured,
    FullDevice, // /dev/full: every write fails for want of space
    Closed,     // started without a standard output
    ClosedPipe, // a pipe whose reader has gone
};

Q_DECLARE_METATYPE(Output)

// Runs the program with `arguments`, checking that it ends by itself and
// leaves its home folder empty. `environment` is added to the program's;
// `input` is its standard input, which ends after it.
Run run(const QStringList& arguments, Output output = Output::Captured, const QProcessEnvironment& environment = {},
        const QString& program = QStringLiteral(RURUDEZ_PROGRAM), const QByteArray& input = QByteArray());

// The main window after a reading of the two names, shown with whatever
// platform the caller has set up.
std::unique_ptr<frmMain> windowAfterReading(const QString& first, const QString& last);
