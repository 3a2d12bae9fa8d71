// The current cell and the selection: clicks, Select All, selecting on request, the view's
// own keys, and keeping the current cell in sight.
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>

#include "grid/cellmoves.h"
#include "grid/entryrows.h"
#include "grid/lexicariumview.h"
#include "platform/messages.h"

void CLexicariumView::onCellPress(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const GridHit hit = m_grid.hitTest(toLogical(event->position().toPoint()));
    if (hit.row < 1 || hit.column > 4)
        dropCurrentCell();
    else if (hit.row > entryCount()) {
        InsertItem(Where::AtEnd);
        m_editor->takeFocus();
    }
    else
        clickEntry(hit.row, hit.column, event->modifiers());
}

void CLexicariumView::mouseDoubleClickEvent(QMouseEvent *)
{
    // The second press of a double click does nothing: it must not add a second entry
    // below the list or undo a Ctrl-click.
}

void CLexicariumView::dropCurrentCell()
{
    ClearSelection(true);
    forgetCurrentCell();
    emit editorPlaced(false);
    sendPosition();
    sendSelectionCount();
}

void CLexicariumView::forgetCurrentCell()
{
    m_editor->hide(this);
    m_bEditing = false;
    m_nCurRow = m_nCurCol = 0;
}

// A click without Shift makes its entry the anchor; Shift-click selects from the anchor to
// the clicked entry, and with Ctrl adds those rows to the selection.
void CLexicariumView::clickEntry(int row, int column, Qt::KeyboardModifiers modifiers)
{
    CommitEdit();
    if (modifiers & Qt::ShiftModifier) {
        selectFromAnchor(row, column, modifiers & Qt::ControlModifier);
        m_editor->takeFocus();
        return;
    }
    const bool toggle = modifiers & Qt::ControlModifier;
    if (!toggle)
        repaintSelectedRows();
    m_selection.click(row, toggle);
    viewport()->update(viewportRowRect(row));
    sendSelectionCount();
    editCell(row, column);
    m_editor->takeFocus();
}

// Entries taken out by others, such as saving, which drops the entries without a word: the
// selection and the current cell follow their entries and the scroll position stays. A
// current entry that is gone leaves no current cell.
void CLexicariumView::followRemovedEntries(const std::vector<int> &positions)
{
    const int row = CellMoves::rowAfterRemoval(m_nCurRow, m_selection.removeEntries(positions));
    if (row == 0 && m_nCurRow >= 1) {
        forgetCurrentCell();
        emit editorPlaced(false);
    } else if (row >= 1) {
        m_nCurRow = row;
        if (m_bEditing)
            m_editor->moveTo(m_grid.cellRect(m_nCurRow, m_nCurCol).translated(-scrollPosition()));
    }
    sendPosition();
    sendSelectionCount();
}

void CLexicariumView::selectFromAnchor(int row, int column, bool adding)
{
    m_selection.extendTo(row, m_nCurRow, entryCount(), adding);
    selectionChanged();
    editCell(row, column);
}

void CLexicariumView::editCell(int row, int column)
{
    m_nCurRow = row;
    m_nCurCol = column;
    m_bEditing = true;
    PlaceEditor();
}

// The press on a number cell made its entry the anchor; the rows from there to the one
// under the mouse are the selection.
bool CLexicariumView::dragOverNumbers(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton) || (event->modifiers() & Qt::ControlModifier))
        return false;
    const QPoint logical = toLogical(event->position().toPoint());
    const GridHit hit = m_grid.hitTest(logical);
    if (logical.x() >= m_grid.x1() || hit.row < 1 || hit.row > entryCount() || m_selection.anchor() < 1)
        return false;
    if (hit.row != m_nCurRow) {
        CommitEdit();
        selectFromAnchor(hit.row, 1, false);
    }
    return true;
}

void CLexicariumView::ClearSelection(bool repaint)
{
    if (repaint)
        repaintSelectedRows();
    m_selection.clear();
}

