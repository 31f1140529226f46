// TrimBlanks: the program's one way of trimming typed text. Only the blank
// (code 32) counts at either end; tabs and line breaks are kept, so a name
// or a message with a line break at its end stays as the user typed it.
#pragma once

#include <QString>

QString TrimBlanks(const QString& text);
