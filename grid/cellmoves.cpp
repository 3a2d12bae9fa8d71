/*
 * Pure functions that move the grid's current cell across four columns and work out where the
 * current row lands after entries go; none keeps state, so callers pass the row count on each
 * call.
 */
#include "grid/cellmoves.h"

#include <algorithm>

namespace CellMoves {

Cell moved(Cell from, Move move, int rows)
{
    Cell to = from;
    switch (move) {
    // From column 1 the cell wraps to column 4 of the row above, so {3,1} becomes {2,4}, while
    // {1,1} stays where it is.
    case Move::Previous:
        if (to.column > 1)
            --to.column;
        else if (to.row > 1)
            to = {to.row - 1, 4};
        break;
    case Move::Next:
        if (to.column < 4)
            ++to.column;
        else if (to.row < rows)
            to = {to.row + 1, 1};
        break;
    case Move::Up:
        if (to.row > 1)
            --to.row;
        break;
    case Move::Down:
        if (to.row < rows)
            ++to.row;
        break;
    }
    return to;
}

int rowAfterDeletion(int lastDeletedRow, int deleted, int rows)
{
    // Deleting rows 5 to 7 (lastDeletedRow 7, deleted 3) from 10 rows gives row 4. The upper bound
    // is kept at least 1 so that clamp still has a valid range when no rows are left.
    return std::clamp(lastDeletedRow - deleted, 1, std::max(1, rows));
}

int rowAfterRemoval(int row, const std::vector<int> &removedRows)
{
    // removedRows must be ascending: for row 6 and {2,4,9} the bound lands on 9 at index 2, so the
    // row becomes 4.
    const auto above = std::lower_bound(removedRows.begin(), removedRows.end(), row);
    if (row < 1 || (above != removedRows.end() && *above == row))
        return 0;
    return row - int(above - removedRows.begin());
}

} // namespace CellMoves
