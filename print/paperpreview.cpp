/*
 * A widget that draws a small sheet from five values given by setMargins: the background sheet, a
 * dotted type-area rectangle, dotted ruled lines and a shadow. paintPreview takes any painter, so
 * paintEvent is only one of its callers.
 */
#include "print/paperpreview.h"

#include <QPainter>

#include "print/previewsheet.h"

PaperPreview::PaperPreview(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(PreviewSheet::kSize);
    setAccessibleName(tr("页边距和行距预览"));
}

void PaperPreview::setMargins(int left, int right, int top, int bottom, int lineSpacing)
{
    m_nLeft = left, m_nRight = right, m_nTop = top, m_nBottom = bottom, m_nLineSpacing = lineSpacing;
    update();
}

void PaperPreview::paintPreview(QPainter &painter) const
{
    PreviewSheet::drawSheet(painter, palette().color(QPalette::Window));
    QPen dotted(Qt::black, 1, Qt::DotLine);
    painter.setPen(dotted);
    painter.setBrush(Qt::white);
    // The margins are divided by ten into a 140 x 150 sheet. For example, left and right margins
    // of 200 give a box from x 20 to x 120.
    const int left = m_nLeft / 10, top = m_nTop / 10;
    const int right = 140 - m_nRight / 10, bottom = 150 - m_nBottom / 10;
    // Margins that leave no area draw no box; the loop below then draws no lines either, since top
    // is not below bottom.
    if (right > left && bottom > top)
        painter.drawRect(left, top, right - left - 1, bottom - top - 1);
    // The +1 keeps the step at least 1 for spacing 0 to 3, so the loop ends; spacing 10 gives a
    // step of 3.
    const int step = m_nLineSpacing / 4 + 1;
    for (int y = top + step; y < bottom; y += step)
        painter.drawLine(left, y, right - 1, y);
    PreviewSheet::drawShadow(painter);
}

void PaperPreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintPreview(painter);
}
