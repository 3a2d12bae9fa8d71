#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QPainter;

// Small drawing helpers with the pixel rules of the grid: a line covers the pixels from its
// start up to, not including, its end.
namespace Drawing {

void hLine(QPainter &painter, int x0, int x1, int y);
void vLine(QPainter &painter, int x, int y0, int y1);

// A one-pixel frame: top and left edges in one colour, bottom and right in the other.
void frame3d(QPainter &painter, const QRect &rect, const QColor &topLeft, const QColor &bottomRight);

enum TextFlag {
    AlignLeft = 0x0,
    AlignCenter = 0x1,
    EndEllipsis = 0x2,
};

// Single-line text, vertically centred in rect and clipped to it.
void cellText(QPainter &painter, const QRect &rect, const QString &text, int flags);

} // namespace Drawing
