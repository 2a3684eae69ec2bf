// The about box's pictures: a cyan tiled ground (about/background), a small
// many-coloured cube (about/cube) and a blue Close button (about/close).
#include <QLinearGradient>
#include <algorithm>
#include <QPainter>

#include "assets/bevels.h"
#include "assets/picture_book.h"
#include "assets/sketch.h"
#include "assets/textures.h"

namespace tumbrix::assets::detail {

namespace {

// Every pixel made the cyan `light` scaled by its own brightness, so the
// tiles keep their light and shade; the light sand tiles come out at `light`.
void recolour(QImage& img, const QColor& light) {
    constexpr double kLightSand = 214.0;  // the grey of a light sand tile
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const double k = qGray(line[x]) / kLightSand;
            auto scaled = [k](int c) { return std::clamp(static_cast<int>(c * k + 0.5), 0, 255); };
            line[x] = qRgb(scaled(light.red()), scaled(light.green()), scaled(light.blue()));
        }
    }
}

QImage drawAboutBackground() {
    QImage img = blankImage(366, 454);
    paintSandTiles(img, img.rect(), 12);
    // Multiplying the sand by cyan would turn it green; its brightness alone
    // is laid on cyan.
    recolour(img, QColor(165, 235, 245));
    QPainter p(&img);
    bevel(p, img.rect(), 4, 0.8f);
    return img;
}

QImage drawAboutCube() {
    QImage img = blankImage(32, 32);
    QPainter p(&img);
    // The emblem's own deep colours stand out on the cyan ground.
    paintCube(p, QRectF(2.5, 9.5, 20, 20), 8, QColor(40, 80, 200), QColor(60, 176, 80), QColor(255, 150, 190));
    return img;
}

QImage drawBlueClose() {
    QImage img = blankImage(105, 33);
    QPainter p(&img);
    QLinearGradient shade(0, 0, 0, 33);
    shade.setColorAt(0, QColor(90, 140, 235));
    shade.setColorAt(1, QColor(20, 50, 150));
    p.fillRect(img.rect(), shade);
    bevel(p, img.rect().adjusted(1, 1, -1, -1), 3, 1.0f);
    p.setPen(QColor(10, 20, 70));
    p.drawRect(img.rect().adjusted(0, 0, -1, -1));
    p.setRenderHint(QPainter::TextAntialiasing);
    engravedText(p, QRectF(img.rect()), QStringLiteral("Close"), letteringFont(17), QColor(255, 255, 255),
                 QColor(0, 0, 60, 200));
    return img;
}

const PictureShelf kAboutPictures([](PictureBook& book) {
    book.add("about/background", drawAboutBackground);
    book.add("about/cube", drawAboutCube);
    book.add("about/close", drawBlueClose);
});

}  // namespace

}  // namespace tumbrix::assets::detail
