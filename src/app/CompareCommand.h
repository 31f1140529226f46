// SPDX-License-Identifier: MIT
// CompareCommand: `--compare`, candidate first names side by side in the
// terminal. Each name gives one line, in the order given: the name, its
// number and its keywords, tab-separated, under a header line when the
// answer goes to a terminal; or, as JSON, one object with the format
// version and the candidates, each with the fields of a name in the
// reading's JSON. Without names on the command line they are read from
// standard input, one a line. Blank names are passed over and a name given
// again, in any letter case, is kept once; a list with a name longer than
// 32,767 characters or more than 100,000 names is refused whole.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace CompareCommand {

struct Request {
    QStringList names;              // empty: read standard input
    std::optional<QString> number;  // --number, as given
    std::optional<QString> surname; // --surname, as given
    bool json = false;
    bool header = false; // the answer goes to a terminal
};

struct Answer {
    QString text;    // what to print
    QString refusal; // when not empty, the one line to say instead
};

Answer Of(const Request& request);

} // namespace CompareCommand
