#include "assets/board_art.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "assets/bevels.h"
#include "assets/textures.h"

namespace tumbrix::assets::detail {

namespace {

constexpr int kCell = 68;

// Neighbouring cube fronts differ in shade so the cube reads as separate
// blocks; indexed [row - 1][col - 1].
constexpr int kCubeGrey[4][4] = {
    {145, 164, 218, 244},
    {244, 196, 132, 164},
    {218, 145, 164, 218},
    {132, 244, 196, 164},
};

// Arrow direction printed on each blank square, [row - 1][col - 1].
constexpr bool kSquarePointsUp[4][4] = {
    {false, true, true, false},
    {false, false, true, true},
    {true, false, false, true},
    {true, false, false, false},
};

const QColor kBlue(63, 167, 255);
const QColor kPink(255, 63, 167);

QColor grey(int g) { return QColor(g, g, g); }

// A fat arrow filling most of a cell.
QPolygonF arrowShape(bool up, float tipInset, float headWidth, float shaftWidth) {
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

QImage drawBlankCube(int col, int row) {
    const QColor base = grey(kCubeGrey[row - 1][col - 1]);
    QImage img = blankImage(kCell, kCell);
    img.fill(base);
    QPainter p(&img);
    bevel(p, img.rect().adjusted(1, 1, -1, -1), 7, 1.0f);
    p.setPen(QColor(70, 70, 70));
    p.drawRect(img.rect().adjusted(0, 0, -1, -1));
    return img;
}

QImage drawBlankSquare(int col, int row) {
    const int g = (col + row) % 2 == 0 ? 145 : 132;
    QImage img = flatSquare(grey(g), 0.6f);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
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
    const bool blueGround = kind <= 2;
    const bool up = kind % 2 == 1;
    const QColor ground = blueGround ? kBlue : kPink;
    const QColor ink = blueGround ? kPink : kBlue;
    QImage img = flatSquare(ground, 1.0f);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPolygonF arrow = arrowShape(up, 8.0f, 44.0f, 18.0f);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawPolygon(arrow.translated(1.5, 1.5));
    p.setBrush(ink);
    p.setPen(QPen(ink.darker(150), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPolygon(arrow);
    return img;
}

QImage drawTopStrip() {
    QImage img = blankImage(107, 38);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPolygonF face{{0, 38}, {69, 38}, {107, 0}, {38, 0}};
    // The top face catches the light: lighter than the cube front.
    QLinearGradient shade(0, 38, 0, 0);
    shade.setColorAt(0, QColor(196, 196, 196));
    shade.setColorAt(1, QColor(226, 226, 226));
    p.setBrush(shade);
    p.setPen(QPen(QColor(80, 80, 80), 1.0));
    p.drawPolygon(face);
    return img;
}

QImage drawRightStrip() {
    QImage img = blankImage(38, 106);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPolygonF face{{0, 38}, {38, 0}, {38, 68}, {0, 106}};
    // The side face is turned from the light: darker than the cube front.
    QLinearGradient shade(0, 0, 38, 0);
    shade.setColorAt(0, QColor(150, 150, 150));
    shade.setColorAt(1, QColor(118, 118, 118));
    p.setBrush(shade);
    p.setPen(QPen(QColor(70, 70, 70), 1.0));
    p.drawPolygon(face);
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
