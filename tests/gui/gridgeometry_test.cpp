/*
 * Checks GridGeometry, the pixel layout of the word grid: column widths derived from the screen
 * resolution, the running right edges x1 to x5, and the border zones, hit tests and cell
 * rectangles built on them. It also checks scrolling a cell into view, dragging borders with a
 * minimum width, and widening the number column for long row numbers. At 96 dpi the widths are row
 * 19, number 48, word 96, transcription 96, meaning 192 and lesson 48, which give edges of 48,
 * 144, 240, 432 and 480.
 */
#include <gtest/gtest.h>

#include "grid/gridgeometry.h"

// Found by argument-dependent lookup, so it lives beside GridHit.
void PrintTo(const GridHit &hit, std::ostream *out)
{
    *out << "row " << hit.row << " col " << hit.column;
}

namespace {

// Holds the expected row height and five column widths in the order of GridGeometry's fields.
struct Widths { int row, number, word, phonetic, meaning, lesson; };

GridGeometry at96()
{
    // The 96 dpi layout is the baseline for the worked numbers in most cases.
    return GridGeometry::fromDpi(96, 96);
}

} // namespace

TEST(GridGeometry, FromDpiDividesTheResolution)
{
    struct Case { int px, py; Widths expected; };
    const Case cases[] = {
        {96, 96, {19, 48, 96, 96, 192, 48}},
        {120, 120, {24, 60, 120, 120, 240, 60}},
        {97, 101, {20, 48, 97, 97, 194, 48}},
    };
    for (const Case &c : cases) {
        const GridGeometry g = GridGeometry::fromDpi(c.px, c.py);
        SCOPED_TRACE(testing::Message() << c.px << "x" << c.py);
        EXPECT_EQ(g.m_nRowHeight, c.expected.row);
        EXPECT_EQ(g.m_nNumberWidth, c.expected.number);
        EXPECT_EQ(g.m_nWordWidth, c.expected.word);
        EXPECT_EQ(g.m_nPhoneticWidth, c.expected.phonetic);
        EXPECT_EQ(g.m_nMeaningWidth, c.expected.meaning);
        EXPECT_EQ(g.m_nLessonWidth, c.expected.lesson);
    }
    const GridGeometry g = at96();
    // Each edge adds a column width: 48, +96 = 144, +96 = 240, +192 = 432, +48 = 480.
    EXPECT_EQ((std::vector<int>{g.x1(), g.x2(), g.x3(), g.x4(), g.x5()}),
              (std::vector<int>{48, 144, 240, 432, 480}));
}

TEST(GridGeometry, ScrollSizeHasTheHeaderRowAndABottomMargin)
{
    const GridGeometry g = at96();
    for (int entries : {0, 3, 1'000'000})
        EXPECT_EQ(g.scrollSize(entries + 1), QSize(480, (entries + 1) * 19 + 20)) << entries;
}

TEST(GridGeometry, BordersAreTwoPixelsRightOfTheDataColumns)
{
    const struct { int x, border; } cases[] = {
        {143, 0}, {144, 1}, {145, 1}, {146, 0},
        {239, 0}, {240, 2}, {241, 2}, {242, 0},
        {432, 3}, {433, 3}, {434, 0},
        {480, 4}, {481, 4}, {482, 0},
        {47, 0}, {48, 0}, {49, 0}, {0, 0}, {1000, 0},
    };
    const GridGeometry g = at96();
    for (const auto &c : cases)
        EXPECT_EQ(g.borderAt(c.x), c.border) << "x " << c.x;
}

TEST(GridGeometry, BordersOfNarrowColumnsResolveLeftFirst)
{
    GridGeometry g = at96();
    // With x3 = 145, pixel 145 lies in both borders, and the left one (1) wins; 146 belongs to
    // border 2 only.
    g.m_nPhoneticWidth = 1;   // x3 = x2 + 1: both borders cover x2 + 1
    EXPECT_EQ(g.borderAt(g.x2() + 1), 1);
    EXPECT_EQ(g.borderAt(g.x3() + 1), 2);
}

TEST(GridGeometry, HitTestFindsRowAndColumn)
{
    const struct { QPoint at; GridHit hit; } cases[] = {
        {{10, 5}, {0, 1}},       // header, number column
        {{20, 3 * 19 + 4}, {3, 1}},
        {{143, 18}, {0, 1}},
        {{144, 19}, {1, 2}},
        {{239, 37}, {1, 2}},
        {{240, 38}, {2, 3}},
        {{431, 40}, {2, 3}},
        {{432, 40}, {2, 4}},
        {{479, 1000}, {52, 4}},
        {{480, 40}, {2, 5}},
        {{900, 40}, {2, 5}},
    };
    const GridGeometry g = at96();
    for (const auto &c : cases)
        EXPECT_EQ(g.hitTest(c.at), c.hit) << c.at.x() << "," << c.at.y();
}

