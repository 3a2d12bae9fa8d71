// What the grid does when the library changes, whoever changed it: it keeps its size and
// picture in step and reports the total. The library tree hears of the same changes from
// the library editor itself.
#include "grid/entryrows.h"
#include "grid/lexicariumview.h"
#include "platform/messages.h"

void CLexicariumView::entriesInserted(int, int)
{
    afterRowCountChanged();
}

void CLexicariumView::entriesInsertedAt(const std::vector<int> &)
{
    afterRowCountChanged();
}

void CLexicariumView::entriesRemoved(const std::vector<int> &positions)
{
    if (!m_bRemovingOwn)
        followRemovedEntries(positions);
    afterRowCountChanged();
}

// Only a row in sight needs painting again; a command may change a million rows out of it.
void CLexicariumView::entryChanged(int position)
{
    const QRect row = viewportRowRect(EntryRows::rowOf(position));
    if (row.intersects(viewport()->rect()))
        viewport()->update(row);
}

void CLexicariumView::sendTotal()
{
    int total = entryCount();
    SendMessage<WM_STATUS_TOTAL>(mainMessageWindow(), total);
}

void CLexicariumView::afterRowCountChanged()
{
    m_grid.fitRowNumbers(entryCount(), m_painter.digitWidth());
    updateScrollSize();
    viewport()->update();
    sendTotal();
    emit commandStateChanged();
}
