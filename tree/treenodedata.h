#pragma once

#include <cstdint>

class CWordItem;

// What every node of the library tree carries. The root counts its 27 groups, a group
// the word nodes under it; a word node points at its entry, which the library owns.
struct TreeNodeData
{
    int32_t m_nCount = 0;
    const CWordItem *m_pItem = nullptr;

    bool isWordNode() const { return m_pItem != nullptr; }
};
