// SPDX-License-Identifier: MIT
#include "platform/modRTB.h"

namespace {

constexpr int kShift = 85;
constexpr int kReplacement = '?';

QString shifted(const QString& text, int by)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        int code = text.at(i).unicode();
        if (code > 0xFF) {
            // A character beyond the 16-bit range is one character in two
            // halves: it becomes a single "?".
            if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
                ++i;
            code = kReplacement;
        }
        code += by;
        if (code >= 0 && code <= 0xFF)
            result.append(QChar(char16_t(code)));
    }
    return result;
}

} // namespace

namespace modRTB {

QString EncodeSetting(const QString& text)
{
    return shifted(text, kShift);
}

QString DecodeSetting(const QString& text)
{
    return shifted(text, -kShift);
}

} // namespace modRTB
