#pragma once
// Small drawings the front-end pictures share: a cube seen from the front
// and a little from above and the right, fat arrows and tinted weaves.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>

namespace tumbrix::assets::detail {

// A cube whose front face fills `front`; the top and right faces recede by
// `depth` px up and to the right.
void paintCube(QPainter& p, const QRectF& front, qreal depth, const QColor& frontColour, const QColor& topColour,
               const QColor& rightColour);

// A fat arrow from `from` to the tip `to`, `width` px across its shaft.
void paintArrow(QPainter& p, QPointF from, QPointF to, qreal width, const QColor& fill);

// Multiplies every pixel of the opaque `img` by `colour`, keeping its light
// and shade.
void tint(QImage& img, const QColor& colour);

}  // namespace tumbrix::assets::detail
