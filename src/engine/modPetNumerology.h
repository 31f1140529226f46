// SPDX-License-Identifier: MIT
// modPetNumerology: the numerology engine.
//
// Turns a name into its Pythagorean name number and holds the eleven
// readings keyed by those numbers, together with the state of the latest
// reading. It does not know about windows, text boxes or message boxes, and
// it never refuses a name: any text gives a number, 0 when it holds no letter
// from A to Z.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace modPetNumerology {

// One entry of the reading table.
struct ReadingEntry {
    std::int16_t number;
    std::string_view keywords;
    std::string_view interpretation;
};

// The name number of a name given as UTF-8 text: one of 0, 1 to 9, 11, 22.
// Only the ASCII letters A to Z (either case) count; every other byte counts
// nothing. The letter total is a signed 16-bit value: a letter that would
// carry it past 32,767 is left out. Linear in the length of the name; the
// same walk as ExplainNameNumber, of which it is the last step.
std::int16_t GetNameNumber(std::string_view name);

// The letter total of a name, before any reduction (0 to 32,767).
std::int16_t GetLetterTotal(std::string_view name);

// Reduces a letter total to its name number by repeated digit sums; a digit
// sum of 11 or 22 ends the reduction. The total itself is never taken as a
// master number.
std::int16_t ReduceLetterTotal(std::int16_t letterTotal);

// Value of one character as a letter (1 to 9), or 0 when it is no letter A-Z.
int LetterValue(char c);

// The reading for a name number, or nullptr when the table has no entry
// (0 and every value that is not 1 to 9, 11 or 22).
const ReadingEntry* FindReading(std::int16_t number);

// All eleven entries in table order.
const std::vector<ReadingEntry>& ReadingTable();

// How a name number was made, step by step, for showing the working. It
// stays small however long the name: it keeps the first letters and the
// first different other characters, and counts the rest.
struct NameNumberWorking {
    // How many letters, and how many different other characters, it keeps.
    static constexpr std::size_t kKeptLetters = 64;
    static constexpr std::size_t kKeptCharacters = 64;

    struct Letter {
        char letter;  // the capital A to Z
        int value;    // 1 to 9
        bool counted; // false when it would have carried the total past 32,767
    };
    std::vector<Letter> letters;   // the first letters A-Z, in order, at most kKeptLetters
    std::size_t letterCount = 0;   // every letter A-Z of the name
    std::size_t leftOutCount = 0;  // letters left out at the 32,767 limit
    // The other characters, each once, in the order they first appear, as
    // UTF-8 (a malformed sequence as its bytes, all of them one kind), at
    // most kKeptCharacters.
    std::vector<std::string> ignored;
    std::size_t ignoredKinds = 0;  // different other characters in all
    std::size_t ignoredBytes = 0;  // bytes of the name that are no letter
    std::int16_t letterTotal = 0;
    std::vector<std::int16_t> digitSums; // every reduction step, in order
    bool masterNumber = false;           // the reduction stopped at 11 or 22
    std::int16_t nameNumber = 0;
};

NameNumberWorking ExplainNameNumber(std::string_view name);

// The state of the latest accepted reading. Written by every accepted request
// for a reading and by nothing else. Defined in a file of its own
// (modPetNumerologyState.cpp), so that a library that only works out
// readings (rurudez-print) links no second copy of it.
extern std::string strFirstName;
extern std::string strLastName;
extern std::int16_t intFirstNumber;
extern std::int16_t intLastNumber;

} // namespace modPetNumerology
