// The in-place editor: placing it, storing its text, and the entry commands that add,
// insert and delete entries. The entries themselves change only through the document's
// library editor; what follows from a change is in lexicariumview_notify.cpp.
#include <algorithm>
#include <optional>

#include "grid/cellcommit.h"
#include "grid/cellmoves.h"
#include "grid/entryrows.h"
#include "grid/lexicariumview.h"
#include "model/feedback.h"
#include "model/worditem.h"
#include "platform/messages.h"

const CWordItem *CLexicariumView::entryAt(int row) const
{
    return m_pDocument->library().entries().find(EntryRows::positionOf(row));
}

void CLexicariumView::PlaceEditor()
{
    if (m_bEditing) {
        const CWordItem *item = entryAt(m_nCurRow);
        if (!item || m_nCurCol < 1 || m_nCurCol > 4)
            return;
        const QRect cell = m_grid.cellRect(m_nCurRow, m_nCurCol);
        ensureCellVisible(cell);
        const int row = m_nCurRow;
        m_editor->show(*item, m_nCurCol, m_painter.columnFont(m_nCurCol), cell.translated(-scrollPosition()),
                       [this, row] { return entryAt(row); });
        emit editorPlaced(true);
    }
    sendPosition();
}

void CLexicariumView::CommitEdit()
{
    if (!entryAt(m_nCurRow) || m_nCurCol < 1 || m_nCurCol > 4)
        return;
    const std::optional<QString> text = m_editor->changedText();
    if (!text)
        return;
    const LibraryEditor::Operation step(m_pDocument->editor(), StepNames::kEdit);
    CellCommit commit(m_pDocument->editor(), this);
    if (commit.store(EntryRows::positionOf(m_nCurRow), *entryAt(m_nCurRow), m_nCurCol, *text))
        m_editor->stored(*text);
}

void CLexicariumView::InsertItem(Where where)
{
    // The text stored first and the new entry are one step.
    int index = 0;
    {
        const LibraryEditor::Operation step(m_pDocument->editor(), where == Where::AtEnd ? StepNames::kAdd : StepNames::kInsert);
        CommitEdit();
        const int count = entryCount();
        index = where == Where::AfterCurrent && m_nCurRow >= 1 && m_nCurRow <= count ? m_nCurRow : count;
        m_pDocument->editor().insertBlankEntry(index);
    }

    const int row = EntryRows::rowOf(index);
    repaintSelectedRows();
    m_selection.selectOnly(row);
    sendSelectionCount();
    editCell(row, 1);
}

// A large deletion shows the wait and how far it has come: the tree and the grid follow
// once the entries are gone.
void CLexicariumView::DeleteSelection()
{
    if (selection().isEmpty())
        return;
    constexpr int kLargeDeletion = 20000;
    std::optional<WaitScope> wait;
    if (selection().size() >= kLargeDeletion)
        wait.emplace(m_pDocument->feedback());
    std::vector<int> positions = m_selection.ascendingPositions(entryCount());
    const int lastRow = positions.empty() ? 0 : EntryRows::rowOf(positions.back());
    if (wait)
        m_pDocument->feedback().progress(10);
    m_bRemovingOwn = true;
    const int deleted = m_pDocument->editor().removeEntries(std::move(positions));
    m_bRemovingOwn = false;
    if (wait)
        m_pDocument->feedback().progress(100);
    finishDeletion(CellMoves::rowAfterDeletion(lastRow, deleted, entryCount()));
}

void CLexicariumView::DeleteItemAt(int index)
{
    if (!entryAt(EntryRows::rowOf(index)))
        return;
    m_bRemovingOwn = true;
    m_pDocument->editor().removeEntries({index});
    m_bRemovingOwn = false;
    // The entry that was current stays current, one row up; the editor's text is dropped.
    finishDeletion(std::min(EntryRows::rowOf(index), entryCount()));
}

// After entries were taken out: row becomes the current and only selected entry with the
// editor on its word, or, when the library is now empty, there is no current cell.
void CLexicariumView::finishDeletion(int row)
{
    m_selection.clear();
    if (entryCount() == 0) {
        forgetCurrentCell();
        sendPosition();
    } else {
        m_nCurRow = row;
        m_selection.selectOnly(m_nCurRow);
        m_nCurCol = 1;
        PlaceEditor();
    }
    viewport()->update();
    sendSelectionCount();
}

// The editor's keys: each move stores the text first and places the editor after; where
// nothing moves, neither happens.
void CLexicariumView::onCellMessage(int message)
{
    using CellMoves::Move;
    if (message == WM_EDIT_CTRL_ENTER && m_nCurCol == 4) {
        InsertItem(Where::AfterCurrent);
        return;
    }
    if (message == WM_EDIT_CTRL_BACK && m_nCurRow > 1 && m_nCurCol == 1) {
        DeleteItemAt(m_nCurRow - 2);
        return;
    }
    const Move move = message == WM_EDIT_PREV_CELL || message == WM_EDIT_CTRL_BACK ? Move::Previous
                      : message == WM_EDIT_CELL_UP                                  ? Move::Up
                      : message == WM_EDIT_CELL_DOWN                                ? Move::Down
                                                                                    : Move::Next;
    if (!moveCurrentCell(move, true))
        return;
    m_selection.setAnchor(m_nCurRow);
    PlaceEditor();
}

bool CLexicariumView::moveCurrentCell(CellMoves::Move move, bool storeFirst)
{
    const CellMoves::Cell from{m_nCurRow, m_nCurCol};
    const CellMoves::Cell to = CellMoves::moved(from, move, entryCount());
    if (to == from)
        return false;
    if (storeFirst)
        CommitEdit();
    m_nCurRow = to.row;
    m_nCurCol = to.column;
    return true;
}
