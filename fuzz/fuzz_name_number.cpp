// SPDX-License-Identifier: MIT
// Any bytes make a name: the number is always one of 0 to 9, 11 or 22, and
// the step-by-step working always ends at the same number.
#include "engine/modPetNumerology.h"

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
    if (working.nameNumber != number || working.letterTotal != modPetNumerology::GetLetterTotal(name))
        std::abort();
    if ((number == 0) != (working.letterTotal == 0))
        std::abort();
    return 0;
}
