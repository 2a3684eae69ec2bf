#pragma once
// The places of a board as the solved board draws them: which cells,
// strips and corner piece a board of each size has, and the order in which
// the front pictures are brought forward (later cells cover the seams they
// share with earlier ones).

#include <vector>

#include "game/level_table.h"

namespace tumbrix::game::start {

// Cell fXY: X the screen column, Y the screen row, 1..4.
struct Cell {
    int x;
    int y;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// Every cell of the board, column by column (f22, f23, f24, f32, ...).
std::vector<Cell> boardCells(const LevelRow& row);

// The cells in the order their front pictures are brought forward: down
// the board's first column and along its first row, the same for the second
// line, and the bottom-right square last, ending on f33.
std::vector<Cell> drawingOrder(const LevelRow& row);

// The columns of the board's top strips, left to right, and the rows of its
// right strips, top to bottom: firstline..4 both.
std::vector<int> boardLines(const LevelRow& row);

}  // namespace tumbrix::game::start
