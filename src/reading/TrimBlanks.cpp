// SPDX-License-Identifier: MIT
#include "reading/TrimBlanks.h"

QStringView TrimBlanksView(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == QLatin1Char(' '))
        ++begin;
    while (end > begin && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.sliced(begin, end - begin);
}

QString TrimBlanks(const QString& text)
{
    const QStringView trimmed = TrimBlanksView(text);
    // Nothing to trim: the same shared text, no copy.
    return trimmed.size() == text.size() ? text : trimmed.toString();
}
