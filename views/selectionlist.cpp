/*
 * Keeps the selection in two parts. Rows clicked one by one go to the front, which has a set for
 * lookups. Row ranges appended in order form the tail, and a row removed from a range is marked as
 * a hole instead of splitting the range. m_nSize is kept in step by every change, so no part is
 * walked to learn the size. ordered lists the rows through forEach.
 */
#include "views/selectionlist.h"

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
    // A row already selected anywhere stays where it is and is not moved to the head.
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
    if (m_nSize == 0) {
        // An empty list starts over with one range, dropping any holes left from earlier removals.
        clear();
        m_tail.push_back({first, last});
        m_nSize = last - first + 1;
        return;
    }
    int start = first;
    for (int row = first; row <= last + 1; ++row) {
        // Take range 5..8 with 6 taken out, and push [4,9]. Row 4 starts a run and 5 closes it as
        // [4,4]. Row 6 comes back from its hole, 7 and 8 are skipped, and row 10 closes [9,9]: six
        // rows in all.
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
        // A removed tail row becomes a hole. Removing it again finds it outside the segments and
        // changes nothing.
        m_front.erase(std::find(m_front.begin(), m_front.end(), row));
        --m_nSize;
    } else if (inSegments(row)) {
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
    // Sorting happens only when the selection order is not already ascending.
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
        if (segment.first <= row && segment.last > row) {
            tail.push_back({segment.first, row});
            // Range 3..7 with shiftRowsAfter(5, 2) becomes 3..5 and 8..9.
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
