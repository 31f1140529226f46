// SPDX-License-Identifier: MIT
// TerminalText: what the terminal reads and writes, in the character set of
// the user's locale (nl_langinfo(CODESET), known once the application object
// has set the locale). Text goes out encoded to it, a typographic character
// it cannot hold as the nearest it holds (" for „, ... for …), any other as
// "?", and arguments come in decoded from it. A UTF-8
// locale keeps UTF-8, and so does the C locale, whose ASCII is taken for
// UTF-8 as Qt takes it.
#pragma once

#include <QByteArray>
#include <QString>

namespace TerminalText {

// The locale's character set as the C library names it ("UTF-8",
// "ISO-8859-1", "ANSI_X3.4-1968").
QByteArray CharacterSet();

// An argument of the command line, a leading U+FEFF kept.
QString Decode(const char* argument);

// Text for standard output or standard error.
QByteArray Encode(const QString& text);

} // namespace TerminalText
