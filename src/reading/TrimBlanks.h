// SPDX-License-Identifier: MIT
// TrimBlanks: the program's one way of trimming typed text. Only the blank
// (code 32) counts at either end; tabs and line breaks are kept, so a name
// or a message with a line break at its end stays as the user typed it.
#pragma once

#include <QString>
#include <QStringView>

QString TrimBlanks(const QString& text);

// The same trimming as a view into `text`, without a copy: for text that
// is only looked at or converted, however long it is.
QStringView TrimBlanksView(QStringView text);
