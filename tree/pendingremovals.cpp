#include "tree/pendingremovals.h"

#include <unordered_set>

void PendingRemovals::add(int group, const CWordItem *item)
{
    m_byGroup[size_t(group)].push_back(item);
    ++m_count;
}

void PendingRemovals::clear()
{
    for (auto &items : m_byGroup)
        std::vector<const CWordItem *>().swap(items);
    m_count = 0;
}

// A deletion asks for entries in library order, and a group holds its nodes in library
// order too, except for nodes added since the tree was built. So each group is walked once
// beside its pending entries; entries that the walk does not meet in order (a node added
// later, or filed under another group than the entry's word says) are looked for in every
// group afterwards.
uint32_t PendingRemovals::markNodes(std::span<GroupNodes> groups) const
{
    uint32_t touched = 0;
    std::vector<const CWordItem *> leftovers;
    for (size_t g = 0; g < m_byGroup.size() && g < groups.size(); ++g) {
        const auto &pending = m_byGroup[g];
        GroupNodes &nodes = groups[g];
        size_t next = 0;
        for (size_t row = 0; row < nodes.size() && next < pending.size(); ++row) {
            if (nodes.item(row) == pending[next]) {
                nodes.mark(row);
                ++next;
            }
        }
        if (next > 0)
            touched |= 1u << g;
        leftovers.insert(leftovers.end(), pending.begin() + std::ptrdiff_t(next), pending.end());
    }
    return leftovers.empty() ? touched : touched | markAnywhere(groups, leftovers);
}

uint32_t PendingRemovals::markAnywhere(std::span<GroupNodes> groups,
                                       const std::vector<const CWordItem *> &items)
{
    std::unordered_set<const CWordItem *> wanted(items.begin(), items.end());
    uint32_t touched = 0;
    for (size_t g = 0; g < groups.size() && !wanted.empty(); ++g) {
        GroupNodes &nodes = groups[g];
        for (size_t row = 0; row < nodes.size() && !wanted.empty(); ++row) {
            if (!nodes.isMarked(row) && wanted.erase(nodes.item(row)) > 0) {
                nodes.mark(row);
                touched |= 1u << g;
            }
        }
    }
    return touched;
}
