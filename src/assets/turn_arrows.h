#pragma once
// Turn buttons: a pink arc with an arrow head, showing a row or column of the
// board rolling over in the button's direction.

#include <QImage>

namespace tumbrix::assets::detail {

enum class TurnWay { Left, Right, Up, Down };

// 65 x 50 for left and right, 50 x 63 for up and down.
QImage drawTurnButton(TurnWay way);

}  // namespace tumbrix::assets::detail
