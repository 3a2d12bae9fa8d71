/*
 * Keeps, per group, the nodes waiting to be added, plus a set of every pending entry so that
 * emptiness and membership are checked without walking the groups. add files an entry under one
 * group. drop looks for it under the named group first, then under any group. The place calls pass
 * library changes on to each group's stored places, and skip that work while nothing is pending.
 */
#include "tree/pendinginsertions.h"

void PendingInsertions::add(int group, const CWordItem *item, int32_t place)
{
    m_byGroup[size_t(group)].append(item, place);
    m_items.insert(item);
}

bool PendingInsertions::drop(int group, const CWordItem *item)
{
    // An entry that is not in the set is not pending, so no group is searched.
    if (m_items.erase(item) == 0)
        return false;
    // Under the group it was added to, unless its word changed since without a refiling.
    if (eraseFrom(m_byGroup[size_t(group)], item))
        return true;
    // Scans the groups in order and stops at the first that held the entry; the result is true
    // even if none did, because the set had it.
    for (GroupNodes &nodes : m_byGroup) {
        if (eraseFrom(nodes, item))
            break;
    }
    return true;
}

bool PendingInsertions::eraseFrom(GroupNodes &nodes, const CWordItem *item)
{
    const int row = nodes.find(item);
    if (row >= 0)
        nodes.erase(size_t(row));
    return row >= 0;
}

void PendingInsertions::clear()
{
    for (GroupNodes &nodes : m_byGroup)
        nodes.clear();
    std::unordered_set<const CWordItem *>().swap(m_items);
}

uint32_t PendingInsertions::groups() const
{
    uint32_t groups = 0;
    for (size_t g = 0; g < m_byGroup.size(); ++g) {
        if (m_byGroup[g].size() > 0)
            groups |= 1u << g;
    }
    return groups;
}

void PendingInsertions::shiftPlaces(int32_t first, int32_t count)
{
    if (empty())
        return;
    for (GroupNodes &nodes : m_byGroup)
        nodes.shiftPlaces(first, count);
}

void PendingInsertions::spreadPlaces(const std::vector<int> &inserted)
{
    if (empty())
        return;
    for (GroupNodes &nodes : m_byGroup)
        nodes.spreadPlaces(inserted);
}

void PendingInsertions::closeUpPlaces(const std::vector<int> &removed)
{
    if (empty())
        return;
    for (GroupNodes &nodes : m_byGroup)
        nodes.closeUpPlaces(removed);
}
