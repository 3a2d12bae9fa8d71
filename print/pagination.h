#pragma once

#include <cstddef>

// How a library is split into printed pages: one entry per line, the lines between the
// top and bottom margins. Lengths are printer pixels.
namespace Pagination {

// Lines that fit between the margins. When not even one line fits (a line taller than
// the space, or margins that leave none), every page holds one entry, so that nothing is
// lost and the count stays finite.
int linesPerPage(int pageHeight, int topMargin, int bottomMargin, int lineSpacing, int lineHeight);

// Pages for the entries; an empty library prints one page with its bands alone.
int pageCount(size_t entries, int linesPerPage);

// The 0-based index of the first entry on page (counted from 1).
size_t firstEntryOf(int page, int linesPerPage);

} // namespace Pagination
