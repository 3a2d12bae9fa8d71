/*
 * Drags a column border over the grid's viewport. begin grabs a picture of the viewport, and each
 * move widens columns in the geometry and repaints the old and new tracking-line strips.
 * paintFrame draws that picture with the line inverted over it, and finish drops the picture.
 * Calls run as begin, any number of moves, then finish.
 */
#include "grid/columndrag.h"

#include <QPainter>
#include <QWidget>

#include "grid/gridgeometry.h"

void ColumnDrag::begin(int border, int x, int scrollX)
{
    m_nDragBorder = border;
    m_nDragX = x;
    m_dragSnapshot = m_viewport->grab();
    m_bDragging = true;
    m_viewport->setCursor(Qt::SizeHorCursor);
    m_viewport->update(trackingLineRect(scrollX));
}

void ColumnDrag::move(int x, int scrollX)
{
    // The geometry gets the change since the last mouse position, so the widths grow step by step.
    m_grid.dragBorder(m_nDragBorder, x - m_nDragX);
    // This is taken before m_nDragX changes, so the strip where the line was gets repainted too.
    const QRect oldLine = trackingLineRect(scrollX);
    m_nDragX = x;
    m_viewport->update(oldLine);
    m_viewport->update(trackingLineRect(scrollX));
}

void ColumnDrag::finish()
{
    m_bDragging = false;
    m_dragSnapshot = QPixmap();
}

bool ColumnDrag::paintFrame(QPainter &painter, int scrollX) const
{
    if (!m_bDragging || m_dragSnapshot.isNull())
        return false;
    painter.drawPixmap(0, 0, m_dragSnapshot);
    // Difference with white inverts whatever lies under the line, so the line shows on any
    // background.
    painter.setCompositionMode(QPainter::CompositionMode_Difference);
    painter.fillRect(trackingLineRect(scrollX), Qt::white);
    return true;
}

QRect ColumnDrag::trackingLineRect(int scrollX) const
{
    const int x = m_nDragX - scrollX;
    return QRect(x, 0, GridGeometry::kBorderWidth, m_viewport->height());
}
