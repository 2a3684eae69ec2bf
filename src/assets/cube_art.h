#pragma once
// The cube pictures: the coloured fronts of the board cells, the coloured
// top and right strips of the board's frame, the six slots of the face
// display (front, top and right as a small cube, left, back and bottom as
// arrows), which the target cube shares, and the small target squares.
//
// Keys (c = colour code 1..6, s = face slot 1..6):
//   cell/front/c, strip/top/c, strip/right/c, face/s/c, target/square/1..4
//   cell/blankcube/XY (X = column, Y = row), strip/top/blank/X,
//   strip/right/blank/Y

#include <QImage>
#include <QPainter>
#include <QPoint>

namespace tumbrix::assets::detail {

// 68 x 68, opaque: the face in colour `code` with a shaded rim, darker
// towards the left and bottom, lighter towards the top and right.
QImage drawCubeFront(int code);

// 107 x 38: a parallelogram leaning right at 45 degrees, rows 70 px wide,
// black along its top and slanting edges, transparent outside.
QImage drawTopStripFace(int code);

// 38 x 106: a parallelogram rising to the right, columns 69 px high, black
// along its right edge and lower slanting edge, transparent outside.
QImage drawRightStripFace(int code);

// Face display slot `slot` in colour `code`: 1 the front (34 x 34), 2 the
// top (54 x 19) and 3 the right (19 x 53) of a small cube; 4 to 6 arrows on
// the display's dark brown ground pointing at it from the left (33 x 25),
// from behind (33 or 34 px a side) and from below (25 x 33).
QImage drawFaceSlot(int slot, int code);

// The placeholders of the blank board, in a grey of their own per place:
// the cube front's shaded square (68 x 68, opaque), and the strips' shapes a
// little smaller (rows or columns 68 px), shaded, with no black line.
QImage drawBlankCube(int grey);
QImage drawBlankTopStrip(int grey);
QImage drawBlankRightStrip(int grey);

// The board's square of state 1..4 at half its size, 34 x 34.
QImage drawTargetSquare(int state);

// The small cube of the target picture, 55 x 55 from `at`, in the colours
// `front`, `top` and `right`: the top face (slot 2) at `at`, the front
// (slot 1) in a black frame below it and the right face (slot 3) beside it,
// as the game screen places them.
void paintSmallCube(QPainter& p, QPoint at, int front, int top, int right);

}  // namespace tumbrix::assets::detail
