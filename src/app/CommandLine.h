// SPDX-License-Identifier: MIT
// CommandLine: what the program does with the options it is started with.
//
// --help and --version, and a reading with --reading FIRST LAST (as JSON
// with --json), are answered on standard output without a display, without
// the single-instance lock and without the settings file: only a
// QCoreApplication exists meanwhile, and it is gone again before the caller
// creates the real application. An unknown option, a wrong use or an answer
// that could not be written (a full device, a closed standard output) is
// told in one line on standard error, with status 1. Without any argument,
// or with only the options Qt takes for the window, there is nothing to
// answer and the program starts its windows.
#pragma once

#include <optional>

namespace CommandLine {

// The exit status when the command line was answered in the terminal, or
// nothing when the program is to start as a desktop program.
std::optional<int> AnswerInTerminal(int argc, char* argv[]);

} // namespace CommandLine
