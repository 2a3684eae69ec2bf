#pragma once
// Drop shadows under the board, one for each board size. Light comes from the
// upper right, so the shadow falls to the lower left.

#include <QImage>
#include <QRect>

namespace tumbrix::assets::detail {

// A `size` x `size` image, clear but for the band where `board` moved by
// (`dx`, `dy`) sticks out from under `board` itself.
QImage drawShadow(int size, const QRect& board, int dx, int dy);

}  // namespace tumbrix::assets::detail
