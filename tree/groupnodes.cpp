/*
 * Keeps a group's entries and their place hints in two parallel vectors. Every member changes both
 * vectors together, so row r of one always belongs with row r of the other. Marking writes kMarked
 * into the place, so a marked node has no place of its own until removeMarked takes it out.
 */
#include "tree/groupnodes.h"

#include "model/positionruns.h"

#include <algorithm>

void GroupNodes::reserve(size_t count)
{
    m_items.reserve(count);
    m_places.reserve(count);
}

void GroupNodes::clear()
{
    // Swapping with empty vectors gives the memory back; clear() would keep it.
    std::vector<const CWordItem *>().swap(m_items);
    std::vector<int32_t>().swap(m_places);
}

void GroupNodes::append(const CWordItem *item, int32_t place)
{
    m_items.push_back(item);
    m_places.push_back(place);
}

void GroupNodes::append(const GroupNodes &other)
{
    m_items.insert(m_items.end(), other.m_items.begin(), other.m_items.end());
    m_places.insert(m_places.end(), other.m_places.begin(), other.m_places.end());
}

void GroupNodes::erase(size_t row)
{
    m_items.erase(m_items.begin() + std::ptrdiff_t(row));
    m_places.erase(m_places.begin() + std::ptrdiff_t(row));
}

int GroupNodes::find(const CWordItem *item) const
{
    const auto at = std::find(m_items.begin(), m_items.end(), item);
    return at == m_items.end() ? -1 : int(at - m_items.begin());
}

void GroupNodes::removeMarked()
{
    // Compacts in one pass: each kept node moves down to row kept, and the order is kept.
    size_t kept = 0;
    for (size_t row = 0; row < m_items.size(); ++row) {
        if (m_places[row] == kMarked)
            continue;
        m_items[kept] = m_items[row];
        m_places[kept] = m_places[row];
        ++kept;
    }
    m_items.resize(kept);
    m_places.resize(kept);
    // Memory is given back only when less than half the capacity is in use, so taking out a few
    // nodes does not reallocate every time.
    if (kept < m_items.capacity() / 2) {
        m_items.shrink_to_fit();
        m_places.shrink_to_fit();
    }
}

void GroupNodes::shiftPlaces(int32_t first, int32_t count)
{
    for (int32_t &place : m_places) {
        if (place >= first)
            place += count;
    }
}

void GroupNodes::spreadPlaces(const std::vector<int> &inserted)
{
    for (int32_t &place : m_places) {
        // Negative places (unknown or marked) stay as they are.
        if (place >= 0)
            place = PositionRuns::afterInsertion(place, inserted);
    }
}

void GroupNodes::closeUpPlaces(const std::vector<int> &removed)
{
    // The early return for an empty list keeps front() from being called on it.
    if (removed.empty())
        return;
    for (int32_t &place : m_places) {
        if (place > removed.front())
            place -= int32_t(std::lower_bound(removed.begin(), removed.end(), place) - removed.begin());
    }
}
