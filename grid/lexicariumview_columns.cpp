/*
 * Handles the mouse for column resizing: a left press on a data column border starts a drag, moves
 * feed it, and the left release ends it, refits the scroll range and puts the editor back on its
 * cell. Other presses go to cell selection, and moves outside a drag either select over the number
 * column or set the cursor.
 */
#include <QMouseEvent>

#include "grid/lexicariumview.h"

void CLexicariumView::mousePressEvent(QMouseEvent *event)
{
    const QPoint logical = toLogical(event->position().toPoint());
    const int border = m_grid.borderAt(logical.x());
    if (event->button() == Qt::LeftButton && border != 0 && !m_columnDrag.isActive())
        m_columnDrag.begin(border, logical.x(), scrollPosition().x());
    else
        onCellPress(event);
}

void CLexicariumView::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint logical = toLogical(event->position().toPoint());
    if (m_columnDrag.isActive()) {
        m_columnDrag.move(logical.x(), scrollPosition().x());
        return;
    }
    if (dragOverNumbers(event))
        return;
    if (m_grid.borderAt(logical.x()) != 0)
        viewport()->setCursor(Qt::SizeHorCursor);
    else
        viewport()->unsetCursor();
}

void CLexicariumView::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_columnDrag.isActive() || event->button() != Qt::LeftButton)
        return;
    m_columnDrag.finish();
    updateScrollSize();
    viewport()->update();
    PlaceEditor();
}
