#pragma once
// Light comes from the upper left: raised things are bright on top and left
// and dark on the bottom and right, recessed things the other way round.

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRect>
#include <QString>

namespace tumbrix::assets::detail {

// A bevel `width` px wide just inside `r`, strongest at the outer edge.
// `lift` > 0 makes it raised, < 0 recessed; its size sets the contrast
// (about 0..1).
void bevel(QPainter& p, const QRect& r, int width, float lift);

// A groove one or two px larger than `label`, darker inside, for a label to
// sit in.
void recessedSlot(QPainter& p, const QRect& label);

// The game's lettering face: bold, `pixelSize` px. `serif` picks the
// Times-like face, otherwise the Arial-like one.
QFont letteringFont(int pixelSize, bool serif = true);

// `text` centred in `r`, cut into the surface: dark ink with a light rim
// below and right of it.
void engravedText(QPainter& p, const QRectF& r, const QString& text, const QFont& font, const QColor& ink,
                  const QColor& rim);

}  // namespace tumbrix::assets::detail
