/*
 * Paints procedural surfaces straight into scan lines: wood from warped sine rings with fibre and
 * blotch noise, a basket weave of alternating 12 px blocks, and two-shade tiles with lit rims.
 * Each painter clips its area to the image and computes a 0..1 mix factor per pixel. mix blends
 * two colours by that factor and applies a brightness gain. qRgb sets full alpha, so every pixel
 * written is opaque and needs no premultiplying.
 */
#include "assets/textures.h"

#include <algorithm>
#include <cmath>

#include "assets/noise.h"

namespace tumbrix::assets::detail {

namespace {

constexpr float kPi = 3.14159265f;

// Rounds, then clamps, so gains above 1 saturate at 255 rather than wrapping.
int channel(float v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); }

// Blends linearly from `a` at t = 0 to `b` at t = 1 before the gain; for example, the wood colours
// at t = 0.5 give a red channel of 180.
QRgb mix(const float a[3], const float b[3], float t, float gain) {
    return qRgb(channel((a[0] + (b[0] - a[0]) * t) * gain), channel((a[1] + (b[1] - a[1]) * t) * gain),
                channel((a[2] + (b[2] - a[2]) * t) * gain));
}

}  // namespace

QImage blankImage(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

void paintWood(QImage& img, const QRect& area, std::uint32_t seed, Grain grain) {
    static const float light[3] = {214.0f, 160.0f, 98.0f};
    static const float dark[3] = {146.0f, 90.0f, 42.0f};
    // Clipping to the image keeps every scan-line write inside it, whatever `area` is.
    const QRect r = area.intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = r.left(); x <= r.right(); ++x) {
            // u runs along the grain, v across it.
            const float u = static_cast<float>(grain == Grain::Horizontal ? x : y);
            const float v = static_cast<float>(grain == Grain::Horizontal ? y : x);
            // Growth rings, bent by slow noise so they wander like real boards.
            const float warp = fractalNoise(u * 0.006f, v * 0.03f, seed, 3) * 7.0f;
            // At 0.11 per pixel, a ring comes roughly every 9 px across the grain, before the warp
            // and the sine bend it.
            const float ring = v * 0.11f + warp + 0.8f * std::sin(u * 0.012f + v * 0.015f);
            // The fourth power narrows the dark bands: a half-way value of 0.5 drops to 0.0625, so
            // only near-crests darken.
            const float band = std::pow(0.5f + 0.5f * std::sin(ring * 2.0f * kPi), 4.0f);
            // Fine fibres: noise stretched far along the grain.
            const float fibre = valueNoise(u * 0.05f, v * 0.9f, seed + 7u);
            const float blotch = fractalNoise(u * 0.02f, v * 0.04f, seed + 13u, 2);
            // The weights can sum past 1 and the -0.1 can go below 0, hence the clamp.
            const float t = std::clamp(0.45f * band + 0.35f * fibre + 0.35f * blotch - 0.1f, 0.0f, 1.0f);
            line[x] = mix(light, dark, t, 1.0f);
        }
    }
}

void paintSandWeave(QImage& img, const QRect& area) {
    static const float sandLight[3] = {240.0f, 218.0f, 172.0f};
    static const float sandDark[3] = {196.0f, 164.0f, 112.0f};
    constexpr int kBlock = 12;  // one crossing: three strands of four px
    constexpr int kStrand = 4;
    const QRect r = area.intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        const int ly = y - r.top();
        for (int x = r.left(); x <= r.right(); ++x) {
            const int lx = x - r.left();
            // Blocks alternate like a chessboard: where block column plus block row is even, the
            // strands run across.
            const bool across = ((lx / kBlock + ly / kBlock) & 1) == 0;
            const int along = across ? lx % kBlock : ly % kBlock;
            const int side = across ? ly % kBlock : lx % kBlock;
            // Each strand is round: bright along its middle, dark at its edges.
            const float s = (static_cast<float>(side % kStrand) + 0.5f) / kStrand;
            const float round = std::sin(s * kPi);
            // It dips where it passes under the crossing strands.
            const float d = (static_cast<float>(along) + 0.5f) / kBlock - 0.5f;
            // `dip` falls from about 1 at the block's middle to about 0.66 at its ends, where a
            // strand passes under.
            const float dip = 1.0f - 1.6f * d * d;
            const float fibre = valueNoise(static_cast<float>(across ? x : y) * 0.5f,
                                           static_cast<float>(across ? y : x) * 2.0f, 4242u);
            // A strand's lit middle, with `round` × `dip` near 1, gives t near 0, the light sand.
            const float t = std::clamp(1.0f - round * dip + 0.25f * (fibre - 0.5f), 0.0f, 1.0f);
            line[x] = mix(sandLight, sandDark, t, 1.0f);
        }
    }
}

// `tile` must be positive, since it divides every coordinate.
void paintSandTiles(QImage& img, const QRect& area, int tile) {
    static const float sandLight[3] = {236.0f, 212.0f, 166.0f};
    static const float sandDark[3] = {205.0f, 174.0f, 124.0f};
    const QRect r = area.intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        const int ly = y - r.top();
        for (int x = r.left(); x <= r.right(); ++x) {
            const int lx = x - r.left();
            // Odd tiles sit near the dark shade (0.75), even ones near the light shade (0.1); the
            // noise moves either by up to ±0.125.
            const bool odd = ((lx / tile + ly / tile) & 1) != 0;
            const int tx = lx % tile;
            const int ty = ly % tile;
            // A one-pixel rim lit from the upper left.
            float gain = 1.0f;
            if (tx == 0 || ty == 0) gain = 1.06f;
            // Tested second, so a corner pixel on both a lit and a shaded edge takes the darker
            // 0.88.
            if (tx == tile - 1 || ty == tile - 1) gain = 0.88f;
            const float grainNoise = fractalNoise(static_cast<float>(x) * 0.35f, static_cast<float>(y) * 0.35f, 77u, 2);
            line[x] = mix(sandLight, sandDark, (odd ? 0.75f : 0.1f) + 0.25f * (grainNoise - 0.5f), gain);
        }
    }
}

}  // namespace tumbrix::assets::detail
