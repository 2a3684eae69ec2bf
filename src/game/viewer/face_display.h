#pragma once
// The face display beside the board: six stacks of six pictures of the game
// screen's `illus`, one stack per face slot, one picture per colour (element
// faces::faceSlotElement(slot, colour)). It shows one cube at a time: a
// small cube for the front, top and right faces, and arrows for the others.

#include "game/viewer/six_face_tables.h"
#include "platform/controls.h"

namespace tumbrix::game::viewer {

// Hides all 36 pictures, slot by slot and colour by colour within a slot.
void clearFaceDisplay(platform::PictureArray& illus);

// Makes the picture of each slot's colour visible, slot 1 first. Hides
// nothing: a caller that wants the row alone clears the display first.
void showFaceRow(platform::PictureArray& illus, const SixFaceRow& row);

}  // namespace tumbrix::game::viewer
