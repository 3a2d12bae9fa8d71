/*
 * Works out where a window's frame must go to stop covering a row of text, and moves the window
 * there; moveOffRowOf takes the row from the cell's top and height and the whole width of its
 * view.
 */
#include "ui/clearofrow.h"

#include <QWidget>

#include "ui/screenfit.h"

namespace ClearOfRow {

QPoint placeFor(const QRect &frame, const QRect &row, const QRect &available)
{
    if (!frame.intersects(row))
        return frame.topLeft();
    // With this top the frame ends on the pixel just above the row; QRect::bottom is inclusive,
    // hence the +1 for below.
    const int above = row.top() - frame.height();
    const int below = row.bottom() + 1;
    if (above >= available.top())
        return {frame.left(), above};
    if (below + frame.height() <= available.bottom() + 1)
        return {frame.left(), below};
    // For example, row 300–400 on a screen 0–999 has 300 pixels above and 599 below, so the frame
    // is pinned to the screen's bottom.
    const bool moreAbove = row.top() - available.top() >= available.bottom() - row.bottom();
    return {frame.left(), moreAbove ? available.top() : available.bottom() + 1 - frame.height()};
}

void move(QWidget *window, const QRect &row)
{
    const QRect frame = window->frameGeometry();
    const QPoint place = placeFor(frame, row, ScreenFit::atPoint(row.center()).available());
    if (place != frame.topLeft())
        window->move(place);
}

void moveOffRowOf(QWidget *window, const QWidget *cell, const QWidget *view)
{
    if (!window || !window->isVisible() || cell->isHidden())
        return;
    const QPoint cellTop = cell->mapToGlobal(QPoint(0, 0));
    const QPoint viewLeft = view->mapToGlobal(QPoint(0, 0));
    move(window, QRect(viewLeft.x(), cellTop.y(), view->width(), cell->height()));
}

} // namespace ClearOfRow
