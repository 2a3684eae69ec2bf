#pragma once
// The game's two surfaces, painted pixel by pixel: warm wood for panels and
// buttons, woven sand for the play area and the turn buttons.

#include <QImage>
#include <QRect>
#include <cstdint>

namespace tumbrix::assets::detail {

enum class Grain { Horizontal, Vertical };

// A `w` x `h` image with an alpha channel, fully transparent.
QImage blankImage(int w, int h);

// Fills `area` of `img` with wood whose grain runs along `grain`.
void paintWood(QImage& img, const QRect& area, std::uint32_t seed, Grain grain = Grain::Horizontal);

// Fills `area` of `img` with a basket weave of sand-coloured strands.
void paintSandWeave(QImage& img, const QRect& area);

// Fills `area` of `img` with sand tiles of `tile` px in two shades, each
// tile slightly raised.
void paintSandTiles(QImage& img, const QRect& area, int tile);

}  // namespace tumbrix::assets::detail
