/*
 * Paints small shapes through a caller's QPainter: a cube from two polygons and a rectangle, a fat
 * arrow built along the x axis and rotated into place, and a multiply tint over a whole image. The
 * cube and arrow save and restore the painter, so the caller's pen, brush, hints and transform
 * come back unchanged.
 */
#include "assets/sketch.h"

#include <QLineF>
#include <QPolygonF>
#include <cmath>

namespace tumbrix::assets::detail {

void paintCube(QPainter& p, const QRectF& front, qreal depth, const QColor& frontColour, const QColor& topColour,
               const QColor& rightColour) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The outline width is a tenth of the depth but never under 1 px; for example, depth 20 gives
    // 2 px.
    const QPen edge(QColor(30, 20, 10), std::max<qreal>(1.0, depth / 10.0), Qt::SolidLine, Qt::RoundCap,
                    Qt::RoundJoin);
    p.setPen(edge);
    // Qt's y axis grows downward, so (depth, -depth) recedes up and to the right.
    const QPointF up(depth, -depth);
    const QPolygonF top{front.topLeft(), front.topRight(), front.topRight() + up, front.topLeft() + up};
    const QPolygonF right{front.topRight(), front.bottomRight(), front.bottomRight() + up, front.topRight() + up};
    // The top catches the light, the right side is turned from it.
    p.setBrush(topColour.lighter(112));
    p.drawPolygon(top);
    p.setBrush(rightColour.darker(125));
    p.drawPolygon(right);
    // The front is drawn last so its outline lies over the edges it shares with the top and right
    // faces.
    p.setBrush(frontColour);
    p.drawRect(front);
    p.restore();
}

void paintArrow(QPainter& p, QPointF from, QPointF to, qreal width, const QColor& fill) {
    const QLineF line(from, to);
    const qreal length = line.length();
    if (length <= 0) return;
    // The head is 1.8 shaft widths long but never more than 55% of the arrow; for example, length
    // 20 and width 10 give a head of 11, not 18.
    const qreal head = std::min(length * 0.55, width * 1.8);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(from);
    // QLineF::angle counts degrees counter-clockwise while rotate turns clockwise on screen, hence
    // the minus; afterwards the arrow runs along +x from the origin.
    p.rotate(-line.angle());
    const QPolygonF shape{{0, -width / 2},          {length - head, -width / 2}, {length - head, -width * 1.1},
                          {length, 0},              {length - head, width * 1.1}, {length - head, width / 2},
                          {0, width / 2}};
    p.setPen(QPen(fill.darker(170), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPolygon(shape);
    p.restore();
}

void tint(QImage& img, const QColor& colour) {
    QPainter p(&img);
    // Multiply leaves white pixels at `colour` and darkens the rest in proportion, so the weave's
    // shading survives.
    p.setCompositionMode(QPainter::CompositionMode_Multiply);
    p.fillRect(img.rect(), colour);
}

}  // namespace tumbrix::assets::detail
