#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a point of the grid falls. Row 0 is the header; columns 1 to 4 are word,
// transcription, meaning and lesson (the number column counts as the word column),
// column 5 is anything right of the grid.
struct GridHit
{
    int row = 0;
    int column = 0;
    friend bool operator==(const GridHit &, const GridHit &) = default;
};

// The pixel layout of the word grid in logical (scrolled) coordinates: one row height and
// the widths of the number column and the four data columns. x1() to x5() are the right
// edges of the columns; x5() is the width of the grid.
class GridGeometry
{
public:
    static constexpr int kMinColumnWidth = 50;
    static constexpr int kBorderWidth = 2;
    static constexpr int kBottomMargin = 20;

    static GridGeometry fromDpi(int px, int py);

    int x1() const { return m_nNumberWidth; }
    int x2() const { return x1() + m_nWordWidth; }
    int x3() const { return x2() + m_nPhoneticWidth; }
    int x4() const { return x3() + m_nMeaningWidth; }
    int x5() const { return x4() + m_nLessonWidth; }
    int width() const { return x5(); }

    // The scrolled area for rows grid rows (the header included).
    QSize scrollSize(int rows) const;
    // The border that a mouse at x grabs: 1 to 4 for the right edges of the data columns, 0 for none.
    int borderAt(int x) const;
    GridHit hitTest(QPoint logical) const;
    // A data cell (column 1 to 4) of the given row.
    QRect cellRect(int row, int column) const;
    // The number cell of the given row.
    QRect numberRect(int row) const;
    // The scroll position nearest to scroll that shows cell in a window of size client. A
    // cell larger than the window is aligned by its right or bottom edge when it starts in
    // sight or beyond, by its left or top edge when it starts before.
    static QPoint scrollToShow(const QRect &cell, QPoint scroll, QSize client);

    // Moves a border by d pixels; a column it narrows keeps at least kMinColumnWidth.
    void dragBorder(int border, int d);
    // Makes the number column wide enough for every row number up to largestRow, in digits
    // digitWidth pixels wide, and never narrower than the resolution gives it.
    void fitRowNumbers(int largestRow, int digitWidth);

    int m_nRowHeight = 0;
    int m_nNumberWidth = 0;
    int m_nWordWidth = 0;
    int m_nPhoneticWidth = 0;
    int m_nMeaningWidth = 0;
    int m_nLessonWidth = 0;
    int m_nLeastNumberWidth = 0;
};
