#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "tree/groupnodes.h"

class CWordItem;

// The nodes to be added when a change of the library ends, kept per group in the order
// their entries were inserted or refiled, each with its entry's place. An entry that goes
// again before then is simply forgotten.
class PendingInsertions
{
public:
    explicit PendingInsertions(size_t groupCount) : m_byGroup(groupCount) {}

    void add(int group, const CWordItem *item, int32_t place);
    // Forgets the entry when it is pending, under the group it was added to; true if it was.
    bool drop(int group, const CWordItem *item);
    bool empty() const { return m_items.empty(); }
    void clear();

    // The groups that have nodes to add, one bit per group.
    uint32_t groups() const;
    const GroupNodes &group(int g) const { return m_byGroup[size_t(g)]; }

    // Keep the places in step with the library, as the tree's own nodes do.
    void shiftPlaces(int32_t first, int32_t count);
    void closeUpPlaces(const std::vector<int> &removed);
    void spreadPlaces(const std::vector<int> &inserted);

private:
    static bool eraseFrom(GroupNodes &nodes, const CWordItem *item);

    std::vector<GroupNodes> m_byGroup;
    std::unordered_set<const CWordItem *> m_items;
};
