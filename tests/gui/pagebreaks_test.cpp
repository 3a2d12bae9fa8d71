// Where pages begin when entries take several lines, measured only as far as asked.
#include <gtest/gtest.h>

#include <vector>

#include "print/pagebreaks.h"

namespace {

struct Case
{
    std::vector<int> lines;   // lines of each entry
    int perPage;
    std::vector<std::pair<size_t, int>> starts;   // entry and skipped lines of each page
};

} // namespace

TEST(PageBreaks, EntriesStayWholeUnlessTallerThanAPage)
{
    const Case cases[] = {
        {{1, 1, 1, 1, 1}, 2, {{0, 0}, {2, 0}, {4, 0}}},
        {{1, 1, 3, 1}, 4, {{0, 0}, {2, 0}}},            // the three-line entry moves on whole
        {{1, 9, 1}, 4, {{0, 0}, {1, 0}, {1, 4}, {1, 8}}},   // nine lines over three pages
        {{4, 4}, 4, {{0, 0}, {1, 0}}},
        {{}, 4, {{0, 0}}},                               // no entries: one page of bands
        {{0, 2}, 1, {{0, 0}, {1, 0}, {1, 1}}},           // an entry takes at least a line
    };
    for (const Case &c : cases) {
        PageBreaks breaks(c.lines.size(), c.perPage, [&](size_t e) { return c.lines[e]; });
        ASSERT_EQ(breaks.pageCount(), int(c.starts.size())) << c.lines.size() << " entries";
        for (size_t p = 0; p < c.starts.size(); ++p) {
            const PageBreaks::Start s = breaks.startOf(int(p + 1));
            EXPECT_EQ(std::make_pair(s.entry, s.skippedLines), c.starts[p]) << "page " << p + 1;
        }
        EXPECT_FALSE(breaks.hasPage(int(c.starts.size()) + 1));
        EXPECT_FALSE(breaks.hasPage(0));
    }
}

TEST(PageBreaks, MeasuresOnlyAsFarAsThePageAskedFor)
{
    size_t measured = 0;
    PageBreaks breaks(1000000, 50, [&](size_t) {
        ++measured;
        return 1;
    });
    EXPECT_TRUE(breaks.hasPage(2));
    EXPECT_FALSE(breaks.complete());
    EXPECT_EQ(breaks.knownPages(), 2);
    EXPECT_LE(measured, 200u);
    EXPECT_EQ(breaks.startOf(2).entry, 50u);
    EXPECT_EQ(breaks.pageCount(), 20000);
    EXPECT_TRUE(breaks.complete());
    EXPECT_LE(measured, 1000000u + 20000u);   // each entry once, and the one that ends each page again
}
