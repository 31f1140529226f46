// SPDX-License-Identifier: MIT
// The letter total of a name taken one byte at a time, as plainly as it can
// be said: the reference that the engine's tests and its fuzz target hold
// the working against. It has its own letter values and uses nothing of the
// engine, so that a slip there cannot hide by turning up here as well.
#pragma once

#include <cstddef>
#include <string_view>

namespace PlainWalk {

struct Walk {
    int total = 0;
    std::size_t letters = 0; // every letter A-Z, either case
    std::size_t leftOut = 0; // letters that would have carried the total past 32,767
};

// 1 to 9 for the letters A-Z and a-z by their place in the alphabet, 0 for
// every other byte.
constexpr int letterValue(char c)
{
    const char upper = (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
    if (upper < 'A' || upper > 'Z')
        return 0;
    return (upper - 'A') % 9 + 1;
}

inline Walk walkByteByByte(std::string_view name)
{
    Walk walk;
    for (const char c : name) {
        const int value = letterValue(c);
        if (value == 0)
            continue;
        ++walk.letters;
        if (walk.total + value <= 32767)
            walk.total += value;
        else
            ++walk.leftOut;
    }
    return walk;
}

} // namespace PlainWalk
