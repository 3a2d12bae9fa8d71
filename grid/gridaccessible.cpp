/*
 * Exposes the word grid as an accessible table. A factory hands Qt a GridAccessible for each
 * CLexicariumView, and child interfaces for header and data cells are made on demand, registered
 * with Qt and remembered by index in m_children. Table-interface rows are 0-based entry positions,
 * one less than the grid rows the children use. Selection reads and writes go through the view's
 * selection. forgetChildren drops the registered children when rows are inserted, removed or
 * reset, and on destruction.
 */
#include "grid/gridaccessible.h"

#include <QCoreApplication>

#include "grid/gridaccessibleevents.h"
#include "grid/gridcellaccessible.h"
#include "grid/gridheaderaccessible.h"
#include "grid/gridpainter.h"
#include "grid/lexicariumview.h"

GridAccessible::GridAccessible(CLexicariumView *view) : QAccessibleWidget(view, QAccessible::Table)
{
}

GridAccessible::~GridAccessible()
{
    // The children are registered with Qt, so they are deleted through Qt while their ids are
    // still known.
    forgetChildren();
}

void GridAccessible::attach(CLexicariumView *view)
{
    // A function-local static makes the factory install happen once, however many views attach.
    static const bool installed = [] {
        QAccessible::installFactory(&GridAccessible::factory);
        return true;
    }();
    (void)installed;
    // The view is the connection's context, so the connection ends when the view is destroyed.
    QObject::connect(view, &CLexicariumView::currentEntryChanged, view,
                     [view] { GridAccessibleEvents::currentCellMoved(view); });
}

QAccessibleInterface *GridAccessible::factory(const QString &className, QObject *object)
{
    // Qt asks with each object's class name; only the grid's view gets this interface.
    if (className == QLatin1String("CLexicariumView") && object && object->isWidgetType())
        return new GridAccessible(static_cast<CLexicariumView *>(object));
    return nullptr;
}

QRect GridAccessible::screenRect(const CLexicariumView *view, int gridRow, int column)
{
    const GridGeometry &geometry = view->gridGeometry();
    const QRect logical = column == 0 ? geometry.numberRect(gridRow) : geometry.cellRect(gridRow, column);
    // Geometry rects are in scrolled coordinates. Subtracting the scroll position gives viewport
    // coordinates, which are then mapped to the screen.
    const QPoint topLeft = view->viewport()->mapToGlobal(logical.topLeft() - view->scrollPosition());
    return QRect(topLeft, logical.size());
}

bool GridAccessible::inSight(const CLexicariumView *view, const QRect &screenRect)
{
    const QWidget *viewport = view->viewport();
    return QRect(viewport->mapToGlobal(QPoint(0, 0)), viewport->size()).intersects(screenRect);
}

CLexicariumView *GridAccessible::view() const
{
    return static_cast<CLexicariumView *>(widget());
}

void *GridAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State GridAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // Several rows, including ranges of rows, can be selected.
    state.multiSelectable = true;
    state.extSelectable = true;
    return state;
}

QString GridAccessible::text(QAccessible::Text type) const
{
    const QString text = QAccessibleWidget::text(type);
    // A fixed name stands in when the widget has no name of its own.
    if (type == QAccessible::Name && text.isEmpty())
        return QCoreApplication::translate("GridAccessible", "单词表");
    return text;
}

int GridAccessible::childCount() const
{
    // The view's rowCount includes the header row, so 3 entries make 4 rows and 20 children.
    return view()->rowCount() * kColumns;
}

QAccessibleInterface *GridAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // A cached id is turned back into its interface. Otherwise a new child is made, registered and
    // its id kept, so repeated asks return the same object.
    const auto known = m_children.constFind(index);
    if (known != m_children.constEnd())
        return QAccessible::accessibleInterface(*known);
    QAccessibleInterface *made = makeChild(index);
    m_children.insert(index, QAccessible::registerAccessibleInterface(made));
    return made;
}

QAccessibleInterface *GridAccessible::makeChild(int index) const
{
    // Index 12 gives row 2, column 2, which is the second entry's transcription cell.
    const int row = index / kColumns, column = index % kColumns;
    if (row == 0)
        return new GridHeaderAccessible(view(), column);
    return new GridCellAccessible(view(), row, column);
}

int GridAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // A cell belonging to another grid's view is not a child here.
    if (const auto *cell = dynamic_cast<const GridCellAccessible *>(child))
        return cell->view() == view() ? childIndex(cell->gridRow(), cell->columnIndex()) : -1;
    if (const auto *header = dynamic_cast<const GridHeaderAccessible *>(child))
        return header->view() == view() ? childIndex(0, header->column()) : -1;
    return -1;
}

// Only a point over the grid's visible cells names a child.
QAccessibleInterface *GridAccessible::childAt(int x, int y) const
{
    CLexicariumView *grid = view();
    const QPoint inViewport = grid->viewport()->mapFromGlobal(QPoint(x, y));
    if (!grid->viewport()->rect().contains(inViewport))
        return nullptr;
    const QPoint logical = inViewport + grid->scrollPosition();
    const GridGeometry &geometry = grid->gridGeometry();
    // Past the last column there is no cell, although hitTest would report column 5.
    if (logical.x() >= geometry.width())
        return nullptr;
    const GridHit hit = geometry.hitTest(logical);
    // hitTest counts the number column as column 1, so points left of x1 are moved to column 0.
    // Rows past the last entry give an index beyond childCount and therefore no child.
    const int column = logical.x() < geometry.x1() ? 0 : hit.column;
    return child(childIndex(hit.row, column));
}

QAccessibleInterface *GridAccessible::focusChild() const
{
    const int row = view()->currentRow(), column = view()->currentColumn();
    // There is no focused child while the row is 0, and the number column never takes focus.
    if (row < 1 || column < 1 || column >= kColumns)
        return nullptr;
    return child(childIndex(row, column));
}

QAccessibleInterface *GridAccessible::cellAt(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= kColumns)
        return nullptr;
    // The +1 skips the header row, so cellAt(0, 2) is child 7.
    return child(childIndex(row + 1, column));
}

int GridAccessible::selectedCellCount() const
{
    // A selected row counts all five of its cells.
    return selectedRowCount() * kColumns;
}

QList<QAccessibleInterface *> GridAccessible::selectedCells() const
{
    QList<QAccessibleInterface *> cells;
    for (int row : selectedRows()) {
        for (int column = 0; column < kColumns; ++column)
            cells.append(cellAt(row, column));
    }
    return cells;
}

QString GridAccessible::columnDescription(int column) const
{
    return GridPainter::columnCaption(column);
}

QString GridAccessible::rowDescription(int row) const
{
    // Row 0 is described as 1, as the grid numbers it.
    return row >= 0 && row < rowCount() ? QString::number(row + 1) : QString();
}

int GridAccessible::selectedRowCount() const
{
    return view()->selection().size();
}

int GridAccessible::rowCount() const
{
    return view()->rowCount() - 1;
}

QList<int> GridAccessible::selectedRows() const
{
    QList<int> rows;
    // The selection holds 1-based grid rows; each one becomes a 0-based position.
    for (int row : view()->selection().ascending())
        rows.append(row - 1);
    return rows;
}

bool GridAccessible::isRowSelected(int row) const
{
    return view()->selection().contains(row + 1);
}

bool GridAccessible::selectRow(int row)
{
    if (row < 0 || row >= rowCount())
        return false;
    // The whole selection is passed back with the new row added at most once, so selectRows sets
    // the old rows plus this one.
    std::vector<int> rows = view()->selection().ordered();
    if (!view()->selection().contains(row + 1))
        rows.push_back(row + 1);
    view()->selectRows(rows);
    return true;
}

bool GridAccessible::unselectRow(int row)
{
    if (row < 0 || row >= rowCount())
        return false;
    std::vector<int> rows = view()->selection().ordered();
    // Unselecting a row that is not selected leaves the set as it was; selectRows is still called
    // and true is returned.
    std::erase(rows, row + 1);
    view()->selectRows(rows);
    return true;
}

// The children stand for places in the grid, not for entries: after rows came or went
// they are made anew.
void GridAccessible::modelChange(QAccessibleTableModelChangeEvent *event)
{
    // DataChanged is the only kind that keeps the children, since each child reads its text from
    // the grid when asked.
    if (event->modelChangeType() != QAccessibleTableModelChangeEvent::DataChanged)
        forgetChildren();
}

void GridAccessible::forgetChildren()
{
    // std::as_const keeps the range loop from detaching the shared hash.
    for (QAccessible::Id id : std::as_const(m_children))
        QAccessible::deleteAccessibleInterface(id);
    m_children.clear();
}
