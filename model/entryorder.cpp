/*
 * Chooses and orders the positions that a printed sheet uses: a lesson filter over the library,
 * and a seeded shuffle that gives the same order for the same seed.
 */
#include "model/entryorder.h"

#include <utility>

#include "model/splitmix64.h"
#include "model/wordlib.h"
#include "model/worditem.h"

namespace EntryOrder {

std::vector<size_t> inLessons(const CWordLib &library, LessonRange range, const std::vector<size_t> *among)
{
    const auto &entries = library.entries();
    std::vector<size_t> chosen;
    // Positions at or past the end of the library are skipped without notice.
    const auto take = [&](size_t i) {
        if (i < entries.size() && range.contains(entries[i]->GetLesson()))
            chosen.push_back(i);
    };
    if (among) {
        for (size_t i : *among)
            take(i);
    } else {
        for (size_t i = 0; i < entries.size(); ++i)
            take(i);
    }
    return chosen;
}

void shuffle(std::vector<size_t> &positions, uint64_t seed)
{
    SplitMix64 generator(seed);
    // For three positions, place 2 swaps with next() mod 3 and then place 1 with next() mod 2;
    // empty or single lists make no draws.
    for (size_t i = positions.size(); i > 1; --i) {
        const size_t place = i - 1;
        const size_t other = size_t(generator.next() % uint64_t(i));
        std::swap(positions[place], positions[other]);
    }
}

} // namespace EntryOrder
