// The order of a shuffled sheet and the lessons a sheet takes. The order for a seed is part
// of the program's promise: an answer key printed by a later version must match a sheet
// printed today, so these tables must never change.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "model/entryorder.h"
#include "model/lessonrange.h"
#include "model/librarybuilder.h"
#include "model/splitmix64.h"
#include "model/wordlib.h"

namespace {

// The reference outputs of SplitMix64 for the seed 0.
TEST(SplitMix64, GivesTheReferenceSequence)
{
    SplitMix64 generator(0);
    EXPECT_EQ(generator.next(), 0xE220A8397B1DCDAFull);
    EXPECT_EQ(generator.next(), 0x6E789E6AA1B965F4ull);
    EXPECT_EQ(generator.next(), 0x06C45D188009454Full);
}

std::vector<size_t> shuffledOneToTen(uint64_t seed)
{
    std::vector<size_t> numbers(10);
    std::iota(numbers.begin(), numbers.end(), 1);
    EntryOrder::shuffle(numbers, seed);
    return numbers;
}

// The order of a 10-entry library, as the README writes it down.
TEST(EntryOrder, AFixedSeedGivesItsWrittenDownOrder)
{
    const struct { uint64_t seed; std::vector<size_t> order; } table[] = {
        {0, {7, 4, 3, 10, 9, 2, 5, 8, 1, 6}},
        {1, {5, 3, 9, 2, 10, 4, 1, 7, 8, 6}},
        {7, {9, 2, 6, 10, 1, 5, 4, 3, 7, 8}},
        {42, {1, 10, 6, 9, 7, 5, 8, 3, 2, 4}},
        {12345, {9, 7, 8, 3, 2, 4, 10, 6, 1, 5}},
        {2026, {6, 1, 10, 3, 5, 8, 4, 7, 9, 2}},
        {18446744073709551615ull, {4, 5, 3, 8, 6, 1, 9, 2, 10, 7}},
    };
    for (const auto &row : table)
        EXPECT_EQ(shuffledOneToTen(row.seed), row.order) << "seed " << row.seed;
}

TEST(EntryOrder, TheSameSeedGivesTheSameOrderAndOthersDiffer)
{
    std::vector<size_t> many(500);
    std::iota(many.begin(), many.end(), 0);
    std::vector<size_t> first = many, second = many, other = many;
    EntryOrder::shuffle(first, 99);
    EntryOrder::shuffle(second, 99);
    EntryOrder::shuffle(other, 100);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, other);
    EXPECT_NE(first, many);
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, many);   // every entry once
}

TEST(EntryOrder, NoneOrOneEntryStaysAsItIs)
{
    std::vector<size_t> none, one{4};
    EntryOrder::shuffle(none, 5);
    EntryOrder::shuffle(one, 5);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(one, std::vector<size_t>{4});
}

TEST(LessonRange, ParsesOneLessonOrARange)
{
    const struct { const char *text; std::optional<LessonRange> range; } table[] = {
        {"7", LessonRange{7, 7}},        {"3-5", LessonRange{3, 5}},   {"0", LessonRange{0, 0}},
        {"65535", LessonRange{65535, 65535}}, {"0-65535", LessonRange{0, 65535}},
        {"5-3", std::nullopt},           {"65536", std::nullopt},      {"", std::nullopt},
        {"3-", std::nullopt},            {"-3", std::nullopt},         {"x", std::nullopt},
        {"3-5-7", std::nullopt},         {"+3", std::nullopt},         {" 3", std::nullopt},
        {"000007", std::nullopt},
    };
    for (const auto &row : table)
        EXPECT_EQ(LessonRange::parse(row.text), row.range) << '"' << row.text << '"';
    EXPECT_EQ(LessonRange({3, 5}).text(), "3-5");
    EXPECT_EQ(LessonRange({7, 7}).text(), "7");
}

// Lessons 0 and 65535 are lessons like any other; the order stays the library's.
TEST(EntryOrder, TakesTheEntriesOfTheLessonsInLibraryOrder)
{
    CWordLib lib;
    const uint16_t lessons[] = {3, 0, 5, 4, 65535, 3, 6, 2};
    for (uint16_t lesson : lessons)
        LibraryBuilder(lib).add("w", "", "m", lesson);
    const struct { LessonRange range; std::vector<size_t> positions; } table[] = {
        {{3, 3}, {0, 5}},          {{3, 5}, {0, 2, 3, 5}},  {{7, 9}, {}},
        {{0, 0}, {1}},             {{65535, 65535}, {4}},   {{0, 65535}, {0, 1, 2, 3, 4, 5, 6, 7}},
    };
    for (const auto &row : table)
        EXPECT_EQ(EntryOrder::inLessons(lib, row.range), row.positions) << row.range.text();
    const std::vector<size_t> among{2, 3, 4, 7, 40};
    EXPECT_EQ(EntryOrder::inLessons(lib, {3, 65535}, &among), (std::vector<size_t>{2, 3, 4}));
}

} // namespace
