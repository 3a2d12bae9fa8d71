/*
 * Turns grid changes into Qt accessibility events. Each public function first checks whether
 * anyone listens, either a test through the seam or a running assistive tool. It then builds the
 * event and passes it to send, which routes it to the seam or to Qt. Row changes become
 * table-model events over all five columns, or a model reset when the rows do not form one
 * contiguous run.
 */
#include "grid/gridaccessibleevents.h"

#include <QAccessible>

#include "grid/celledit.h"
#include "grid/entryrows.h"
#include "grid/gridaccessible.h"
#include "grid/gridpainter.h"
#include "grid/lexicariumview.h"

namespace GridAccessibleEvents {

namespace {

bool listening()
{
    // A replaced seam counts as listening, so tests get events without an assistive tool running.
    return seam().isReplaced() || QAccessible::isActive();
}

void send(QAccessibleEvent *event)
{
    if (seam().isReplaced())
        seam().call(event);
    else
        QAccessible::updateAccessibility(event);
}

bool hasKeyboardFocus(const CLexicariumView *view)
{
    return view->hasFocus() || view->cellEditor()->hasFocus();
}

void sendRowChange(CLexicariumView *view, QAccessibleTableModelChangeEvent::ModelChangeType type, int first, int last)
{
    QAccessibleTableModelChangeEvent event(view, type);
    // A reset carries no row range; every other kind covers rows first to last across all columns.
    if (type != QAccessibleTableModelChangeEvent::ModelReset) {
        event.setFirstRow(first);
        event.setLastRow(last);
        event.setFirstColumn(0);
        event.setLastColumn(GridAccessible::kColumns - 1);
    }
    send(&event);
}

bool isOneRun(const std::vector<int> &positions)
{
    // Positions must be ascending with no gaps. {4,5,6} gives 6-4+1 = 3, which matches the size,
    // so it is one run; {4,6} gives 3 against a size of 2, so it is not.
    return !positions.empty() && positions.back() - positions.front() + 1 == int(positions.size());
}

} // namespace

ReceiverSeam &seam()
{
    static ReceiverSeam receiver;
    return receiver;
}

void currentCellMoved(CLexicariumView *view)
{
    const int row = view->currentRow(), column = view->currentColumn();
    if (row < 1 || column < 1 || column >= GridAccessible::kColumns)
        return;
    const QString caption = GridPainter::columnCaption(column);
    // The name is updated even when nobody listens, so it is already right when a tool starts; it
    // is only set when it differs.
    if (view->cellEditor()->accessibleName() != caption)
        view->cellEditor()->setAccessibleName(caption);
    if (!listening() || !hasKeyboardFocus(view))
        return;
    QAccessibleEvent event(view, QAccessible::Focus);
    event.setChild(GridAccessible::childIndex(row, column));
    send(&event);
}

void rowsInserted(CLexicariumView *view, int first, int count)
{
    if (listening() && count > 0)
        sendRowChange(view, QAccessibleTableModelChangeEvent::RowsInserted, first, first + count - 1);
}

void rowsInsertedAt(CLexicariumView *view, const std::vector<int> &positions)
{
    if (!listening() || positions.empty())
        return;
    if (isOneRun(positions))
        sendRowChange(view, QAccessibleTableModelChangeEvent::RowsInserted, positions.front(), positions.back());
    else
        sendRowChange(view, QAccessibleTableModelChangeEvent::ModelReset, -1, -1);
}

void rowsRemoved(CLexicariumView *view, const std::vector<int> &positions)
{
    if (!listening() || positions.empty())
        return;
    if (isOneRun(positions))
        sendRowChange(view, QAccessibleTableModelChangeEvent::RowsRemoved, positions.front(), positions.back());
    else
        sendRowChange(view, QAccessibleTableModelChangeEvent::ModelReset, -1, -1);
}

void entryChanged(CLexicariumView *view, int position)
{
    if (!listening())
        return;
    // Qt's lookup goes through the installed factory, so the cells asked for are the grid's cached
    // children, made now if never asked for before.
    QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(view);
    for (int column = 1; column < GridAccessible::kColumns; ++column) {
        QAccessibleInterface *cell = grid->child(GridAccessible::childIndex(EntryRows::rowOf(position), column));
        if (!cell)
            continue;
        // The new value is the cell's current name, read from the entry after the change.
        QAccessibleValueChangeEvent event(cell, cell->text(QAccessible::Name));
        send(&event);
    }
}

} // namespace GridAccessibleEvents
