#include <QMouseEvent>
#include <QPainter>

#include "grid/lexicariumview.h"

void CLexicariumView::mousePressEvent(QMouseEvent *event)
{
    const QPoint logical = toLogical(event->position().toPoint());
    const int border = m_grid.borderAt(logical.x());
    if (event->button() == Qt::LeftButton && border != 0 && !m_bDragging)
        beginDrag(border, logical.x());
    else
        onCellPress(event);
}

void CLexicariumView::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint logical = toLogical(event->position().toPoint());
    if (m_bDragging) {
        moveDrag(logical.x());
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
    if (m_bDragging && event->button() == Qt::LeftButton)
        endDrag();
}

void CLexicariumView::beginDrag(int border, int x)
{
    m_nDragBorder = border;
    m_nDragX = x;
    m_dragSnapshot = viewport()->grab();
    m_bDragging = true;
    viewport()->setCursor(Qt::SizeHorCursor);
    viewport()->update(trackingLineRect());
}

void CLexicariumView::moveDrag(int x)
{
    m_grid.dragBorder(m_nDragBorder, x - m_nDragX);
    const QRect oldLine = trackingLineRect();
    m_nDragX = x;
    viewport()->update(oldLine);
    viewport()->update(trackingLineRect());
}

void CLexicariumView::endDrag()
{
    m_bDragging = false;
    m_dragSnapshot = QPixmap();
    updateScrollSize();
    viewport()->update();
    PlaceEditor();
}

QRect CLexicariumView::trackingLineRect() const
{
    const int x = m_nDragX - scrollPosition().x();
    return QRect(x, 0, GridGeometry::kBorderWidth, viewport()->height());
}

void CLexicariumView::paintDragFrame(QPainter &painter)
{
    painter.drawPixmap(0, 0, m_dragSnapshot);
    painter.setCompositionMode(QPainter::CompositionMode_Difference);
    painter.fillRect(trackingLineRect(), Qt::white);
}
