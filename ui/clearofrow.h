#pragma once

#include <QRect>

class QWidget;

// Moves a window that covers a row of text out of its way, as desktop editors move their
// find dialogs off the occurrence they found: just above the row when the screen has room
// there, else just below it, else to the side of the row with more room. Only the height
// changes; a window that does not cover the row stays where it is.
namespace ClearOfRow {

// The top-left corner of the window's frame that keeps frame (screen coordinates) off row,
// within available.
QPoint placeFor(const QRect &frame, const QRect &row, const QRect &available);

// Moves the window so; row in screen coordinates.
void move(QWidget *window, const QRect &row);

// Moves a shown window off the row of view that cell (a child of view) lies in.
void moveOffRowOf(QWidget *window, const QWidget *cell, const QWidget *view);

} // namespace ClearOfRow
