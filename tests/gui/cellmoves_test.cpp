// The current cell's moves, without a grid: the ends of the list stop them.
#include <gtest/gtest.h>

#include "grid/cellmoves.h"

using CellMoves::Cell;
using CellMoves::Move;

TEST(CellMoves, StopAtTheEndsOfTheList)
{
    const struct { Cell from; Move move; int rows; Cell to; } cases[] = {
        {{2, 3}, Move::Next, 5, {2, 4}},
        {{2, 4}, Move::Next, 5, {3, 1}},
        {{5, 4}, Move::Next, 5, {5, 4}},     // the last lesson is the end
        {{2, 2}, Move::Previous, 5, {2, 1}},
        {{2, 1}, Move::Previous, 5, {1, 4}},
        {{1, 1}, Move::Previous, 5, {1, 1}},
        {{1, 3}, Move::Up, 5, {1, 3}},
        {{3, 3}, Move::Up, 5, {2, 3}},
        {{4, 2}, Move::Down, 5, {5, 2}},
        {{5, 2}, Move::Down, 5, {5, 2}},
        {{1, 4}, Move::Next, 1, {1, 4}},
    };
    for (const auto &c : cases) {
        const Cell to = CellMoves::moved(c.from, c.move, c.rows);
        EXPECT_EQ(to, c.to) << c.from.row << "/" << c.from.column << " move " << int(c.move)
                            << " -> " << to.row << "/" << to.column;
    }
}

TEST(CellMoves, AfterADeletionTheEntryBeforeTheGapIsCurrent)
{
    const struct { int lastRow, deleted, rowsLeft, current; } cases[] = {
        {5, 2, 6, 3},   // entries 2 and 5 of 8: the former entry 4
        {8, 2, 6, 6},   // the last two of 8: the entry above them
        {1, 1, 4, 1},   // the first entry: the new first entry
        {3, 3, 1, 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CellMoves::rowAfterDeletion(c.lastRow, c.deleted, c.rowsLeft), c.current)
            << c.lastRow << " " << c.deleted << " " << c.rowsLeft;
}

TEST(CellMoves, RowAfterRemovalFollowsItsEntry)
{
    const struct { int row; std::vector<int> removed; int expected; } cases[] = {
        {5, {1, 2}, 3},       // two above: up by two
        {5, {6, 9}, 5},       // only below: stays
        {5, {2, 5, 7}, 0},    // its own entry went
        {5, {}, 5},
        {0, {1}, 0},          // no current row
        {1, {1}, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CellMoves::rowAfterRemoval(c.row, c.removed), c.expected) << c.row;
}
