/*
 * Builds the job's list of printed lines from an optional selection, a lesson range and a shuffle
 * seed. With none of the three it keeps only the library's count and lists no positions.
 */
#include "print/printedentries.h"

#include <algorithm>

#include "model/entryorder.h"
#include "model/wordlib.h"
#include "print/printjoboptions.h"

PrintedEntries PrintedEntries::choose(const CWordLib &library, const std::vector<size_t> *selected,
                                      const PrintJobOptions &options)
{
    const size_t size = library.entries().size();
    PrintedEntries chosen(size);
    std::vector<size_t> inOrder;
    if (selected) {
        inOrder = *selected;
        // Sorted, repeats removed, then cut at the first position at or past the end: {7, 2, 2,
        // 99} in a library of 10 becomes {2, 7}.
        std::sort(inOrder.begin(), inOrder.end());
        inOrder.erase(std::unique(inOrder.begin(), inOrder.end()), inOrder.end());
        inOrder.erase(std::lower_bound(inOrder.begin(), inOrder.end(), size), inOrder.end());
    }
    if (options.lessons)
        inOrder = EntryOrder::inLessons(library, *options.lessons, selected ? &inOrder : nullptr);
    else if (!selected && !options.shuffleSeed)
        return chosen;   // the whole library, without a list of every position
    else if (!selected)
        for (size_t i = 0; i < size; ++i)
            inOrder.push_back(i);
    if (options.shuffleSeed)
        EntryOrder::shuffle(inOrder, *options.shuffleSeed);
    chosen.m_bAll = false;
    chosen.m_bShuffled = options.shuffleSeed.has_value();
    chosen.m_positions = std::move(inOrder);
    return chosen;
}

size_t PrintedEntries::largestRunningNumber() const
{
    if (empty())
        return 0;
    // Shuffled lines are numbered 1 to count; otherwise the last line's library position plus one
    // is taken.
    return m_bShuffled ? count() : position(count() - 1) + 1;
}
