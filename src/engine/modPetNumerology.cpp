// SPDX-License-Identifier: MIT
#include "engine/modPetNumerology.h"

#include <algorithm>

namespace modPetNumerology {

namespace {

constexpr int kMaxLetterTotal = 32767;

// Branch-free and in bytes so that the compiler can vectorise the bulk loop
// with sixteen bytes to a register: the letters A-Z and a-z map to 1..9,
// 1..9, 1..8 by their place in the alphabet, every other byte (UTF-8
// continuation and lead bytes included) maps to 0.
constexpr std::uint8_t letterValue(std::uint8_t c)
{
    const auto place = static_cast<std::uint8_t>((c | 0x20u) - 'a'); // 0..25 for letters
    const auto value = static_cast<std::uint8_t>(place + 1u - 9u * (place >= 9u) - 9u * (place >= 18u));
    return static_cast<std::uint8_t>((place < 26u) * value);
}

std::int16_t reduce(std::int16_t letterTotal, std::vector<std::int16_t>* steps, bool* master)
{
    int current = letterTotal;
    if (master)
        *master = false;
    if (current >= 0 && current <= 9)
        return static_cast<std::int16_t>(current);
    for (;;) {
        int digitSum = 0;
        for (int rest = current; rest > 0; rest /= 10)
            digitSum += rest % 10;
        if (steps)
            steps->push_back(static_cast<std::int16_t>(digitSum));
        if (digitSum <= 9)
            return static_cast<std::int16_t>(digitSum);
        if (digitSum == 11 || digitSum == 22) {
            if (master)
                *master = true;
            return static_cast<std::int16_t>(digitSum);
        }
        current = digitSum;
    }
}

const std::vector<ReadingEntry> kReadings = {
    {1, "Leader, Ambitious, Independent",
     "This pet will not need anyone to lead him. He will be happy on his own and will always find new "
     "ways to satisfy his curiosity. He will be impulsive and will love to be the centre of attention "
     "and in charge of everything. He will be hard to train."},
    {2, "Loving, Peaceful, Thoughtful",
     "This pet will be the loving and gentle kinds. He will need peace and harmony around him to be "
     "happy. He will bond easily with other pets and will love going outdoors. He will be calm and laid "
     "back. He will not like to be fussed over."},
    {3, "Outgoing, Happy, Cheerful",
     "This pet is full of life and enthusiastic about life. He will dislike being put into a routine "
     "and will be very hard to discipline. He will be full of energy and vigour from morning till "
     "night. He will be a lovable companion. He will love going out with his owner."},
    {4, "Hard Working, Practical, Rigid",
     "This pet will be difficult to handle as he will have a mind of his own. He will need to feel "
     "secure to be happy and will stay calm even in chaos. He will be disciplined and will keep a "
     "routine. He will dislike his owner missing any part of it."},
    {5, "Bold, Daring, Restlessness",
     "This pet will be bold and fearless. He will enjoy everything that is done for him. He will love "
     "being groomed. He will be easily distracted. He will not be afraid of new things and will be "
     "keen to try everything. He will be adventurous. He may even wander off alone."},
    {6, "Warm, Caring, Comfort",
     "This pet is the kinds who is most likely to stay at home. He would rather lie on the rug by the "
     "fire than go out and explore the world. He will seek safety and comfort before any "
     "luxury that life can offer him. He will console others when they are down and will like to be "
     "consoled when he is down himself."},
    {7, "Aloof, Observe, Discover",
     "This pet will be a thinker. He will look down on others who fall short of his high standards. He "
     "will always observe carefully before he acts. He will love to discover new things around him."},
    {8, "Decisive, Forceful, Control",
     "This pet will seek to have control over everyone around him. He will know what he wants and will "
     "let no one stand in his way. He can be trained to reach high goals in life. He will prefer to "
     "be alone and will play only when he is in the mood for it."},
    {9, "Dream, Imagination, Intuitive",
     "This pet will be intuitive and understanding. He will understand everything that goes on around him. He "
     "will be a dreamer who may sleep and dream all day long. He will know what his owner is thinking "
     "even before the owner does, and he will catch on to things easily."},
    {11, "Hyper active, Magnetic, Impractical",
     "This pet may live in his own world. He will be too high-strung to listen or obey. He will act "
     "first and think later. He will have a charm about him that makes people grow very attached to him."},
    {22, "Practical, Sensible, Mission",
     "This pet has his goals clearly laid out in front of him. He will be very practical and "
     "particular about how things are done. He will not accept a refusal. He will have pleasing "
     "manners and will always get his way."},
};

} // namespace

int LetterValue(char c)
{
    return static_cast<int>(letterValue(static_cast<unsigned char>(c)));
}

std::int16_t ReduceLetterTotal(std::int16_t letterTotal)
{
    return reduce(letterTotal, nullptr, nullptr);
}

// The number and the total are what the working ends with: one walk over the
// name serves the window, the card and the terminal alike.
std::int16_t GetLetterTotal(std::string_view name)
{
    return ExplainNameNumber(name).letterTotal;
}

std::int16_t GetNameNumber(std::string_view name)
{
    return ExplainNameNumber(name).nameNumber;
}

namespace {

// Decode: a character that is no letter, as its bytes and its code point.

constexpr char32_t kReplacement = 0xFFFD;

// How many bytes a UTF-8 sequence claims by its lead byte; a continuation
// byte, or a byte that starts no sequence, stands alone.
constexpr std::size_t claimedLength(unsigned char lead)
{
    if (lead >= 0xF0)
        return lead < 0xF8 ? 4 : 1;
    if (lead >= 0xE0)
        return 3;
    return lead >= 0xC0 ? 2 : 1;
}

// The code point of one UTF-8 character that claimed `expected` bytes; a
// malformed one (overlong, a surrogate, past U+10FFFF or cut short) gives
// U+FFFD.
char32_t codePoint(std::string_view character, std::size_t expected)
{
    const auto lead = static_cast<unsigned char>(character[0]);
    if (character.size() == 1)
        return expected == 1 && lead < 0x80 ? lead : kReplacement;
    if (character.size() != expected)
        return kReplacement;
    char32_t code = lead & (0x7Fu >> expected);
    for (std::size_t k = 1; k < character.size(); ++k)
        code = (code << 6) | (static_cast<unsigned char>(character[k]) & 0x3Fu);
    static constexpr char32_t kLeast[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kLeast[expected] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return kReplacement;
    return code;
}

struct Character {
    std::string_view bytes;
    char32_t code;
};

// The character at `at`: a multi-byte UTF-8 character kept together, cut
// short where its continuation bytes or the name end; a stray byte stands
// alone.
Character decodeCharacter(std::string_view name, std::size_t at)
{
    const std::size_t expected = claimedLength(static_cast<unsigned char>(name[at]));
    std::size_t length = std::min(expected, name.size() - at);
    for (std::size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(name[at + k]) & 0xC0u) != 0x80u) {
            length = k;
            break;
        }
    }
    // `length` stops at the end of the name: substr's range check would only
    // cost time in this loop.
    const std::string_view bytes(name.data() + at, length);
    return {bytes, codePoint(bytes, expected)};
}

// Classify: which kinds of character other than letters the name has shown.
class KindsMet {
public:
    KindsMet()
    {
        for (unsigned c = 0; c < 128; ++c)
            m_unmetAscii[c] = letterValue(static_cast<unsigned char>(c)) == 0;
    }

