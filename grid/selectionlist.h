#pragma once

#include <deque>
#include <unordered_set>
#include <vector>

// The selected entries as 1-based rows, in the order that carries meaning: a click puts
// its row at the head, Select All and selecting on request append at the tail. No row
// appears twice. Select All is kept as one range, so that selecting a million rows costs
// no memory; rows taken out of a range are remembered as holes. Membership stays a hash
// lookup or two, so painting stays fast.
class SelectionList
{
public:
    bool contains(int row) const;
    int size() const { return m_nSize; }
    bool isEmpty() const { return m_nSize == 0; }

    void pushFront(int row);
    void pushBack(int row);
    // Appends every row from first to last that is not selected yet.
    void pushBackRange(int first, int last);
    void remove(int row);
    void clear();

    // Calls visit(row) for every row in order.
    template <class Visit>
    void forEach(Visit visit) const;
    std::vector<int> ordered() const;
    std::vector<int> ascending() const;
    // After entries were put in after row: the rows below it move down by count, so that
    // each still names the entry it named before. The order stays.
    void shiftRowsAfter(int row, int count);
    // After the entries of rows (ascending, 1-based) were taken out: their rows leave the
    // selection and the rows below move up, so that each still names its entry.
    void removeRows(const std::vector<int> &rows);

private:
    struct Segment
    {
        int first;
        int last;
    };
    bool inSegments(int row) const;

    std::deque<int> m_front;                 // clicked rows, the latest first
    std::unordered_set<int> m_frontMembers;
    std::vector<Segment> m_tail;             // appended rows and ranges, in order
    std::unordered_set<int> m_holes;         // rows of m_tail taken out again
    int m_nSize = 0;
};

template <class Visit>
void SelectionList::forEach(Visit visit) const
{
    for (int row : m_front)
        visit(row);
    for (const Segment &segment : m_tail) {
        for (int row = segment.first; row <= segment.last; ++row) {
            if (m_holes.empty() || !m_holes.count(row))
                visit(row);
        }
    }
}
