/*
 * Splits entries into pages, using long sums so that large margins or heights cannot overflow int,
 * and clamping so counts stay at least 1 and indices at least 0.
 */
#include "print/pagination.h"

#include <algorithm>

namespace Pagination {

int linesPerPage(int pageHeight, int topMargin, int bottomMargin, int lineSpacing, int lineHeight)
{
    const long space = long(pageHeight) - bottomMargin - topMargin;
    const long line = long(lineSpacing) + lineHeight;
    if (space <= 0 || line <= 0)
        return 1;
    return int(std::max(1L, space / line));
}

int pageCount(size_t entries, int linesPerPage)
{
    const size_t perPage = size_t(std::max(1, linesPerPage));
    // This is a rounding-up division: 105 entries at 52 per page gives 3 pages, and 0 entries
    // gives 1.
    return int(std::max<size_t>(1, (entries + perPage - 1) / perPage));
}

size_t firstEntryOf(int page, int linesPerPage)
{
    // Example: page 3 at 52 lines per page starts at entry 104.
    return size_t(std::max(0, page - 1)) * size_t(std::max(1, linesPerPage));
}

} // namespace Pagination
