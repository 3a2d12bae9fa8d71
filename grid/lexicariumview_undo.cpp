// The grid after a step of the library's history was undone or redone.
#include "grid/celledit.h"
#include "grid/entryrows.h"
#include "grid/lexicariumview.h"

// The entries the step changed become the selection, the first of them current with the
// editor on it, scrolled into view: the user sees what came back. A step that left no
// entry behind (an added entry undone, the library information) keeps the current cell
// where it still stands; the editor shows the stored text again either way.
void CLexicariumView::showStepEntries(const std::vector<int> &positions)
{
    const int count = entryCount();
    m_selection.clear();
    if (!positions.empty()) {
        for (size_t i = 0; i < positions.size();) {
            size_t end = i + 1;
            while (end < positions.size() && positions[end] == positions[end - 1] + 1)
                ++end;
            m_selection.pushBackRange(EntryRows::rowOf(positions[i]), EntryRows::rowOf(positions[end - 1]));
            i = end;
        }
        m_nCurRow = EntryRows::rowOf(positions.front());
        m_nAnchorRow = m_nCurRow;
        if (m_nCurCol < 1 || m_nCurCol > 4)
            m_nCurCol = 1;
        m_bEditing = true;
    } else if (m_nCurRow > count) {
        m_nCurRow = count;
    }
    if (m_nCurRow >= 1 && m_nCurRow <= count) {
        if (positions.empty())
            setSingleSelection(m_nCurRow);
        PlaceEditor();
    } else {
        dropCurrentCell();
    }
    viewport()->update();
    sendSelectionCount();
}
