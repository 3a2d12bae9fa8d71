// The current cell and the selection: clicks, Select All, selecting on request, the view's
// own keys, and keeping the current cell in sight.
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>

#include "grid/celledit.h"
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
        giveEditorFocus();
    }
    else
        clickEntry(hit.row, hit.column, event->modifiers());
}

void CLexicariumView::mouseDoubleClickEvent(QMouseEvent *)
{
    // The second press of a double click does nothing: it must not add a second entry
    // below the list or undo a Ctrl-click.
}

// Drops the current cell and the selection; text typed into the editor is not stored.
void CLexicariumView::dropCurrentCell()
{
    ClearSelection(true);
    hideEditor();
    m_bEditing = false;
    m_nCurRow = m_nCurCol = 0;
    emit editorPlaced(false);
    sendPosition();
    sendSelectionCount();
}

// Hiding a focused editor would send the focus on to the next pane; it stays in the grid.
void CLexicariumView::hideEditor()
{
    if (m_edit->hasFocus())
        setFocus(Qt::OtherFocusReason);
    m_edit->hide();
}

// A click without Shift makes its entry the anchor; Shift-click selects from the anchor to
// the clicked entry, and with Ctrl adds those rows to the selection.
void CLexicariumView::clickEntry(int row, int column, Qt::KeyboardModifiers modifiers)
{
    CommitEdit();
    if (modifiers & Qt::ShiftModifier) {
        selectFromAnchor(row, column, modifiers & Qt::ControlModifier);
        giveEditorFocus();
        return;
    }
    m_nCurRow = row;
    m_nCurCol = column;
    m_nAnchorRow = row;
    if (modifiers & Qt::ControlModifier) {
        if (m_selection.contains(row))
            m_selection.remove(row);
        else
            m_selection.pushFront(row);
        viewport()->update(viewportRowRect(row));
        sendSelectionCount();
    } else {
        ClearSelection(true);
        m_selection.pushFront(row);
        viewport()->update(viewportRowRect(row));
        sendSelectionCount();
    }
    m_bEditing = true;
    PlaceEditor();
    giveEditorFocus();
}

// Entries taken out by others, such as saving, which drops the entries without a word: the
// selection and the current cell follow their entries and the scroll position stays. A
// current entry that is gone leaves no current cell.
void CLexicariumView::followRemovedEntries(const std::vector<int> &positions)
{
    std::vector<int> rows;
    rows.reserve(positions.size());
    for (int position : positions)
        rows.push_back(position + 1);
    m_selection.removeRows(rows);
    if (m_nCurRow >= 1) {
        const auto above = std::lower_bound(rows.begin(), rows.end(), m_nCurRow);
        if (above != rows.end() && *above == m_nCurRow) {
            hideEditor();
            m_bEditing = false;
            m_nCurRow = m_nCurCol = 0;
            emit editorPlaced(false);
        } else {
            m_nCurRow -= int(above - rows.begin());
            if (m_bEditing)
                fitEditorToCell();
        }
    }
    sendPosition();
    sendSelectionCount();
}

// The anchor stays where it is; without one the current entry, or else row, becomes it.
void CLexicariumView::selectFromAnchor(int row, int column, bool adding)
{
    const int count = entryCount();
    if (m_nAnchorRow < 1 || m_nAnchorRow > count)
        m_nAnchorRow = m_nCurRow >= 1 && m_nCurRow <= count ? m_nCurRow : row;
    m_nCurRow = row;
    m_nCurCol = column;
    if (!adding)
        ClearSelection(false);
    m_selection.pushBackRange(std::min(m_nAnchorRow, row), std::max(m_nAnchorRow, row));
    viewport()->update();
    sendSelectionCount();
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
    if (logical.x() >= m_grid.x1() || hit.row < 1 || hit.row > entryCount() || m_nAnchorRow < 1)
        return false;
    if (hit.row != m_nCurRow) {
        CommitEdit();
        selectFromAnchor(hit.row, 1, false);
    }
    return true;
}

void CLexicariumView::ClearSelection(bool repaint)
{
    if (repaint) {
        // Beyond a window's worth of rows, one repaint of everything is cheaper.
        const int visibleRows = viewport()->height() / std::max(1, m_grid.m_nRowHeight) + 2;
        if (m_selection.size() > visibleRows) {
            viewport()->update();
        } else {
            m_selection.forEach([this](int row) { viewport()->update(viewportRowRect(row)); });
        }
    }
    m_selection.clear();
}

void CLexicariumView::SelectAll()
{
    m_selection.clear();
    m_selection.pushBackRange(1, entryCount());
    sendSelectionCount();
    viewport()->update();
}

void CLexicariumView::selectRows(const std::vector<int> &rows)
{
    ClearSelection(true);
    for (int row : rows)
        m_selection.pushBack(row);
    sendSelectionCount();
    viewport()->update();
}

void CLexicariumView::shiftSelectionAfter(int row, int count)
{
    m_selection.shiftRowsAfter(row, count);
    viewport()->update();
}

