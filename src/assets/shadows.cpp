#include "assets/shadows.h"

#include <algorithm>

#include "assets/textures.h"

namespace tumbrix::assets::detail {

QImage drawShadow(int size, const QRect& board, int dx, int dy) {
    constexpr int kAlpha = 115;
    constexpr int kSoft = 4;  // the two far ends fade in over this many px
    QImage img = blankImage(size, size);
    const QRect cast = board.translated(dx, dy).intersected(img.rect());
    for (int y = cast.top(); y <= cast.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = cast.left(); x <= cast.right(); ++x) {
            if (board.contains(x, y)) continue;
            // Soften the top end of the left arm and the right end of the
            // bottom arm, where the shadow starts behind the board.
            const int fromTop = y - cast.top();
            const int fromRight = cast.right() - x;
            const int edge = std::min(std::min(fromTop, fromRight), kSoft);
            const int alpha = kAlpha * (edge + 1) / (kSoft + 1);
            line[x] = qPremultiply(qRgba(0, 0, 0, alpha));
        }
    }
    return img;
}

}  // namespace tumbrix::assets::detail
