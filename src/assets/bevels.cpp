/*
 * Draws the shaded edges, grooves and lettering the pictures are built from. bevel paints
 * concentric one-pixel rings inside a rectangle: light upper-left and dark lower-right for a
 * positive lift, the reverse for a negative one, so the rectangle looks raised or sunken.
 */
#include "assets/bevels.h"

#include <algorithm>
#include <cmath>

namespace tumbrix::assets::detail {

void bevel(QPainter& p, const QRect& r, int width, float lift) {
    const float strength = std::fabs(lift);
    const QColor light(255, 255, 255);
    const QColor dark(0, 0, 0);
    const QColor& upperLeft = lift > 0 ? light : dark;
    const QColor& lowerRight = lift > 0 ? dark : light;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < width; ++i) {
        // Fade inwards so the edge rounds off rather than stepping.
        const float fade = 1.0f - static_cast<float>(i) / static_cast<float>(width);
        QColor ul = upperLeft;
        QColor lr = lowerRight;
        // Opacity is |lift| times the fade times a side weight, capped at 1; with width 4 and lift
        // 0.8, the outer light ring gets 0.44 and the innermost 0.11.
        ul.setAlphaF(std::min(1.0f, strength * fade * (lift > 0 ? 0.55f : 0.6f)));
        lr.setAlphaF(std::min(1.0f, strength * fade * (lift > 0 ? 0.6f : 0.4f)));
        const int l = r.left() + i;
        const int t = r.top() + i;
        const int rr = r.right() - i;
        const int b = r.bottom() - i;
        // Stops once the rings meet, so a width over half the rectangle draws only the rings that
        // fit.
        if (l > rr || t > b) break;
        // The top and left edges stop short of the far corners, which the lower-right shade takes,
        // so no pixel is covered twice.
        p.fillRect(QRect(QPoint(l, t), QPoint(rr - 1, t)), ul);
        p.fillRect(QRect(QPoint(l, t + 1), QPoint(l, b - 1)), ul);
        p.fillRect(QRect(QPoint(l, b), QPoint(rr, b)), lr);
        p.fillRect(QRect(QPoint(rr, t), QPoint(rr, b - 1)), lr);
    }
    p.restore();
}

void recessedSlot(QPainter& p, const QRect& label) {
    // One px up and down leaves a ridge between slots stacked two px from each other.
    const QRect groove = label.adjusted(-2, -1, 2, 1);
    p.fillRect(groove, QColor(40, 18, 0, 70));
    bevel(p, groove, 2, -1.0f);
}

QFont letteringFont(int pixelSize, bool serif) {
    QFont f(serif ? QStringLiteral("Liberation Serif") : QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(true);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

void engravedText(QPainter& p, const QRectF& r, const QString& text, const QFont& font, const QColor& ink,
                  const QColor& rim) {
    p.save();
    p.setFont(font);
    p.setPen(rim);
    // The rim goes first, one pixel down and right, so the ink covers all of it but that offset
    // edge.
    p.drawText(r.translated(1, 1), Qt::AlignCenter, text);
    p.setPen(ink);
    p.drawText(r, Qt::AlignCenter, text);
    p.restore();
}

}  // namespace tumbrix::assets::detail