void CLexicariumView::SelectItem(int row)
{
    selectCell(row, 1);
}

void CLexicariumView::selectCell(int row, int column)
{
    if (row < 1 || row > entryCount())
        return;   // the senders compute rows from the library; a stale one changes nothing
    m_nCurRow = row;
    m_nCurCol = column;
    setSingleSelection(row);
    sendSelectionCount();
    viewport()->update();
    m_bEditing = true;
    PlaceEditor();
}

void CLexicariumView::setSingleSelection(int row)
{
    m_selection.clear();
    m_selection.pushBack(row);
    m_nAnchorRow = row;
}

void CLexicariumView::keyPressEvent(QKeyEvent *event)
{
    if (jumpKey(event) || extendKey(event))
        return;
    if (m_bEditing && (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)) {
        // The editor's text is not stored first: the grid's own Tab only moves it on.
        const CellMoves::Cell from{m_nCurRow, m_nCurCol};
        const CellMoves::Cell to = CellMoves::moved(from, CellMoves::Move::Next, entryCount());
        if (to == from)
            return;
        m_nCurRow = to.row;
        m_nCurCol = to.column;
        PlaceEditor();
        return;
    }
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
    if (!home && !end)
        return false;
    if (mods != Qt::NoModifier && mods != Qt::ControlModifier)
        return false;
    if (mods == Qt::ControlModifier)
        CommitEdit();
    QScrollBar *bar = verticalScrollBar();
    bar->setValue(home ? bar->minimum() : bar->maximum());
    if (mods == Qt::ControlModifier && entryCount() > 0)
        selectCell(home ? 1 : entryCount(), m_nCurCol >= 1 && m_nCurCol <= 4 ? m_nCurCol : 1);
    return true;
}

// Shift+Up, Shift+Down, Shift+PgUp, Shift+PgDn, Ctrl+Shift+Home and Ctrl+Shift+End move the
// current entry and select the rows from the anchor to it, from the grid or from the editor.
bool CLexicariumView::extendKey(QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const int count = entryCount();
    if (count == 0 || !(mods & Qt::ShiftModifier))
        return false;
    const int from = m_nCurRow >= 1 && m_nCurRow <= count ? m_nCurRow : 1;
    const int page = std::max(1, viewport()->height() / std::max(1, m_grid.m_nRowHeight) - 1);
    int to = 0;
    if (mods == Qt::ShiftModifier && event->key() == Qt::Key_Up)
        to = from - 1;
    else if (mods == Qt::ShiftModifier && event->key() == Qt::Key_Down)
        to = from + 1;
    else if (mods == Qt::ShiftModifier && event->key() == Qt::Key_PageUp)
        to = from - page;
    else if (mods == Qt::ShiftModifier && event->key() == Qt::Key_PageDown)
        to = from + page;
    else if (mods == (Qt::ShiftModifier | Qt::ControlModifier) && event->key() == Qt::Key_Home)
        to = 1;
    else if (mods == (Qt::ShiftModifier | Qt::ControlModifier) && event->key() == Qt::Key_End)
        to = count;
    else
        return false;
    event->accept();
    CommitEdit();
    selectFromAnchor(std::clamp(to, 1, count), m_nCurCol >= 1 && m_nCurCol <= 4 ? m_nCurCol : 1, false);
    return true;
}

// Scrolls as little as needed to show the cell; a cell larger than the window is aligned
// by its right or bottom edge.
void CLexicariumView::ensureCellVisible(const QRect &cell)
{
    const QPoint scroll = scrollPosition();
    const QSize client = viewport()->size();
    int sx = scroll.x(), sy = scroll.y();
    if (cell.left() - sx > client.width() - cell.width())
        sx = cell.left() + cell.width() - client.width();
    else if (cell.left() - sx < 0)
        sx = cell.left();
    if (cell.top() - sy > client.height() - cell.height())
        sy = cell.top() + cell.height() - client.height();
    else if (cell.top() - sy < 0)
        sy = cell.top();
    if (sx == scroll.x() && sy == scroll.y())
        return;
    horizontalScrollBar()->setValue(sx);
    verticalScrollBar()->setValue(sy);
    viewport()->update();
}

void CLexicariumView::sendPosition()
{
    const CellPosition position{m_nCurCol, m_nCurRow};
    SendMessage<WM_STATUS_POSITION>(mainMessageWindow(), position);
    emit currentEntryChanged(m_nCurRow);
    emit commandStateChanged();
}

void CLexicariumView::sendSelectionCount()
{
    int count = m_selection.size();
    SendMessage<WM_STATUS_SELECTED>(mainMessageWindow(), count);
    emit commandStateChanged();
}

std::vector<size_t> CLexicariumView::selectedPositions() const
{
    std::vector<size_t> positions;
    positions.reserve(size_t(m_selection.size()));
    m_selection.forEach([&positions](int row) { positions.push_back(size_t(EntryRows::positionOf(row))); });
    return positions;
}
