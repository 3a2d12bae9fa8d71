/*
 * Maps entries to 1-based positions through a cache, checked on each lookup and rebuilt in one
 * pass when stale.
 */
#include "views/entrypositions.h"

#include "model/worditem.h"

int EntryPositions::positionOf(const CWordItem *item, const WordList &list)
{
    const auto isAt = [&](int position) {
        return position >= 1 && position <= int(list.size()) && list[size_t(position - 1)].get() == item;
    };
    auto found = m_positions.find(item);
    if (found != m_positions.end() && isAt(found->second))
        return found->second;
    // A missing or stale entry costs a full rebuild; an item still absent afterwards gives 0.
    rebuild(list);
    found = m_positions.find(item);
    return found != m_positions.end() ? found->second : 0;
}

void EntryPositions::rebuild(const WordList &list)
{
    m_positions.clear();
    m_positions.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i)
        m_positions.emplace(list[i].get(), int(i) + 1);
}
