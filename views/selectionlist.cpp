#include "views/selectionlist.h"

#include <algorithm>

void SelectionList::pushFront(int row)
{
    if (m_members.insert(row).second)
        m_rows.push_front(row);
}

void SelectionList::pushBack(int row)
{
    if (m_members.insert(row).second)
        m_rows.push_back(row);
}

void SelectionList::remove(int row)
{
    if (m_members.erase(row))
        m_rows.erase(std::find(m_rows.begin(), m_rows.end(), row));
}

void SelectionList::clear()
{
    m_rows.clear();
    m_members.clear();
}

void SelectionList::sortAscending()
{
    std::sort(m_rows.begin(), m_rows.end());
}

void SelectionList::shiftRowsAfter(int row, int count)
{
    m_members.clear();
    for (int &r : m_rows) {
        if (r > row)
            r += count;
        m_members.insert(r);
    }
}
