// SPDX-License-Identifier: MIT
// Text built from character codes, for tests of the settings' character
// shift and of what is stored with it.
#pragma once

#include <QString>

#include <initializer_list>

namespace TextHelpers {

inline QString fromCodes(std::initializer_list<int> codes)
{
    QString text;
    for (int code : codes)
        text.append(QChar(char16_t(code)));
    return text;
}

} // namespace TextHelpers
