// SPDX-License-Identifier: MIT
// Name numbers per second: typical pet names, and a 1 MiB name such as a
// pasted document, to show that no input can slow a reading down.
#include "engine/modPetNumerology.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

namespace {

void typicalNames(benchmark::State& state)
{
    const std::vector<std::string> names{"Max", "Charlie", "Bella", "Daisy", "Rocky", "Mittens", "Smith",
                                         "Brown", "Zoë", "Princess Fluffybottom"};
    std::size_t bytes = 0;
    for (auto _ : state) {
        for (const std::string& name : names) {
            benchmark::DoNotOptimize(modPetNumerology::GetNameNumber(name));
            bytes += name.size();
        }
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(names.size()));
    state.SetBytesProcessed(std::int64_t(bytes));
}
BENCHMARK(typicalNames);

std::string mebibyteName(bool lettersOnly)
{
    std::mt19937 generator(7);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> letter(0, 25);
    std::string name(1 << 20, ' ');
    for (char& c : name)
        c = lettersOnly ? char('a' + letter(generator)) : char(byte(generator));
    return name;
}

// Random bytes: most of the text is no letter, as in pasted binary junk. The
// letter total stays below the 16-bit limit only for the first few thousand
// letters, so this covers the letter-by-letter walk near the limit as well.
void mebibyteOfRandomBytes(benchmark::State& state)
{
    const std::string name = mebibyteName(false);
    for (auto _ : state)
        benchmark::DoNotOptimize(modPetNumerology::GetNameNumber(name));
    state.SetBytesProcessed(state.iterations() * std::int64_t(name.size()));
}
BENCHMARK(mebibyteOfRandomBytes);

void mebibyteOfLetters(benchmark::State& state)
{
    const std::string name = mebibyteName(true);
    for (auto _ : state)
        benchmark::DoNotOptimize(modPetNumerology::GetNameNumber(name));
    state.SetBytesProcessed(state.iterations() * std::int64_t(name.size()));
}
BENCHMARK(mebibyteOfLetters);

// A mebibyte of blanks and punctuation: nothing ever reaches the limit.
void mebibyteWithoutLetters(benchmark::State& state)
{
    const std::string name(1 << 20, '.');
    for (auto _ : state)
        benchmark::DoNotOptimize(modPetNumerology::GetNameNumber(name));
    state.SetBytesProcessed(state.iterations() * std::int64_t(name.size()));
}
BENCHMARK(mebibyteWithoutLetters);

} // namespace

BENCHMARK_MAIN();
