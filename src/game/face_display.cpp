/*
 * Hides the face display's 36 pictures, slot by slot, from elements 111..116 through 161..166.
 */
#include "game/face_display.h"

namespace tumbrix::game {

void clearFaceDisplay(const platform::PictureArray& illus) {
    for (int slot = 1; slot <= 6; ++slot)
        for (int colour = 1; colour <= 6; ++colour) illus[100 + 10 * slot + colour].setVisible(false);
}

}  // namespace tumbrix::game
