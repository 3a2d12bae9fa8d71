/*
 * Accessible interface for one grid cell, known only by its view, 1-based grid row and column. Its
 * text, rectangle and state are all read from the view each time they are asked for. The view is
 * held through a QPointer, so a destroyed view makes the cell invalid rather than dangling. A row
 * past the current row count also makes it invalid after rows go.
 */
#include "grid/gridcellaccessible.h"

#include <QWidget>
#include <QWindow>

#include "grid/celledit.h"
#include "grid/entryrows.h"
#include "grid/gridaccessible.h"
#include "grid/gridcelltext.h"
#include "grid/lexicariumview.h"

GridCellAccessible::GridCellAccessible(CLexicariumView *view, int gridRow, int column)
    : m_view(view), m_nRow(gridRow), m_nColumn(column)
{
}

void *GridCellAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface *>(this);
    // Only the table-cell interface is offered; there is no base interface_cast to fall back on.
    return nullptr;
}

bool GridCellAccessible::isValid() const
{
    // Row 0 is the header, which has its own interface, so data cells start at row 1.
    return m_view && m_nRow >= 1 && m_nRow < m_view->rowCount() && m_nColumn >= 0
        && m_nColumn < GridAccessible::kColumns;
}

QWindow *GridCellAccessible::window() const
{
    return m_view ? m_view->window()->windowHandle() : nullptr;
}

QAccessibleInterface *GridCellAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(m_view.data());
}

QString GridCellAccessible::text(QAccessible::Text type) const
{
    if (type != QAccessible::Name || !isValid())
        return QString();
    // The grid row is turned into the library's 0-based position; a missing entry gives an empty
    // name.
    const CWordItem *item = m_view->GetDocument()->library().entries().find(EntryRows::positionOf(m_nRow));
    return item ? GridCellText::of(*item, m_nRow, m_nColumn) : QString();
}

QRect GridCellAccessible::rect() const
{
    return isValid() ? GridAccessible::screenRect(m_view, m_nRow, m_nColumn) : QRect();
}

QAccessible::State GridCellAccessible::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    state.selectable = true;
    state.selected = isSelected();
    // Only data columns can hold the current cell, so the number column cannot take focus.
    state.focusable = m_nColumn >= 1;
    // Being current is not enough to be focused: the grid or its editor must also hold keyboard
    // focus.
    state.focused = isCurrent() && (m_view->hasFocus() || m_view->cellEditor()->hasFocus());
    // A cell counts as offscreen only when no part of it overlaps the viewport.
    state.offscreen = !GridAccessible::inSight(m_view, rect());
    return state;
}

bool GridCellAccessible::isCurrent() const
{
    return m_view->currentRow() == m_nRow && m_view->currentColumn() == m_nColumn;
}

bool GridCellAccessible::isSelected() const
{
    return isValid() && m_view->selection().contains(m_nRow);
}

QList<QAccessibleInterface *> GridCellAccessible::columnHeaderCells() const
{
    QAccessibleInterface *grid = parent();
    if (!grid)
        return {};
    // Header cells sit in row 0 of the same child indexing.
    return {grid->child(GridAccessible::childIndex(0, m_nColumn))};
}

// The number cell heads its row; it has no header of its own.
QList<QAccessibleInterface *> GridCellAccessible::rowHeaderCells() const
{
    QAccessibleInterface *grid = parent();
    if (!grid || m_nColumn == 0)
        return {};
    return {grid->child(GridAccessible::childIndex(m_nRow, 0))};
}
