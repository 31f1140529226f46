// SPDX-License-Identifier: MIT
// Text decoded as it is given. Qt's plain decoders take a byte order mark
// (U+FEFF) at the very start for a mark and drop it; in a name it is one
// more character, and a name's characters are all kept and all shown.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

#include <string_view>

namespace TextAsGiven {

inline QString FromUtf8(std::string_view utf8)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(utf8.data(), qsizetype(utf8.size())));
}

// An argument of the command line, in the encoding of the user's locale.
inline QString FromLocal8Bit(const char* text)
{
    QStringDecoder decoder(QStringDecoder::System, QStringDecoder::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(text));
}

} // namespace TextAsGiven
