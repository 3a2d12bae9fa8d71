#pragma once

#include <QColor>
#include <QSize>

class QPainter;

// The sheet of paper both page-setup previews draw on: a 150 x 160 pixel field, a white
// sheet of 140 x 150 with a black edge at its top-left, and a grey shadow to its right and
// below.
namespace PreviewSheet {

inline constexpr QSize kSize(150, 160);

void drawSheet(QPainter &painter, const QColor &background);
void drawShadow(QPainter &painter);

} // namespace PreviewSheet
