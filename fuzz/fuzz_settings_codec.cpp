// SPDX-License-Identifier: MIT
// Any text survives the settings shift: decoding what was encoded gives the
// text back as its code page sees it (characters outside Latin-1 as "?",
// codes above 170 left out), and decoding arbitrary stored text never fails.
#include "platform/modRTB.h"

#include <QList>
#include <QString>

#include <cstdlib>

namespace {

QString asCodePageSees(const QString& text)
{
    QString expected;
    // One character of the code page per Unicode character: a pair of
    // surrogates is one character, and becomes one "?".
    for (char32_t character : text.toUcs4()) {
        const char16_t code = character > 0xFF ? u'?' : char16_t(character);
        if (code <= 170)
            expected.append(QChar(code));
    }
    return expected;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString encoded = modRTB::EncodeSetting(text);
    for (QChar c : encoded) {
        if (c.unicode() < 85 || c.unicode() > 255)
            std::abort();
    }
    if (modRTB::DecodeSetting(encoded) != asCodePageSees(text))
        std::abort();
    const QString decoded = modRTB::DecodeSetting(text);
    for (QChar c : decoded) {
        if (c.unicode() > 170)
            std::abort();
    }
    return 0;
}
