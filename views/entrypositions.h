#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

class CWordItem;

// Finds an entry's 1-based position in the library without walking the whole list each
// time: positions are remembered, checked against the list on every lookup, and worked
// out afresh only when the list has changed under them. So changes to the list need not
// be reported here.
class EntryPositions
{
public:
    using WordList = std::vector<std::unique_ptr<CWordItem>>;

    // The entry's position, or 0 when it is not in the list.
    int positionOf(const CWordItem *item, const WordList &list);
    void invalidate() { m_positions.clear(); }

private:
    void rebuild(const WordList &list);

    std::unordered_map<const CWordItem *, int> m_positions;
};