// Beyond a window's worth of rows, one repaint of everything is cheaper.
void CLexicariumView::repaintSelectedRows()
{
    if (selection().size() > viewport()->height() / std::max(1, m_grid.m_nRowHeight) + 2)
        viewport()->update();
    else
        selection().forEach([this](int row) { viewport()->update(viewportRowRect(row)); });
}

void CLexicariumView::SelectAll()
{
    m_selection.selectAll(entryCount());
    selectionChanged();
}

void CLexicariumView::selectRows(const std::vector<int> &rows)
{
    repaintSelectedRows();
    m_selection.selectRows(rows);
    selectionChanged();
}

void CLexicariumView::shiftSelectionAfter(int row, int count)
{
    m_selection.shiftRowsAfter(row, count);
    viewport()->update();
}

void CLexicariumView::selectCell(int row, int column)
{
    if (row < 1 || row > entryCount())
        return;   // the senders compute rows from the library; a stale one changes nothing
    m_selection.selectOnly(row);
    selectionChanged();
    editCell(row, column);
}

void CLexicariumView::keyPressEvent(QKeyEvent *event)
{
    if (jumpKey(event) || extendKey(event))
        return;
    if (m_bEditing && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        return;
    QAbstractScrollArea::keyPressEvent(event);
}

// Ctrl+Home and Ctrl+End make the first or the last entry current, also when the editor
// hands them on after its text; Home and End scroll the grid to its top or bottom.
bool CLexicariumView::jumpKey(QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const bool home = event->key() == Qt::Key_Home, end = event->key() == Qt::Key_End;
    if ((!home && !end) || (mods != Qt::NoModifier && mods != Qt::ControlModifier))
        return false;
    if (mods == Qt::ControlModifier)
        CommitEdit();
    QScrollBar *bar = verticalScrollBar();
    bar->setValue(home ? bar->minimum() : bar->maximum());
    if (mods == Qt::ControlModifier && entryCount() > 0)
        selectCell(home ? 1 : entryCount(), editColumn());
    return true;
}

// The Shift keys move the current entry and select the rows from the anchor to it, from
// the grid or from the editor.
bool CLexicariumView::extendKey(QKeyEvent *event)
{
    const int count = entryCount();
    const int from = m_nCurRow >= 1 && m_nCurRow <= count ? m_nCurRow : 1;
    const int page = std::max(1, viewport()->height() / std::max(1, m_grid.m_nRowHeight) - 1);
    const int to = RangeSelection::keyTarget(event->key(), event->modifiers(), from, page, count);
    if (to == 0)
        return false;
    event->accept();
    CommitEdit();
    selectFromAnchor(to, editColumn(), false);
    return true;
}

void CLexicariumView::ensureCellVisible(const QRect &cell)
{
    const QPoint scroll = GridGeometry::scrollToShow(cell, scrollPosition(), viewport()->size());
    if (scroll == scrollPosition())
        return;
    horizontalScrollBar()->setValue(scroll.x());
    verticalScrollBar()->setValue(scroll.y());
    viewport()->update();
}

void CLexicariumView::sendPosition()
{
    const CellPosition position{m_nCurCol, m_nCurRow};
    SendMessage<WM_STATUS_POSITION>(mainMessageWindow(), position);
    emit currentEntryChanged(m_nCurRow);
    emit commandStateChanged();
}

void CLexicariumView::selectionChanged()
{
    sendSelectionCount();
    viewport()->update();
}

void CLexicariumView::sendSelectionCount()
{
    int count = selection().size();
    SendMessage<WM_STATUS_SELECTED>(mainMessageWindow(), count);
    emit commandStateChanged();
}

// The word column when the current cell has none.
int CLexicariumView::editColumn() const
{
    return m_nCurCol >= 1 && m_nCurCol <= 4 ? m_nCurCol : 1;
}
