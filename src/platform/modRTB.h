// SPDX-License-Identifier: MIT
// modRTB: the character shift that keys and values of the settings store go
// through.
//
// Both work on single-byte codes, with Latin-1 standing for the system's
// 8-bit code page: a character outside Latin-1 becomes "?" (63) first, just
// as a conversion to that code page would make it. EncodeSetting adds 85 to
// every code, DecodeSetting takes 85 away; a character whose shifted code
// falls outside 0..255 is left out and the rest of the text goes on. Neither
// ever fails.
//
//     EncodeSetting("abc") == the characters with codes 182, 183, 184
//     DecodeSetting(EncodeSetting(s)) == s for every s made of codes 0..170
#pragma once

#include <QString>

namespace modRTB {

QString EncodeSetting(const QString& text);
QString DecodeSetting(const QString& text);

} // namespace modRTB
