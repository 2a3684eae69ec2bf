/*
 * Draws the quit box's pictures: a 240 × 145 sand-tiled back with a bevelled rim, and 48 × 28 Yes
 * and No word buttons, each with its own seed.
 */
#include "assets/quit_box.h"

#include <QPainter>

#include "assets/bevels.h"
#include "assets/buttons.h"
#include "assets/textures.h"

namespace tumbrix::assets::detail {

QImage drawQuitBoxBack() {
    QImage img = blankImage(240, 145);
    paintSandTiles(img, img.rect(), 16);
    QPainter p(&img);
    bevel(p, img.rect(), 3, 0.9f);
    return img;
}

QImage drawQuitBoxYes() { return drawWordButton({48, 28}, QStringLiteral("Yes"), 16, 61u); }

QImage drawQuitBoxNo() { return drawWordButton({48, 28}, QStringLiteral("No"), 16, 67u); }

}  // namespace tumbrix::assets::detail
