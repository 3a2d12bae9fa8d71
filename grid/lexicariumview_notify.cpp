// What the grid does when the library changes, whoever changed it: it keeps its size and
// picture in step, reports the total and tells assistive technology. The library tree
// hears of the same changes from the library editor itself.
#include "grid/entryrows.h"
#include "grid/gridaccessibleevents.h"
#include "grid/lexicariumview.h"
#include "platform/messages.h"

void CLexicariumView::entriesInserted(int first, int count)
{
    afterRowCountChanged();
    GridAccessibleEvents::rowsInserted(this, first, count);
}

void CLexicariumView::entriesInsertedAt(const std::vector<int> &positions)
{
    afterRowCountChanged();
    GridAccessibleEvents::rowsInsertedAt(this, positions);
}

void CLexicariumView::entriesRemoved(const std::vector<int> &positions)
{
    if (!m_bRemovingOwn)
        followRemovedEntries(positions);
    afterRowCountChanged();
    GridAccessibleEvents::rowsRemoved(this, positions);
}

// Only a row in sight needs painting again and telling; a command may change a million rows
// out of it.
void CLexicariumView::entryChanged(int position)
{
    const QRect row = viewportRowRect(EntryRows::rowOf(position));
    if (row.intersects(viewport()->rect())) {
        viewport()->update(row);
        GridAccessibleEvents::entryChanged(this, position);
    }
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
