#pragma once

#include <vector>

// Where the grid's current cell goes, as plain arithmetic on 1-based rows and columns
// 1 (word) to 4 (lesson); a row of 0 means no current cell.
namespace CellMoves {

struct Cell
{
    int row = 0;
    int column = 0;
    bool operator==(const Cell &) const = default;
};

enum class Move { Previous, Next, Up, Down };

// The cell a move leads to in a grid of rows entries; the same cell where there is no
// further to go (before the first word, after the last lesson, above or below the ends).
Cell moved(Cell from, Move move, int rows);

// The current row after entries were deleted: the entry just before the place of the
// last one deleted, within the rows that are left (rows is at least 1).
int rowAfterDeletion(int lastDeletedRow, int deleted, int rows);

// The row of the entry in row after the entries of removedRows (ascending) were taken out:
// it moves up by those above it; 0 when it was one of them or row is 0.
int rowAfterRemoval(int row, const std::vector<int> &removedRows);

} // namespace CellMoves
