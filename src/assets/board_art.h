#pragma once
// What the square board is drawn from: flat squares with their arrows, the
// two-sided coloured squares, and the corner line of the cube board's frame.

#include <QImage>

namespace tumbrix::assets::detail {

// The blank square of cell (`col`, `row`) with its outlined arrow.
QImage drawBlankSquare(int col, int row);

// Coloured square `kind` 1..4: blue up, blue down, pink up, pink down.
QImage drawColouredSquare(int kind);

// A dark diagonal from the bottom-left to the top-right corner.
QImage drawCorner();

}  // namespace tumbrix::assets::detail
