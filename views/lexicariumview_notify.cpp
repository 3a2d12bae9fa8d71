// What the grid does when the library changes, whoever changed it: it keeps its size and
// picture in step and reports the total. The library tree hears of the same changes from
// the library editor itself.
#include "platform/messages.h"
#include "views/entryrows.h"
#include "views/lexicariumview.h"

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

void CLexicariumView::entryChanged(int position)
{
    viewport()->update(viewportRowRect(EntryRows::rowOf(position)));
}

void CLexicariumView::sendTotal()
{
    int total = entryCount();
    SendMessage(mainMessageWindow(), WM_STATUS_TOTAL, nullptr, &total);
}

void CLexicariumView::afterRowCountChanged()
{
    fitRowNumbers();
    updateScrollSize();
    viewport()->update();
    sendTotal();
    emit commandStateChanged();
}
