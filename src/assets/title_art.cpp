// The title screen: a woven sand ground, wooden plates with their words,
// the spacer squares between them, and the title's green arrow pointer.
#include <QPainter>
#include <QPainterPath>

#include "assets/bevels.h"
#include "assets/buttons.h"
#include "assets/front_end_art.h"
#include "assets/textures.h"

namespace tumbrix::assets::detail {

namespace {

QImage drawTitleBackground() {
    QImage img = blankImage(800, 600);
    paintSandWeave(img, img.rect());
    QPainter p(&img);
    bevel(p, img.rect(), 6, 0.8f);
    return img;
}

// A plain wooden square between the plates.
QImage drawSpacer() {
    QImage img = blankImage(58, 50);
    paintWood(img, img.rect(), 211u, Grain::Vertical);
    QPainter p(&img);
    bevel(p, img.rect().adjusted(1, 1, -1, -1), 4, 1.1f);
    p.setPen(QColor(70, 35, 8));
    p.drawRect(img.rect().adjusted(0, 0, -1, -1));
    return img;
}

// An arrow pointer with its tip at (0, 0): `fill` inside a black outline.
CursorArt drawArrow(const QColor& fill, const QColor& shine) {
    QImage img = blankImage(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    arrow.moveTo(0.5, 0.5);
    arrow.lineTo(0.5, 22.0);
    arrow.lineTo(6.0, 16.5);
    arrow.lineTo(10.5, 26.5);
    arrow.lineTo(14.5, 24.5);
    arrow.lineTo(10.0, 15.0);
    arrow.lineTo(17.5, 15.0);
    arrow.closeSubpath();
    p.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    p.setBrush(fill);
    p.drawPath(arrow);
    // A lighter streak along the left edge gives the arrow some body.
    p.setPen(QPen(shine, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(2.5, 5.0), QPointF(2.5, 16.0));
    return {QPixmap::fromImage(img), 0, 0};
}

}  // namespace

void addTitlePictures(PictureRecipes& r) {
    r["title/background"] = drawTitleBackground;
    r["title/quit"] = [] { return drawWordButton({146, 50}, QStringLiteral("Quit"), 24, 301u); };
    r["title/about"] = [] { return drawWordButton({148, 50}, QStringLiteral("About\nThe Game"), 19, 307u); };
    r["title/instructions"] = [] { return drawWordButton({146, 50}, QStringLiteral("Instructions"), 22, 311u); };
    r["title/play"] = [] { return drawWordButton({146, 50}, QStringLiteral("Click\nTo Play"), 19, 313u); };
    r["title/spacer"] = drawSpacer;
}

CursorArt drawGreenArrow() { return drawArrow(QColor(30, 150, 40), QColor(150, 230, 140)); }

CursorArt drawOliveArrow() { return drawArrow(QColor(128, 128, 0), QColor(255, 240, 60)); }

}  // namespace tumbrix::assets::detail
