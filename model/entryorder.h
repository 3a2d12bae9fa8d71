#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/lessonrange.h"

class CWordLib;

// Which entries a printed sheet shows and in what order. Positions are 0-based places in the
// library's list.
namespace EntryOrder {

// The positions of the entries whose lesson lies in range, in library order; from among
// `among` (ascending positions) when given, else from the whole library.
std::vector<size_t> inLessons(const CWordLib &library, LessonRange range, const std::vector<size_t> *among = nullptr);

// Fisher–Yates from the last place down, drawing from SplitMix64 seeded with seed: for
// i = n-1 down to 1, swap place i with place (next() mod (i + 1)). Never to be changed, or a
// sheet printed earlier no longer matches its answer key.
void shuffle(std::vector<size_t> &positions, uint64_t seed);

} // namespace EntryOrder