    // True the first time a code point is met.
    bool firstMeeting(char32_t code)
    {
        if (code < 128) {
            const bool first = m_unmetAscii[code] != 0;
            m_unmetAscii[code] = 0;
            return first;
        }
        if (m_met.empty())
            m_met.resize(0x110000);
        const bool first = !m_met[code];
        m_met[code] = true;
        return first;
    }

    // 1 for the ASCII characters other than letters not met yet, 0 for
    // every other byte.
    const unsigned char (&unmetAscii() const)[256] { return m_unmetAscii; }

private:
    unsigned char m_unmetAscii[256] = {};
    // One bit for each code point past ASCII: a fixed 136 KiB, taken only
    // when the name holds anything past ASCII.
    std::vector<bool> m_met;
};

// Total: the letters' values, capped at 32,767.
class CappedTotal {
public:
    // False when the letter would carry the total past the cap: it is left
    // out, and the walk goes on.
    bool add(int value)
    {
        if (m_total + value > kMaxLetterTotal) {
            ++m_leftOut;
            return false;
        }
        m_total += value;
        return true;
    }

    // Letters of which either all fit or none does.
    void addAllOrNone(unsigned sum, unsigned letters)
    {
        if (int(sum) <= room())
            m_total += int(sum);
        else
            m_leftOut += letters;
    }

