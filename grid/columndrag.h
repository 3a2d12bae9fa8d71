#pragma once

#include <QPixmap>
#include <QRect>

class GridGeometry;
class QPainter;
class QWidget;

// Dragging a column border of the word grid. While the drag lasts the grid stays as it was
// when the drag began and only the tracking line moves over this picture of it; the
// geometry's widths follow the mouse. x values are in scrolled coordinates.
class ColumnDrag
{
public:
    ColumnDrag(QWidget *viewport, GridGeometry &grid) : m_viewport(viewport), m_grid(grid) {}

    bool isActive() const { return m_bDragging; }
    void begin(int border, int x, int scrollX);
    void move(int x, int scrollX);
    // Ends the drag or forgets one in progress; the grid repaints and relays itself out.
    void finish();
    // Paints the picture and the tracking line while dragging; false when not dragging.
    bool paintFrame(QPainter &painter, int scrollX) const;

private:
    QRect trackingLineRect(int scrollX) const;

    QWidget *m_viewport;
    GridGeometry &m_grid;
    int m_nDragBorder = 0;
    bool m_bDragging = false;
    int m_nDragX = 0;
    QPixmap m_dragSnapshot;
};
