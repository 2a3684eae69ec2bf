#include "assets/score_art.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "assets/bevels.h"
#include "assets/noise.h"
#include "assets/picture_book.h"
#include "assets/textures.h"

namespace tumbrix::assets::detail {

namespace {

constexpr float kPi = 3.14159265f;

QRgb blend(const QColor& light, const QColor& dark, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    auto ch = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
    return qRgb(ch(light.red(), dark.red()), ch(light.green(), dark.green()), ch(light.blue(), dark.blue()));
}

// A fine cloth of two colours: strands crossing over and under every
// `block` px, a little fibre noise along each.
void paintWeave(QImage& img, const QRect& area, const QColor& light, const QColor& dark, int block, int strands,
                std::uint32_t seed) {
    const int strand = block / strands;
    const QRect r = area.intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = r.left(); x <= r.right(); ++x) {
            const int lx = x - r.left();
            const int ly = y - r.top();
            const bool across = ((lx / block + ly / block) & 1) == 0;
            const int along = across ? lx % block : ly % block;
            const int side = across ? ly % block : lx % block;
            const float s = (static_cast<float>(side % strand) + 0.5f) / static_cast<float>(strand);
            const float round = std::sin(s * kPi);
            const float d = (static_cast<float>(along) + 0.5f) / static_cast<float>(block) - 0.5f;
            const float dip = 1.0f - 1.4f * d * d;
            const float fibre = valueNoise(static_cast<float>(across ? x : y) * 0.6f,
                                           static_cast<float>(across ? y : x) * 2.0f, seed);
            line[x] = blend(light, dark, 1.0f - round * dip + 0.3f * (fibre - 0.5f));
        }
    }
}

// Soft mottled cyan, like brushed paint.
void paintCyanWash(QImage& img, const QRect& area, std::uint32_t seed) {
    const QColor light(196, 255, 255);
    const QColor dark(96, 214, 222);
    const QRect r = area.intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = r.left(); x <= r.right(); ++x) {
            const float cloud = fractalNoise(static_cast<float>(x) / 48.0f, static_cast<float>(y) / 48.0f, seed, 4);
            const float streak = valueNoise(static_cast<float>(x) / 90.0f, static_cast<float>(y) * 0.9f, seed + 7u);
            line[x] = blend(light, dark, 0.25f + 0.55f * cloud + 0.2f * (streak - 0.5f));
        }
    }
}

QImage opaque(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

// A plate of `fill` with a raised or sunk rim.
QImage plate(int w, int h, const QColor& fill, int rim, float lift, std::uint32_t seed) {
    QImage img = opaque(w, h);
    paintCyanWash(img, img.rect(), seed);
    QPainter p(&img);
    p.fillRect(img.rect(), QColor(fill.red(), fill.green(), fill.blue(), 150));
    bevel(p, img.rect(), rim, lift);
    return img;
}

}  // namespace

QImage drawCongratBackground() {
    QImage img = opaque(280, 184);
    paintWeave(img, img.rect(), QColor(255, 214, 222), QColor(226, 150, 170), 9, 3, 6101u);
    return img;
}

QImage drawBesttimeBackground() {
    QImage img = opaque(660, 454);
    paintCyanWash(img, img.rect(), 6103u);
    QPainter p(&img);
    // The divider between the lists and the details grid. It belongs to the
    // details: it lies wholly right of the narrow window's edge (359 px), so
    // that the narrow window shows nothing of it.
    const QRect divider(360, 8, 8, 438);
    p.fillRect(divider, QColor(70, 170, 180));
    bevel(p, divider, 2, -0.6f);
    // The plate behind the heading and the player's name.
    const QRect header(370, 8, 268, 60);
    p.fillRect(header, QColor(150, 236, 240));
    bevel(p, header, 3, 0.7f);
    // A frame round the whole window's face.
    bevel(p, img.rect(), 3, 0.5f);
    return img;
}

QImage drawTopBar() {
    QImage img = opaque(300, 52);
    paintCyanWash(img, img.rect(), 6104u);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A rounded slot for the name, one for the score.
    const QRect name(8, 14, 202, 28);
    const QRect score(216, 14, 76, 28);
    for (const QRect& r : {name, score}) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 255, 255));
        p.drawRoundedRect(r, 6, 6);
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    bevel(p, img.rect(), 3, 0.8f);
    return img;
}

QImage drawGridHeader() { return plate(68, 38, QColor(110, 210, 210), 3, 0.8f, 6105u); }

QImage drawGridRowHead() { return plate(68, 25, QColor(140, 230, 230), 2, 0.6f, 6106u); }

QImage drawGridValue() { return plate(65, 25, QColor(225, 255, 255), 2, -0.5f, 6107u); }

}  // namespace tumbrix::assets::detail

namespace tumbrix::assets {

namespace {

// The score screens' pictures.
const PictureShelf kScorePictures([](PictureBook& book) {
    using namespace detail;
    book.add("congrat/background", drawCongratBackground);
    book.add("besttime/background", drawBesttimeBackground);
    book.add("besttime/topbar", drawTopBar);
    book.add("besttime/grid/header", drawGridHeader);
    book.add("besttime/grid/rowhead", drawGridRowHead);
    book.add("besttime/grid/value", drawGridValue);
});

}  // namespace

}  // namespace tumbrix::assets
