/*
 * Hides or shows the face display's pictures. clearFaceDisplay hides every slot-colour picture;
 * showFaceRow shows one picture per slot, the one for the colour the row gives that slot.
 */
#include "game/viewer/face_display.h"

#include <cstddef>

namespace tumbrix::game::viewer {

using faces::faceSlotElement;
using faces::kColourCount;
using faces::kFaceSlotCount;

void clearFaceDisplay(platform::PictureArray& illus) {
    for (int slot = 1; slot <= kFaceSlotCount; ++slot)
        for (int colour = 1; colour <= kColourCount; ++colour) illus[faceSlotElement(slot, colour)].setVisible(false);
}

void showFaceRow(platform::PictureArray& illus, const SixFaceRow& row) {
    // Every picture is looked up before any is shown.
    std::array<platform::Picture*, kFaceSlotCount> pictures{};
    for (int slot = 1; slot <= kFaceSlotCount; ++slot) {
        // Slot s reads its colour from row[s - 1].
        const auto i = static_cast<std::size_t>(slot - 1);
        pictures[i] = &illus[faceSlotElement(slot, row[i])];
    }
    for (platform::Picture* picture : pictures) picture->setVisible(true);
}

}  // namespace tumbrix::game::viewer