    int room() const { return kMaxLetterTotal - m_total; }
    int value() const { return m_total; }
    std::size_t leftOut() const { return m_leftOut; }

private:
    int m_total = 0;
    std::size_t m_leftOut = 0;
};

// Working: what is kept and counted for showing how the number was made.

void keepLetter(NameNumberWorking& working, unsigned char letter, int value, bool counted)
{
    if (working.letters.size() < NameNumberWorking::kKeptLetters)
        working.letters.push_back({static_cast<char>(letter & ~0x20u), value, counted});
    ++working.letterCount;
}

void keepOther(NameNumberWorking& working, std::string_view character, bool firstOfItsKind)
{
    if (firstOfItsKind) {
        ++working.ignoredKinds;
        if (working.ignored.size() < NameNumberWorking::kKeptCharacters)
            working.ignored.emplace_back(character);
    }
    working.ignoredBytes += character.size();
}

// A stretch of `bytes` bytes, `letters` of them letters, counted but not kept.
void countStretch(NameNumberWorking& working, std::size_t bytes, std::size_t letters)
{
    working.letterCount += letters;
    working.ignoredBytes += bytes - letters;
}

void finishWorking(NameNumberWorking& working, const CappedTotal& total)
{
    working.leftOutCount = total.leftOut();
    working.letterTotal = static_cast<std::int16_t>(total.value());
    working.nameNumber = reduce(working.letterTotal, &working.digitSums, &working.masterNumber);
}

// The walk: the steps above one character at a time, or a block at a time
// where that changes nothing the working keeps.

// A letter goes to the total, anything else is decoded and classified.
// Gives the bytes taken.
std::size_t takeCharacter(std::string_view name, std::size_t at, KindsMet& kinds, CappedTotal& total,
                          NameNumberWorking& working)
{
    const auto lead = static_cast<unsigned char>(name[at]);
    if (const int value = int(letterValue(lead)); value != 0) {
        keepLetter(working, lead, value, total.add(value));
        return 1;
    }
    const Character character = decodeCharacter(name, at);
    keepOther(working, character.bytes, kinds.firstMeeting(character.code));
    return character.bytes.size();
}

// What a block of bytes holds, gathered in loops the compiler can vectorise
// with one byte per lane.
constexpr std::size_t kScanBlock = 64;
struct BlockScan {
    unsigned letterSum = 0;
    unsigned letters = 0;
    bool anyLetterFits = false; // a letter of a value no larger than the room given
    bool pastAscii = false;     // a byte of 0x80 or more
    bool newKind = false;       // an ASCII other character not met before
};

// `unmet` as KindsMet::unmetAscii.
BlockScan scanBlock(const unsigned char* block, int room, const unsigned char (&unmet)[256])
{
    const auto room8 = static_cast<std::uint8_t>(std::min(room, 255));
    unsigned sum = 0;
    unsigned letters = 0;
    std::uint8_t fits = 0;
    std::uint8_t bytesOred = 0;
    // Sixteen bytes of letters add up to at most 144, so each chunk sums in
    // byte lanes.
    constexpr std::size_t kChunk = 16;
    for (std::size_t chunk = 0; chunk < kScanBlock; chunk += kChunk) {
        std::uint8_t chunkSum = 0;
        std::uint8_t chunkLetters = 0;
        for (std::size_t k = 0; k < kChunk; ++k) {
            const std::uint8_t c = block[chunk + k];
            const std::uint8_t value = letterValue(c);
            chunkSum = static_cast<std::uint8_t>(chunkSum + value);
            chunkLetters = static_cast<std::uint8_t>(chunkLetters + (value != 0));
            // 0, no letter, wraps round to 255 and never fits.
            fits |= static_cast<std::uint8_t>(static_cast<std::uint8_t>(value - 1u) < room8);
            bytesOred |= c;
        }
        sum += chunkSum;
        letters += chunkLetters;
    }
    std::uint8_t anyUnmet = 0;
    for (std::size_t k = 0; k < kScanBlock; ++k)
        anyUnmet |= unmet[block[k]];
    return {sum, letters, fits != 0, (bytesOred & 0x80u) != 0, anyUnmet != 0};
}

// A whole block at once when it changes nothing the working keeps but
// counts: ASCII only, no kind of character met for the first time, no
// letter to keep, and its letters either all fit into the total or none of
// them does. False, having taken nothing, otherwise.
bool takeBlock(const unsigned char* block, const KindsMet& kinds, CappedTotal& total, NameNumberWorking& working)
{
    const BlockScan scan = scanBlock(block, total.room(), kinds.unmetAscii());
    const bool keepsNoLetter =
        scan.letters == 0 || working.letters.size() == NameNumberWorking::kKeptLetters;
    const bool allOrNoneFit = int(scan.letterSum) <= total.room() || !scan.anyLetterFits;
    if (scan.pastAscii || scan.newKind || !keepsNoLetter || !allOrNoneFit)
        return false;
    total.addAllOrNone(scan.letterSum, scan.letters);
    countStretch(working, kScanBlock, scan.letters);
    return true;
}

} // namespace

NameNumberWorking ExplainNameNumber(std::string_view name)
{
    NameNumberWorking working;
    KindsMet kinds;
    CappedTotal total;
    const auto* bytes = reinterpret_cast<const unsigned char*>(name.data());
    for (std::size_t i = 0; i < name.size();) {
        if (name.size() - i >= kScanBlock && takeBlock(bytes + i, kinds, total, working)) {
            i += kScanBlock;
            continue;
        }
        // Otherwise character by character to the end of the block.
        for (const std::size_t stop = std::min(name.size(), i + kScanBlock); i < stop;)
            i += takeCharacter(name, i, kinds, total, working);
    }
    finishWorking(working, total);
    return working;
}

const ReadingEntry* FindReading(std::int16_t number)
{
    const auto found = std::find_if(kReadings.begin(), kReadings.end(),
                                     [number](const ReadingEntry& entry) { return entry.number == number; });
    return found == kReadings.end() ? nullptr : &*found;
}

const std::vector<ReadingEntry>& ReadingTable()
{
    return kReadings;
}

} // namespace modPetNumerology
