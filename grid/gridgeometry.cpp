/*
 * Holds the grid's row height and column widths, and derives from them the cell and number
 * rectangles, border hit strips, row and column hits, and the scrollable size. fromDpi sets the
 * starting sizes, and fitRowNumbers widens the number column to fit the row count. dragBorder
 * changes widths during a column drag.
 */
#include "grid/gridgeometry.h"

#include <algorithm>

namespace {

void widen(int &width, int d)
{
    width += d;
    // Keeps any column from shrinking below kMinColumnWidth, however far the drag goes.
    if (width < GridGeometry::kMinColumnWidth)
        width = GridGeometry::kMinColumnWidth;
}

} // namespace

GridGeometry GridGeometry::fromDpi(int px, int py)
{
    GridGeometry g;
    // At 96 dpi both ways, rows are 19 high, the number and lesson columns 48 wide, word and
    // transcription 96, and meaning 192.
    g.m_nRowHeight = py / 5;
    g.m_nNumberWidth = g.m_nLeastNumberWidth = px / 2;
    g.m_nWordWidth = px;
    g.m_nPhoneticWidth = px;
    g.m_nMeaningWidth = 2 * px;
    g.m_nLessonWidth = px / 2;
    return g;
}

void GridGeometry::fitRowNumbers(int largestRow, int digitWidth)
{
    int digits = 1;
    // Counts decimal digits, so 1234 gives 4 and the column is six digit widths wide unless the
    // least width is larger.
    for (int n = largestRow; n >= 10; n /= 10)
        ++digits;
    // A digit's width of room on either side, as the button's frame needs.
    m_nNumberWidth = std::max(m_nLeastNumberWidth, (digits + 2) * digitWidth);
}

QSize GridGeometry::scrollSize(int rows) const
{
    return QSize(width(), rows * m_nRowHeight + kBottomMargin);
}

int GridGeometry::borderAt(int x) const
{
    // Each border is a kBorderWidth-wide strip starting at x2, x3, x4 or x5, numbered 1 to 4 in
    // that order; 0 means the point is on no border.
    const int edges[] = {x2(), x3(), x4(), x5()};
    for (int k = 0; k < 4; ++k) {
        if (x >= edges[k] && x < edges[k] + kBorderWidth)
            return k + 1;
    }
    return 0;
}

GridHit GridGeometry::hitTest(QPoint logical) const
{
    GridHit hit;
    // Row 0 is the header strip, and a zero row height gives row 0 instead of dividing by zero.
    hit.row = m_nRowHeight > 0 ? logical.y() / m_nRowHeight : 0;
    const int x = logical.x();
    // Points in the number column also come out as column 1; callers that need to tell them apart
    // compare against x1.
    if (x < x2())
        hit.column = 1;
    else if (x < x3())
        hit.column = 2;
    else if (x < x4())
        hit.column = 3;
    else if (x < x5())
        hit.column = 4;
    else
        hit.column = 5;
    return hit;
}

QRect GridGeometry::cellRect(int row, int column) const
{
    const int top = row * m_nRowHeight;
    switch (column) {
    case 1: return QRect(x1(), top, m_nWordWidth, m_nRowHeight);
    case 2: return QRect(x2(), top, m_nPhoneticWidth, m_nRowHeight);
    case 3: return QRect(x3(), top, m_nMeaningWidth, m_nRowHeight);
    case 4: return QRect(x4(), top, m_nLessonWidth, m_nRowHeight);
    // The number column has its own rect in numberRect; any other column gives an empty rect.
    default: return QRect();
    }
}

QRect GridGeometry::numberRect(int row) const
{
    return QRect(0, row * m_nRowHeight, m_nNumberWidth, m_nRowHeight);
}

void GridGeometry::dragBorder(int border, int d)
{
    switch (border) {
    case 1:
        widen(m_nWordWidth, d);
        break;
    case 2:
        widen(m_nPhoneticWidth, d);
        break;
    case 3:
        widen(m_nMeaningWidth, d);
        break;
    case 4: {
        // The grid's right edge spreads the change over the three text columns.
        const int t = d / 3;
        widen(m_nWordWidth, t);
        widen(m_nPhoneticWidth, t);
        widen(m_nMeaningWidth, t);
        break;
    }
    default:
        break;
    }
}

QPoint GridGeometry::scrollToShow(const QRect &cell, QPoint scroll, QSize client)
{
    int sx = scroll.x(), sy = scroll.y();
    // Scrolls just far enough to show the cell. A cell at x 500 and 100 wide, in a 400-wide client
    // scrolled to 0, moves sx to 200 so its right edge meets the client's. A cell left of the view
    // aligns its left edge instead.
    if (cell.left() - sx > client.width() - cell.width())
        sx = cell.left() + cell.width() - client.width();
    else if (cell.left() - sx < 0)
        sx = cell.left();
    if (cell.top() - sy > client.height() - cell.height())
        sy = cell.top() + cell.height() - client.height();
    else if (cell.top() - sy < 0)
        sy = cell.top();
    return QPoint(sx, sy);
}
