// Finding an entry's place from where it was last seen.
#include <gtest/gtest.h>

#include <memory>

#include "model/entrystream.h"
#include "model/worditem.h"
#include "tree/entrypositions.h"

namespace {

TEST(EntryPositions, FindsTheEntryWhereverItMovedTo)
{
    EntryStream::WordList list;
    for (int i = 0; i < 6; ++i)
        list.push_back(std::make_unique<CWordItem>());
    const CWordItem absent;
    const struct { int entry; int near; int expected; } cases[] = {
        {3, 3, 3},    // where it was
        {3, 1, 3},    // moved on
        {0, 4, 0},    // moved back to the first place
        {5, 0, 5},    // moved to the last place
        {2, -1, 2},   // never seen: from the end
        {2, 9, 2},    // last seen beyond what is left
        {-1, 2, -1},  // not in the list
    };
    for (const auto &c : cases) {
        const CWordItem *item = c.entry < 0 ? &absent : list[size_t(c.entry)].get();
        EXPECT_EQ(EntryPositions::indexNear(list, item, c.near), c.expected) << c.entry << " near " << c.near;
    }
    EXPECT_EQ(EntryPositions::indexNear({}, &absent, 0), -1);
}

} // namespace
