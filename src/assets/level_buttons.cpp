// The thirteen level buttons of the level chooser, level/1 .. level/13:
// "Level N" at the top left, the board size at the bottom right, and the
// level's piece between.
#include <QPainter>
#include <QPolygonF>
#include <array>

#include "assets/bevels.h"
#include "assets/face_colours.h"
#include "assets/picture_book.h"
#include "assets/sketch.h"
#include "assets/textures.h"

namespace tumbrix::assets::detail {

namespace {

const QColor kCream(255, 233, 163);
const QColor kInk(40, 18, 0);

int boardSize(int level) {
    switch (level) {
    case 1: case 4: case 7: case 10: return 2;
    case 2: case 5: case 8: case 11: return 3;
    default: return 4;
    }
}

// Face colour codes: front, top, right, left, bottom, back.
std::array<int, 6> cubeFaces(int level) {
    if (level <= 6) return {1, 2, 4, 4, 2, 1};   // opposite faces alike
    if (level <= 9) return {1, 2, 4, 2, 1, 4};   // one pair opposite, two mixed
    if (level <= 12) return {1, 2, 3, 4, 5, 6};  // six colours
    return {1, 1, 2, 4, 4, 2};                   // neighbouring faces alike
}

// A flat square of `ground` with a fat arrow of `ink` on it, pointing up.
void paintSquare(QPainter& p, const QRectF& r, const QColor& ground, const QColor& ink) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kInk, 1.0));
    p.setBrush(ground);
    p.drawRect(r);
    const qreal cx = r.center().x();
    paintArrow(p, QPointF(cx, r.bottom() - r.height() * 0.15), QPointF(cx, r.top() + r.height() * 0.12),
               r.width() * 0.26, ink);
    p.restore();
}

QImage drawLevelButton(int level) {
    QImage img = blankImage(132, 124);
    paintWood(img, img.rect(), 500u + static_cast<std::uint32_t>(level), Grain::Horizontal);
    tint(img, QColor(150, 110, 80));
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    bevel(p, img.rect(), 4, 1.0f);

    p.setFont(letteringFont(17, false));
    p.setPen(QColor(0, 0, 0, 120));
    const QString title = QStringLiteral("Level %1").arg(level);
    p.drawText(QRectF(9, 7, 110, 22), Qt::AlignLeft | Qt::AlignVCenter, title);
    p.setPen(kCream);
    p.drawText(QRectF(8, 6, 110, 22), Qt::AlignLeft | Qt::AlignVCenter, title);

    const int n = boardSize(level);
    p.setFont(letteringFont(15, false));
    p.setPen(kCream);
    p.drawText(QRectF(70, 98, 54, 20), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("%1x%2").arg(n).arg(n));

    if (level <= 3) {
        paintSquare(p, QRectF(14, 40, 46, 46), faceColour(1), faceColour(4));
        paintSquare(p, QRectF(70, 40, 46, 46), faceColour(4), faceColour(1));
        return img;
    }
    const std::array<int, 6> f = cubeFaces(level);
    const QRectF front(50, 50, 36, 36);
    // The arrows name the hidden faces: left, bottom and back.
    paintArrow(p, QPointF(10, 68), QPointF(44, 68), 9, faceColour(f[3]));
    paintArrow(p, QPointF(64, 118), QPointF(64, 92), 9, faceColour(f[4]));
    paintArrow(p, QPointF(122, 14), QPointF(104, 32), 9, faceColour(f[5]));
    paintCube(p, front, 15, faceColour(f[0]), faceColour(f[1]), faceColour(f[2]));
    return img;
}

const PictureShelf kLevelButtons([](PictureBook& book) {
    for (int level = 1; level <= 13; ++level)
        book.add("level/" + std::to_string(level), [level] { return drawLevelButton(level); });
});

}  // namespace

}  // namespace tumbrix::assets::detail
