#include "print/previewsheet.h"

#include <QPainter>

namespace PreviewSheet {

void drawSheet(QPainter &painter, const QColor &background)
{
    painter.fillRect(QRect(QPoint(0, 0), kSize), background);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    // The edge covers (0,0) to (139,149), as a rectangle from (0,0) to (140,150) does.
    painter.drawRect(0, 0, 139, 149);
}

void drawShadow(QPainter &painter)
{
    const QColor grey(128, 128, 128);
    painter.fillRect(QRect(140, 10, 10, 150), grey);
    painter.fillRect(QRect(10, 150, 130, 10), grey);
}

} // namespace PreviewSheet
