/*
 * Draws the square board's pictures at 68 px a side: blank grey squares with an outlined arrow
 * pressed in, blue or pink coloured squares with a filled, shadowed arrow, and a 38 px corner
 * line. Every square starts from flatSquare, a filled ground with a narrow bevel. The arrow
 * polygon comes from arrowShape in that same 68 px frame, so it can be drawn onto the square
 * unscaled.
 */
#include "assets/board_art.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "assets/bevels.h"
#include "assets/face_colours.h"
#include "assets/textures.h"
#include "game/faces/colour_codes.h"

namespace tumbrix::assets::detail {

namespace {

// Side of every square; arrowShape's coordinates and its up/down mirroring all assume it.
constexpr int kCell = 68;

// Arrow direction printed on each blank square, [row - 1][col - 1].
constexpr bool kSquarePointsUp[4][4] = {
    {false, true, true, false},
    {false, false, true, true},
    {true, false, false, true},
    {true, false, false, false},
};

QColor grey(int g) { return QColor(g, g, g); }

// A fat arrow filling most of a cell.
QPolygonF arrowShape(bool up, float tipInset, float headWidth, float shaftWidth) {
    // With tipInset 12, headWidth 34 and shaftWidth 14, the tip is at (34, 12), the head's base
    // runs from x 17 to 51 at y 34, and the shaft runs from x 27 to 41 down to y 56.
    const float c = kCell / 2.0f;
    const float tip = tipInset;
    const float headBase = kCell * 0.5f;
    const float tail = kCell - tipInset;
    QPolygonF poly{{c, tip},
                   {c + headWidth / 2, headBase},
                   {c + shaftWidth / 2, headBase},
                   {c + shaftWidth / 2, tail},
                   {c - shaftWidth / 2, tail},
                   {c - shaftWidth / 2, headBase},
                   {c - headWidth / 2, headBase}};
    // Mirrors about the cell's middle, so y 12 becomes 56: the tip moves to the bottom and the
    // tail to the top.
    if (!up) {
        for (QPointF& pt : poly) pt.setY(kCell - pt.y());
    }
    return poly;
}

QImage flatSquare(const QColor& ground, float lift) {
    QImage img = blankImage(kCell, kCell);
    img.fill(ground);
    QPainter p(&img);
    // Narrow enough to leave the ground colour untouched from (3, 3) inwards.
    bevel(p, img.rect(), 3, lift);
    return img;
}

}  // namespace

QImage drawBlankSquare(int col, int row) {
    // A chequer of two greys: (1, 1) and (2, 2) get 145, while (2, 1) gets 132.
    const int g = (col + row) % 2 == 0 ? 145 : 132;
    QImage img = flatSquare(grey(g), 0.6f);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // col and row count from 1, and the table is 4 x 4.
    const QPolygonF arrow = arrowShape(kSquarePointsUp[row - 1][col - 1], 12.0f, 34.0f, 14.0f);
    p.setBrush(Qt::NoBrush);
    // Pressed into the square: a light line just below the dark one.
    p.setPen(QPen(grey(g + 40), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPolygon(arrow.translated(1, 1));
    p.setPen(QPen(grey(g - 80), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPolygon(arrow);
    return img;
}

QImage drawColouredSquare(int kind) {
    // Kinds 1 and 2 have a blue ground and kinds 3 and 4 a pink one; odd kinds point up. So kind 3
    // is a pink ground with a blue arrow pointing up.
    const bool blueGround = kind <= 2;
    const bool up = kind % 2 == 1;
    // The square's sides are the cube's blue and pink.
    const QColor blue = faceColour(game::faces::colour::Blue);
    const QColor pink = faceColour(game::faces::colour::Pink);
    const QColor ground = blueGround ? blue : pink;
    const QColor ink = blueGround ? pink : blue;
    QImage img = flatSquare(ground, 1.0f);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPolygonF arrow = arrowShape(up, 8.0f, 44.0f, 18.0f);
    p.setPen(Qt::NoPen);
    // A translucent black copy of the arrow, drawn 1.5 px down and right, is painted before the
    // arrow so it shows as a shadow.
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawPolygon(arrow.translated(1.5, 1.5));
    p.setBrush(ink);
    p.setPen(QPen(ink.darker(150), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPolygon(arrow);
    return img;
}

QImage drawCorner() {
    QImage img = blankImage(38, 38);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(28, 28, 28), 2.0, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(0, 38), QPointF(38, 0));
    return img;
}

}  // namespace tumbrix::assets::detail
