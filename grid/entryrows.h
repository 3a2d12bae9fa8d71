#pragma once

// The grid and the tree number entries from 1, as the user sees them (row 0 of the grid is
// its header); the library counts them from 0. These are the only places that convert.
namespace EntryRows {

// The 1-based row of the entry at this 0-based position in the library.
constexpr int rowOf(int position) { return position + 1; }
// The 0-based position in the library of the entry shown in this 1-based row.
constexpr int positionOf(int row) { return row - 1; }

} // namespace EntryRows
