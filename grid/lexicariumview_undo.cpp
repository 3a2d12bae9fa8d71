// The grid after a step of the library's history was undone or redone.
#include "grid/entryrows.h"
#include "grid/lexicariumview.h"

// The entries the step changed become the selection, the first of them current with the
// editor on it, scrolled into view: the user sees what came back. A step that left no
// entry behind (an added entry undone, the library information) keeps the current cell
// where it still stands; the editor shows the stored text again either way.
void CLexicariumView::showStepEntries(const std::vector<int> &positions)
{
    const int count = entryCount();
    m_selection.selectPositions(positions);
    if (!positions.empty()) {
        m_nCurRow = EntryRows::rowOf(positions.front());
        m_nCurCol = editColumn();
        m_bEditing = true;
    } else if (m_nCurRow > count) {
        m_nCurRow = count;
    }
    if (m_nCurRow >= 1 && m_nCurRow <= count) {
        if (positions.empty())
            m_selection.selectOnly(m_nCurRow);
        PlaceEditor();
    } else {
        dropCurrentCell();
    }
    viewport()->update();
    sendSelectionCount();
}