TEST(GridGeometry, CellRectsFollowTheColumns)
{
    const GridGeometry g = at96();
    // cellRect counts columns from the word column, with y = row × 19; numberRect(5) starts at y
    // 95.
    EXPECT_EQ(g.cellRect(2, 1), QRect(48, 38, 96, 19));
    EXPECT_EQ(g.cellRect(2, 2), QRect(144, 38, 96, 19));
    EXPECT_EQ(g.cellRect(2, 3), QRect(240, 38, 192, 19));
    EXPECT_EQ(g.cellRect(2, 4), QRect(432, 38, 48, 19));
    EXPECT_EQ(g.numberRect(5), QRect(0, 95, 48, 19));
}

// The window moves as little as it must. A cell wider than the window is aligned by its
// right edge when it starts in sight or further right, by its left edge when it starts
// further left.
TEST(GridGeometry, ScrollToShowMovesAsLittleAsNeeded)
{
    const QSize window(300, 100);
    const struct { QRect cell; QPoint scroll; QPoint expected; } cases[] = {
        {QRect(50, 40, 96, 19), QPoint(0, 0), QPoint(0, 0)},          // in sight
        {QRect(50, 190, 96, 19), QPoint(0, 0), QPoint(0, 109)},       // below: bottom edge
        {QRect(50, 19, 96, 19), QPoint(0, 50), QPoint(0, 19)},        // above: top edge
        {QRect(280, 40, 96, 19), QPoint(0, 0), QPoint(76, 0)},        // right: right edge
        {QRect(40, 40, 96, 19), QPoint(60, 0), QPoint(40, 0)},        // left: left edge
        {QRect(100, 40, 400, 19), QPoint(0, 0), QPoint(200, 0)},      // wider than the window
        {QRect(100, 40, 400, 19), QPoint(50, 0), QPoint(200, 0)},
        {QRect(100, 40, 400, 19), QPoint(350, 0), QPoint(100, 0)},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(GridGeometry::scrollToShow(c.cell, c.scroll, window), c.expected)
            << c.cell.x() << "," << c.cell.y() << " from " << c.scroll.x() << "," << c.scroll.y();
    }
}

TEST(GridGeometry, DragBorderResizesAndKeepsAMinimumWidth)
{
    struct Case { int border, d; Widths expected; };
    const Case cases[] = {
        {1, 10, {19, 48, 106, 96, 192, 48}},
        {2, -30, {19, 48, 96, 66, 192, 48}},
        {3, 7, {19, 48, 96, 96, 199, 48}},
        {4, 10, {19, 48, 99, 99, 195, 48}},
        {4, -10, {19, 48, 93, 93, 189, 48}},
        {4, 2, {19, 48, 96, 96, 192, 48}},
        {4, -2, {19, 48, 96, 96, 192, 48}},
        {4, -5, {19, 48, 95, 95, 191, 48}},
        {1, -100, {19, 48, 50, 96, 192, 48}},
        {2, -46, {19, 48, 96, 50, 192, 48}},
        {3, -500, {19, 48, 96, 96, 50, 48}},
        // The lesson column (48) is narrower than the minimum but not touched by the drag.
        {4, -150, {19, 48, 50, 50, 142, 48}},
        {0, 40, {19, 48, 96, 96, 192, 48}},
    };
    for (const Case &c : cases) {
        GridGeometry g = at96();
        g.dragBorder(c.border, c.d);
        SCOPED_TRACE(testing::Message() << "border " << c.border << " by " << c.d);
        EXPECT_EQ(g.m_nRowHeight, c.expected.row);
        EXPECT_EQ(g.m_nNumberWidth, c.expected.number);
        EXPECT_EQ(g.m_nWordWidth, c.expected.word);
        EXPECT_EQ(g.m_nPhoneticWidth, c.expected.phonetic);
        EXPECT_EQ(g.m_nMeaningWidth, c.expected.meaning);
        EXPECT_EQ(g.m_nLessonWidth, c.expected.lesson);
    }
}

namespace {

// Row numbers up to a million fit their column; small libraries keep the resolution's width.
TEST(GridGeometryNumbers, TheNumberColumnFitsTheLargestRowNumber)
{
    const struct { int rows; int digitWidth; int expected; } cases[] = {
        {0, 8, 48},        {9999, 8, 48},   // four digits and their room: 48 at 96 dpi
        {10000, 8, 56},    {1000000, 8, 72}, {1000000, 12, 108}, {2147483647, 8, 96},
    };
    for (const auto &c : cases) {
        GridGeometry g = GridGeometry::fromDpi(96, 96);
        g.fitRowNumbers(c.rows, c.digitWidth);
        EXPECT_EQ(g.x1(), c.expected) << c.rows << " rows, digits " << c.digitWidth;
        EXPECT_GE(g.numberRect(c.rows).width(), int(std::to_string(c.rows).size()) * c.digitWidth);
        // Widening the number column moves the data columns right without changing their widths.
        EXPECT_EQ(g.x2() - g.x1(), 96);   // the data columns keep their widths
    }
}

} // namespace
