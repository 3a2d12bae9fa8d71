/*
 * Applies the grid's selection rules to a SelectionList and an anchor row, converting between
 * 1-based rows and 0-based entry positions through EntryRows. click, selectOnly and
 * selectPositions set the anchor; extendTo reads it, first replacing one that lies outside the
 * entries. keyTarget is pure: the grid turns a Shift key into a row with it and hands that row to
 * extendTo.
 */
#include "grid/rangeselection.h"

#include <algorithm>

#include "grid/entryrows.h"

void RangeSelection::click(int row, bool toggle)
{
    m_nAnchorRow = row;
    // A Ctrl-click on a selected row takes it out, yet that row still becomes the anchor for a
    // later Shift-click.
    if (toggle && m_rows.contains(row)) {
        m_rows.remove(row);
        return;
    }
    if (!toggle)
        m_rows.clear();
    m_rows.pushFront(row);
}

void RangeSelection::extendTo(int row, int currentRow, int count, bool adding)
{
    // Example: with no anchor yet (0), current row 5 and 10 entries, the anchor becomes 5, and
    // extending to row 8 selects rows 5 to 8.
    if (m_nAnchorRow < 1 || m_nAnchorRow > count)
        m_nAnchorRow = currentRow >= 1 && currentRow <= count ? currentRow : row;
    if (!adding)
        m_rows.clear();
    m_rows.pushBackRange(std::min(m_nAnchorRow, row), std::max(m_nAnchorRow, row));
}

void RangeSelection::selectOnly(int row)
{
    m_rows.clear();
    m_rows.pushBack(row);
    m_nAnchorRow = row;
}

void RangeSelection::selectAll(int count)
{
    m_rows.clear();
    m_rows.pushBackRange(1, count);
}

void RangeSelection::selectRows(const std::vector<int> &rows)
{
    m_rows.clear();
    for (int row : rows)
        m_rows.pushBack(row);
}

// Runs of neighbouring positions are appended as ranges.
void RangeSelection::selectPositions(const std::vector<int> &positions)
{
    m_rows.clear();
    for (size_t i = 0; i < positions.size();) {
        size_t end = i + 1;
        // Example: positions 3, 4, 5, 9 give two ranges, the rows of positions 3 to 5 and the row
        // of 9.
        while (end < positions.size() && positions[end] == positions[end - 1] + 1)
            ++end;
        m_rows.pushBackRange(EntryRows::rowOf(positions[i]), EntryRows::rowOf(positions[end - 1]));
        i = end;
    }
    if (!positions.empty())
        m_nAnchorRow = EntryRows::rowOf(positions.front());
}

std::vector<int> RangeSelection::removeEntries(const std::vector<int> &positions)
{
    std::vector<int> rows;
    rows.reserve(positions.size());
    for (int position : positions)
        rows.push_back(EntryRows::rowOf(position));
    m_rows.removeRows(rows);
    return rows;
}

std::vector<size_t> RangeSelection::positions() const
{
    std::vector<size_t> positions;
    positions.reserve(size_t(m_rows.size()));
    m_rows.forEach([&positions](int row) { positions.push_back(size_t(EntryRows::positionOf(row))); });
    return positions;
}

std::vector<int> RangeSelection::ascendingPositions(int count) const
{
    std::vector<int> positions;
    positions.reserve(size_t(m_rows.size()));
    for (int row : m_rows.ascending()) {
        // Rows outside 1 to count are skipped, so every position returned names an existing entry.
        if (row >= 1 && row <= count)
            positions.push_back(EntryRows::positionOf(row));
    }
    return positions;
}

int RangeSelection::keyTarget(int key, Qt::KeyboardModifiers modifiers, int from, int page, int count)
{
    if (count < 1)
        return 0;
    const Qt::KeyboardModifiers mods = modifiers & ~Qt::KeypadModifier;
    int to = 0;
    if (mods == Qt::ShiftModifier && key == Qt::Key_Up)
        to = from - 1;
    else if (mods == Qt::ShiftModifier && key == Qt::Key_Down)
        to = from + 1;
    else if (mods == Qt::ShiftModifier && key == Qt::Key_PageUp)
        to = from - page;
    else if (mods == Qt::ShiftModifier && key == Qt::Key_PageDown)
        to = from + page;
    else if (mods == (Qt::ShiftModifier | Qt::ControlModifier) && key == Qt::Key_Home)
        to = 1;
    else if (mods == (Qt::ShiftModifier | Qt::ControlModifier) && key == Qt::Key_End)
        to = count;
    else
        return 0;
    // Example: from row 3 with page 20 among 10 entries, Shift+PgDn gives 23, clamped to 10;
    // Shift+Up from row 1 gives 0, clamped to 1. So 0 comes back only for other keys or no
    // entries.
    return std::clamp(to, 1, count);
}
