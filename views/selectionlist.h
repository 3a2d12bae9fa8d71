#pragma once

#include <deque>
#include <unordered_set>
#include <vector>

// The selected entries as 1-based rows, in the order that carries meaning: a click puts
// its row at the head, Select All and selecting on request append at the tail. No row
// appears twice. Membership is a hash lookup, so painting stays fast with many rows.
class SelectionList
{
public:
    bool contains(int row) const { return m_members.count(row) != 0; }
    int size() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.empty(); }
    const std::deque<int> &rows() const { return m_rows; }

    void pushFront(int row);
    void pushBack(int row);
    void remove(int row);
    void clear();
    void sortAscending();
    // After entries were put in after row: the rows below it move down by count, so that
    // each still names the entry it named before. The order stays.
    void shiftRowsAfter(int row, int count);

private:
    std::deque<int> m_rows;
    std::unordered_set<int> m_members;
};
