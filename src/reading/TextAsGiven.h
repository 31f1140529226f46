// SPDX-License-Identifier: MIT
// Text decoded as it is given. Qt's plain decoders take a byte order mark
// (U+FEFF) at the very start for a mark and drop it; in a name it is one
// more character, and a name's characters are all kept and all shown.
// Every byte reaches the text: a byte that makes no character becomes
// U+FFFD, a character cut off at the very end as much as one in the middle
// (a decoder that keeps state would hold such an end back for more input
// that never comes).
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

#include <string_view>

namespace TextAsGiven {

// The text is all there in one piece, its start and its end.
inline constexpr QStringDecoder::Flags kWhole =
    QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless;

inline QString FromUtf8(std::string_view utf8)
{
    QStringDecoder decoder(QStringDecoder::Utf8, kWhole);
    return decoder(QByteArrayView(utf8.data(), qsizetype(utf8.size())));
}

// An argument of the command line, in the encoding of the user's locale.
inline QString FromLocal8Bit(const char* text)
{
    QStringDecoder decoder(QStringDecoder::System, kWhole);
    return decoder(QByteArrayView(text));
}

} // namespace TextAsGiven
