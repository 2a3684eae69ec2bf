#pragma once
// The face display beside the board, as the game screen builds it: six
// stacks of six pictures of `illus`, element 100 + 10 x slot + colour.

#include "platform/controls.h"

namespace tumbrix::game {

// Hides all 36 pictures, slot by slot and colour by colour within a slot.
void clearFaceDisplay(const platform::PictureArray& illus);

}  // namespace tumbrix::game
