/*
 * Finds page starts lazily. The constructor measures the first page, and each request past the
 * known pages appends the pending start m_next and measures one more page with findNextPage, until
 * the last entry is placed. m_starts always holds page 1's start.
 */
#include "print/pagebreaks.h"

#include <algorithm>

PageBreaks::PageBreaks(size_t entries, int linesPerPage, LinesOf linesOf)
    : m_nEntries(entries), m_nLinesPerPage(std::max(1, linesPerPage)), m_linesOf(std::move(linesOf))
{
    findNextPage();
}

// Fills the last known page and notes where the one after it begins.
void PageBreaks::findNextPage()
{
    Start at = m_starts.back();
    int used = 0;
    while (at.entry < m_nEntries) {
        // Each entry counts at least one line, less the lines already printed on earlier pages.
        const int left = std::max(1, m_linesOf(at.entry)) - at.skippedLines;
        if (used + left <= m_nLinesPerPage) {
            used += left;
            at = {at.entry + 1, 0};
        } else if (used == 0) {
            // Worked with 30 lines a page and a 70-line entry on a fresh page: the page takes 30
            // (skipped 30), the next takes 30 (skipped 60), and the last 10 lines then fit with
            // the entries after them.
            at.skippedLines += m_nLinesPerPage;   // taller than a page: the page takes what fits
            break;
        } else {
            break;
        }
    }
    m_next = at;
    // The pages are complete once the next start is past the last entry.
    m_bComplete = at.entry >= m_nEntries;
}

bool PageBreaks::hasPage(int page)
{
    if (page < 1)
        return false;
    while (int(m_starts.size()) < page && !m_bComplete) {
        m_starts.push_back(m_next);
        findNextPage();
    }
    return page <= int(m_starts.size());
}

PageBreaks::Start PageBreaks::startOf(int page)
{
    hasPage(page);
    // Pages past the end give the last page's start, and pages below 1 give the first page's.
    return m_starts[size_t(std::clamp(page, 1, int(m_starts.size())) - 1)];
}

int PageBreaks::pageCount()
{
    while (!m_bComplete) {
        m_starts.push_back(m_next);
        findNextPage();
    }
    return int(m_starts.size());
}
