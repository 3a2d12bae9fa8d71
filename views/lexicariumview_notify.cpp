// What the grid does when the library changes, whoever changed it: it keeps its size and
// picture in step, reports the total, and tells the library tree through the main window
// which entries to take out and put back.
#include "model/worditem.h"
#include "platform/messages.h"
#include "views/lexicariumview.h"

void CLexicariumView::entriesInserted(int first, int count)
{
    afterRowCountChanged();
    for (int i = first; i < first + count; ++i)
        sendTree(WM_TREE_ADD_WORD, entryAt(i + 1));
}

void CLexicariumView::entriesAboutToBeRemoved(const std::vector<int> &positions)
{
    for (int position : positions)
        sendTree(WM_TREE_REMOVE_WORD, entryAt(position + 1));
}

void CLexicariumView::entriesRemoved(const std::vector<int> &)
{
    afterRowCountChanged();
}

void CLexicariumView::entryAboutToBeRefiled(int position)
{
    sendTree(WM_TREE_REMOVE_WORD, entryAt(position + 1));
}

void CLexicariumView::entryRefiled(int position)
{
    sendTree(WM_TREE_ADD_WORD, entryAt(position + 1));
}

void CLexicariumView::entryChanged(int position)
{
    viewport()->update(viewportRowRect(position + 1));
}

void CLexicariumView::headerChanged(bool nameChanged)
{
    if (nameChanged)
        SendMessage(mainMessageWindow(), WM_TREE_RENAME_ROOT);
}

void CLexicariumView::sendTree(int message, CWordItem *item)
{
    SendMessage(mainMessageWindow(), message, nullptr, item);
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
