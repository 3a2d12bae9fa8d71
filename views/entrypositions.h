#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

class CWordItem;

// Finds an entry's 1-based position in the library without walking the whole list each
// time: positions are remembered, checked against the list on every lookup, and worked
// out afresh only when the list has changed under them.
class EntryPositions
{
public:
    using WordList = std::vector<std::unique_ptr<CWordItem>>;

    // The entry's position, or 0 when it is not in the list.
    int positionOf(const CWordItem *item, const WordList &list);
    // Clearing an empty map is skipped: clear() costs as much as the map's bucket array,
    // and a burst of changes invalidates once per entry.
    void invalidate()
    {
        if (!m_positions.empty())
            m_positions.clear();
    }

private:
    void rebuild(const WordList &list);

    std::unordered_map<const CWordItem *, int> m_positions;
};
