/*
 * Paints the grid: when the column drag paints its frame, that frame is the whole picture;
 * otherwise the exposed area is filled grey and the entries are drawn, none without a document.
 */
#include <QPaintEvent>
#include <QPainter>

#include "grid/lexicariumview.h"

void CLexicariumView::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    if (m_columnDrag.paintFrame(painter, scrollPosition().x()))
        return;
    painter.fillRect(event->rect(), QColor(220, 220, 220));
    painter.translate(-scrollPosition());
    // The exposed area is moved by the scroll position, into the same logical coordinates as the
    // translated painter.
    OnDraw(painter, event->rect().translated(scrollPosition()));
}

void CLexicariumView::OnDraw(QPainter &painter, const QRect &clip)
{
    const EntryList entries = m_pDocument ? m_pDocument->library().entries() : EntryList();
    m_painter.draw(painter, clip, GridPainter::Scene{m_grid, entries, selection(), font()});
}
