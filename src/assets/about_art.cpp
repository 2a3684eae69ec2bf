// The about box's pictures: a cyan tiled ground (about/background), a small
// many-coloured cube (about/cube) and a blue Close button (about/close).
#include <QLinearGradient>
#include <QPainter>

#include "assets/bevels.h"
#include "assets/picture_book.h"
#include "assets/sketch.h"
#include "assets/textures.h"

namespace tumbrix::assets::detail {

namespace {

QImage drawAboutBackground() {
    QImage img = blankImage(366, 454);
    paintSandTiles(img, img.rect(), 12);
    // Sand times cyan: the tiles keep their shading in a cool colour.
    tint(img, QColor(150, 235, 245));
    QPainter p(&img);
    bevel(p, img.rect(), 4, 0.8f);
    return img;
}

QImage drawAboutCube() {
    QImage img = blankImage(32, 32);
    QPainter p(&img);
    paintCube(p, QRectF(2.5, 9.5, 20, 20), 8, faceColour(1), faceColour(5), faceColour(4));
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
