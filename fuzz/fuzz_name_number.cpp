// SPDX-License-Identifier: MIT
// Any bytes make a name: the number is always one of 0 to 9, 11 or 22, and
// the working, which takes plain stretches many bytes at a time, always
// agrees with a walk that takes the name one byte at a time.
#include "engine/modPetNumerology.h"
#include "PlainWalk.h"

#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    const std::string_view name(reinterpret_cast<const char*>(data), size);
    const std::int16_t number = modPetNumerology::GetNameNumber(name);
    const bool valid = (number >= 0 && number <= 9) || number == 11 || number == 22;
    if (!valid)
        std::abort();
    const auto working = modPetNumerology::ExplainNameNumber(name);
    const PlainWalk::Walk plain = PlainWalk::walkByteByByte(name);
    if (working.letterTotal != plain.total || working.letterCount != plain.letters
        || working.leftOutCount != plain.leftOut || working.letterCount + working.ignoredBytes != size)
        std::abort();
    if (number != modPetNumerology::ReduceLetterTotal(working.letterTotal))
        std::abort();
    if ((number == 0) != (working.letterTotal == 0))
        std::abort();
    return 0;
}
