#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "tree/groupnodes.h"

class CWordItem;

// The entries whose nodes are to go when a deletion ends, kept per group in the order they
// were asked for. Their entries may be gone by then, so they are only compared, never read.
class PendingRemovals
{
public:
    explicit PendingRemovals(size_t groupCount) : m_byGroup(groupCount) {}

    void add(int group, const CWordItem *item);
    bool empty() const { return m_count == 0; }
    void clear();

    // Marks the node of every pending entry (see GroupNodes::mark). Returns the groups that
    // got marks, one bit per group.
    uint32_t markNodes(std::span<GroupNodes> groups) const;

private:
    static uint32_t markAnywhere(std::span<GroupNodes> groups, const std::vector<const CWordItem *> &items);

    std::vector<std::vector<const CWordItem *>> m_byGroup;
    size_t m_count = 0;
};
