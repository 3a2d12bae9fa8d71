#pragma once

#include <cstddef>
#include <functional>
#include <vector>

// Where each printed page begins when entries take different numbers of lines. Pages are
// found only as far as someone asks, so the first pages of a huge library are ready long
// before its last entry is measured. An entry goes whole onto the next page when it does not
// fit on the rest of one; only an entry taller than a page is split, from a fresh page on.
class PageBreaks
{
public:
    struct Start
    {
        size_t entry = 0;
        int skippedLines = 0;   // lines of that entry printed on earlier pages
    };
    using LinesOf = std::function<int(size_t entry)>;

    PageBreaks() = default;
    PageBreaks(size_t entries, int linesPerPage, LinesOf linesOf);

    // Whether page (counted from 1) exists; measures entries up to it when needed.
    bool hasPage(int page);
    Start startOf(int page);
    // All pages: measures every entry once.
    int pageCount();
    // The pages found so far, and whether they are all there are.
    int knownPages() const { return int(m_starts.size()); }
    bool complete() const { return m_bComplete; }

private:
    void findNextPage();

    size_t m_nEntries = 0;
    int m_nLinesPerPage = 1;
    LinesOf m_linesOf;
    std::vector<Start> m_starts{Start{}};
    Start m_next;   // where the page after the last known one begins
    bool m_bComplete = true;
};
