/*
 * Draws the four turn buttons from a single leftward arrow: a stroked elliptical arc joined to a
 * triangular head, then mirrored or turned for Right, Up and Down. drawTurnButton picks the image
 * size for the way, lays down the woven texture and bevel, and paints the arrow twice: a faint
 * brown copy offset as a shadow, then the pink fill with a darker outline.
 */
#include "assets/turn_arrows.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QTransform>
#include <cmath>

#include "assets/bevels.h"
#include "assets/textures.h"

namespace tumbrix::assets::detail {

namespace {

constexpr double kPi = 3.14159265358979;
const QColor kArrowPink(246, 128, 178);

// The arrow for a leftward turn, in a box `length` wide and `height` high:
// an arc over the top whose left end carries the head. The other three ways
// are this one mirrored or turned.
QPainterPath leftArrow(double length, double height) {
    // The ellipse is centred 52% across and 70% down, and y is subtracted, so positive sines rise.
    // From 12° to 162° the arc runs over the top, right to left; cos 162° ≈ -0.95, so it ends near
    // the left side.
    const double cx = length * 0.52;
    const double cy = height * 0.70;
    const double rx = length * 0.31;
    const double ry = height * 0.44;
    const double from = 12.0 * kPi / 180.0;
    const double to = 162.0 * kPi / 180.0;
    auto at = [&](double t) { return QPointF(cx + rx * std::cos(t), cy - ry * std::sin(t)); };

    QPainterPath arc(at(from));
    constexpr int kSteps = 40;
    // Forty straight steps of 150°/40 = 3.75° each approximate the arc.
    for (int i = 1; i <= kSteps; ++i) arc.lineTo(at(from + (to - from) * i / kSteps));

    QPainterPathStroker stroker;
    stroker.setWidth(height * 0.15);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    QPainterPath shape = stroker.createStroke(arc);

    // The head points along the arc where it ends.
    const QPointF end = at(to);
    // This is the derivative of at(t), the tangent in the direction of growing t, so the head
    // carries on past the arc's end. At 162° it points left and slightly down.
    QPointF dir(-rx * std::sin(to), -ry * std::cos(to));
    dir /= std::hypot(dir.x(), dir.y());
    const QPointF across(-dir.y(), dir.x());
    const double headLength = height * 0.26;
    const double headHalf = height * 0.19;
    // A quarter of the head lies behind the end, overlapping the stroke's round cap so no gap
    // shows.
    const QPointF tip = end + dir * headLength * 0.75;
    const QPointF base = end - dir * headLength * 0.25;
    QPainterPath head;
    head.addPolygon(QPolygonF{tip, base + across * headHalf, base - across * headHalf, tip});
    shape = shape.united(head);
    // Uniting and simplifying makes one outline, so the outline pen draws no seam where the head
    // meets the arc.
    return shape.simplified();
}

}  // namespace

QImage drawTurnButton(TurnWay way) {
    const bool sideways = way == TurnWay::Left || way == TurnWay::Right;
    // The arrow is always built in a box about 65 or 63 long and 50 high; for Up and Down the
    // transform swaps the axes back to 50 x 63.
    const int w = sideways ? 65 : 50;
    const int h = sideways ? 50 : 63;
    // Along the turn and across it.
    const double length = sideways ? w : h;
    const double height = sideways ? h : w;

    QTransform place;
    switch (way) {
        case TurnWay::Left: break;
        case TurnWay::Right: place = QTransform(-1, 0, 0, 1, length, 0); break;
        // This maps (x, y) to (height - y, x), so the arc's left end goes to the top and the head
        // points up. Down maps it to (height - y, length - x), putting the head at the bottom.
        case TurnWay::Up: place = QTransform(0, 1, -1, 0, height, 0); break;
        case TurnWay::Down: place = QTransform(0, -1, -1, 0, height, length); break;
    }

    QImage img = blankImage(w, h);
    paintSandWeave(img, img.rect());
    QPainter p(&img);
    bevel(p, img.rect(), 2, 0.6f);
    p.setRenderHint(QPainter::Antialiasing);

    const QPainterPath arrow = place.map(leftArrow(length, height));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 30, 0, 70));
    p.drawPath(arrow.translated(1.5, 1.5));
    p.setBrush(kArrowPink);
    p.setPen(QPen(QColor(150, 40, 90), 1.2));
    p.drawPath(arrow);
    return img;
}

}  // namespace tumbrix::assets::detail
