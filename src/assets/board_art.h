#pragma once
// What the board is drawn from: cube fronts, flat squares with their arrows,
// the two-sided coloured squares, the slanted face strips and the corner line.

#include <QImage>

namespace tumbrix::assets::detail {

// The blank cube front of the board cell at column `col`, row `row` (1..4).
QImage drawBlankCube(int col, int row);

// The blank square of cell (`col`, `row`) with its outlined arrow.
QImage drawBlankSquare(int col, int row);

// Coloured square `kind` 1..4: blue up, blue down, pink up, pink down.
QImage drawColouredSquare(int kind);

// Blank face strips: the top slants right, the side slants up.
QImage drawTopStrip();
QImage drawRightStrip();

// A dark diagonal from the bottom-left to the top-right corner.
QImage drawCorner();

}  // namespace tumbrix::assets::detail
