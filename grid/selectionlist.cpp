/*
 * Stores the selection as a deque of clicked rows with a hash set mirroring it, then a list of
 * appended ranges and a set of holes punched into those ranges, with the size kept alongside.
 * contains checks the clicked set, then the ranges; forEach visits clicked rows, then range rows
 * that are not holes. shiftRowsAfter and removeRows rebuild all four parts.
 */
#include "grid/selectionlist.h"

#include <algorithm>

bool SelectionList::inSegments(int row) const
{
    for (const Segment &segment : m_tail) {
        if (row >= segment.first && row <= segment.last)
            return !m_holes.count(row);
    }
    return false;
}

bool SelectionList::contains(int row) const
{
    return m_frontMembers.count(row) != 0 || inSegments(row);
}

void SelectionList::pushFront(int row)
{
    if (contains(row))
        return;
    m_front.push_front(row);
    m_frontMembers.insert(row);
    ++m_nSize;
}

void SelectionList::pushBack(int row)
{
    pushBackRange(row, row);
}

// Rows already selected are left where they are; the rest join as one or more segments. A
// row taken out of a range earlier goes back to its place in that range.
void SelectionList::pushBackRange(int first, int last)
{
    if (first > last)
        return;
    // A list emptied one row at a time may still hold holes; clearing first keeps them from
    // cutting the new range.
    if (m_nSize == 0) {
        clear();
        m_tail.push_back({first, last});
        m_nSize = last - first + 1;
        return;
    }
    int start = first;
    for (int row = first; row <= last + 1; ++row) {
        // The walk goes one past last so that the final run is appended. Unselected rows extend a
        // pending run; a selected row, or a hole put back into its range, closes it. Example: with
        // 3 and 5 selected, pushBackRange(1, 6) appends 1 to 2, 4, and 6.
        if (row <= last && !m_frontMembers.count(row) && m_holes.erase(row)) {
            ++m_nSize;   // back in its range
        } else if (row <= last && !contains(row)) {
            continue;
        }
        if (start < row) {
            m_tail.push_back({start, row - 1});
            m_nSize += row - start;
        }
        start = row + 1;
    }
}

void SelectionList::remove(int row)
{
    if (m_frontMembers.erase(row)) {
        m_front.erase(std::find(m_front.begin(), m_front.end(), row));
        --m_nSize;
    } else if (inSegments(row)) {
        // A range row is only marked as a hole; the range itself stays as it was.
        m_holes.insert(row);
        --m_nSize;
    }
}

void SelectionList::clear()
{
    m_front.clear();
    m_frontMembers.clear();
    m_tail.clear();
    m_holes.clear();
    m_nSize = 0;
}

std::vector<int> SelectionList::ordered() const
{
    std::vector<int> rows;
    rows.reserve(size_t(m_nSize));
    forEach([&rows](int row) { rows.push_back(row); });
    return rows;
}

std::vector<int> SelectionList::ascending() const
{
    std::vector<int> rows = ordered();
    // After Select All the visit order is already ascending, and the sort is skipped.
    if (!std::is_sorted(rows.begin(), rows.end()))
        std::sort(rows.begin(), rows.end());
    return rows;
}

// A range across the row splits in two, so that its rows keep their entries and their order.
void SelectionList::shiftRowsAfter(int row, int count)
{
    const auto shifted = [row, count](int r) { return r > row ? r + count : r; };
    std::unordered_set<int> frontMembers;
    for (int &r : m_front) {
        r = shifted(r);
        frontMembers.insert(r);
    }
    m_frontMembers = std::move(frontMembers);
    std::vector<Segment> tail;
    for (const Segment &segment : m_tail) {
        // Example: range 3 to 8 with two entries put in after row 5 becomes 3 to 5 and 8 to 10.
        if (segment.first <= row && segment.last > row) {
            tail.push_back({segment.first, row});
            tail.push_back({row + 1 + count, segment.last + count});
        } else {
            tail.push_back({shifted(segment.first), shifted(segment.last)});
        }
    }
    m_tail = std::move(tail);
    std::unordered_set<int> holes;
    for (int r : m_holes)
        holes.insert(shifted(r));
    m_holes = std::move(holes);
}

// Each range is cut at the rows taken out of it and its pieces move up by the rows taken
// out above them.
void SelectionList::removeRows(const std::vector<int> &rows)
{
    if (rows.empty() || m_nSize == 0)
        return;
    // rows is sorted, so both lookups are binary searches. removedUpTo counts the removed rows at
    // or above a row, which is how far that row moves up.
    const auto removedUpTo = [&rows](int row) {
        return int(std::upper_bound(rows.begin(), rows.end(), row) - rows.begin());
    };
    const auto isRemoved = [&rows](int row) { return std::binary_search(rows.begin(), rows.end(), row); };
    std::deque<int> front;
    std::unordered_set<int> frontMembers;
    for (int row : m_front) {
        if (isRemoved(row))
            continue;
        front.push_back(row - removedUpTo(row));
        frontMembers.insert(front.back());
    }
    std::vector<Segment> tail;
    for (const Segment &segment : m_tail) {
        // Example: range 2 to 9 with rows 4 and 7 removed leaves pieces 2 to 3, then 5 to 6 moved
        // up by one to 4 to 5, then 8 to 9 moved up by two to 6 to 7.
        int start = segment.first;
        auto cut = std::lower_bound(rows.begin(), rows.end(), segment.first);
        for (; cut != rows.end() && *cut <= segment.last; ++cut) {
            if (start < *cut)
                tail.push_back({start - removedUpTo(start), *cut - 1 - removedUpTo(start)});
            start = *cut + 1;
        }
        if (start <= segment.last)
            tail.push_back({start - removedUpTo(start), segment.last - removedUpTo(start)});
    }
    std::unordered_set<int> holes;
    for (int row : m_holes) {
        if (!isRemoved(row))
            holes.insert(row - removedUpTo(row));
    }
    m_front = std::move(front);
    m_frontMembers = std::move(frontMembers);
    m_tail = std::move(tail);
    m_holes = std::move(holes);
    // The size is recounted from the rebuilt parts, whether each removed row was clicked, in a
    // range, a hole or not selected.
    m_nSize = int(m_front.size());
    for (const Segment &segment : m_tail)
        m_nSize += segment.last - segment.first + 1;
    m_nSize -= int(m_holes.size());
}
