// Pages and lines per page, as plain arithmetic.
#include <gtest/gtest.h>

#include "print/pagination.h"

TEST(Pagination, LinesFitBetweenTheMarginsAndAtLeastOne)
{
    const struct { int height, top, bottom, spacing, line, lines; } cases[] = {
        {6800, 100, 100, 20, 90, 60},     // 6600 / 110
        {6800, 100, 100, 20, 91, 59},
        {300, 100, 100, 20, 90, 1},       // exactly one line
        {250, 100, 100, 20, 90, 1},       // not even one: one entry a page
        {150, 100, 100, 20, 90, 1},       // margins beyond the page
        {6800, 100, 100, 0, 0, 1},        // a line of no height
    };
    for (const auto &c : cases)
        EXPECT_EQ(Pagination::linesPerPage(c.height, c.top, c.bottom, c.spacing, c.line), c.lines)
            << c.height << " " << c.line;
}

TEST(Pagination, PagesHoldTheirShareOfTheEntries)
{
    const struct { size_t entries; int lines, pages; } cases[] = {
        {250, 60, 5}, {240, 60, 4}, {241, 60, 5}, {0, 60, 1}, {1, 60, 1}, {3, 1, 3}, {5, 0, 5},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Pagination::pageCount(c.entries, c.lines), c.pages) << c.entries << " / " << c.lines;
    EXPECT_EQ(Pagination::firstEntryOf(5, 60), 240u);   // page 5 begins with entry 241
    EXPECT_EQ(Pagination::firstEntryOf(1, 60), 0u);
}
