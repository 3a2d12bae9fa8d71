/*
 * Draws grid pieces over half-open pixel ranges, so adjacent cells share no pixel and an empty or
 * reversed range draws nothing.
 */
#include "platform/drawing.h"

#include <QFontMetrics>
#include <QPainter>

namespace Drawing {

void hLine(QPainter &painter, int x0, int x1, int y)
{
    // For x0 = 2 and x1 = 5, the pixels 2, 3 and 4 are drawn.
    if (x1 > x0)
        painter.drawLine(x0, y, x1 - 1, y);
}

void vLine(QPainter &painter, int x, int y0, int y1)
{
    if (y1 > y0)
        painter.drawLine(x, y0, x, y1 - 1);
}

void frame3d(QPainter &painter, const QRect &rect, const QColor &topLeft, const QColor &bottomRight)
{
    const int x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
    if (w <= 0 || h <= 0)
        return;
    // The top and left edges stop one pixel short, so the bottom-right colour owns the corners
    // they meet: in a 4x3 rect, pixels (3,0) and (0,2) take the bottom-right colour.
    painter.fillRect(x, y, w - 1, 1, topLeft);
    painter.fillRect(x, y, 1, h - 1, topLeft);
    painter.fillRect(x + w - 1, y, 1, h, bottomRight);
    painter.fillRect(x, y + h - 1, w, 1, bottomRight);
}

void cellText(QPainter &painter, const QRect &rect, const QString &text, int flags)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    QString shown = text;
    if (flags & EndEllipsis)
        shown = QFontMetrics(painter.font()).elidedText(text, Qt::ElideRight, rect.width());
    const Qt::Alignment align = Qt::AlignVCenter
        | ((flags & AlignCenter) ? Qt::AlignHCenter : Qt::AlignLeft);
    painter.save();
    // Intersecting keeps any clip the caller had set, and save/restore gives it back afterwards.
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.drawText(rect, int(align) | Qt::TextSingleLine, shown);
    painter.restore();
}

} // namespace Drawing
