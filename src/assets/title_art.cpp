// The title screen's pictures: a woven sand ground, wooden plates with their
// words and the spacer squares between them; and the arrow pointers of the
// title screen (green) and the name dialog (olive). Keys:
//   title/background, title/play, title/about, title/instructions,
//   title/quit, title/spacer; pointers arrow/green, arrow/olive
#include <QPainter>
#include <QPainterPath>

#include "assets/bevels.h"
#include "assets/buttons.h"
#include "assets/picture_book.h"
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
QImage drawArrow(const QColor& fill, const QColor& shine) {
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
    return img;
}

void addTitlePictures(PictureBook& book) {
    book.add("title/background", drawTitleBackground);
    book.add("title/quit", [] { return drawWordButton({146, 50}, QStringLiteral("Quit"), 24, 301u); });
    book.add("title/about", [] { return drawWordButton({148, 50}, QStringLiteral("About\nThe Game"), 19, 307u); });
    book.add("title/instructions", [] { return drawWordButton({146, 50}, QStringLiteral("Instructions"), 22, 311u); });
    book.add("title/play", [] { return drawWordButton({146, 50}, QStringLiteral("Click\nTo Play"), 19, 313u); });
    book.add("title/spacer", drawSpacer);
    // The title screen's pointer, and the name dialog's.
    book.addCursor("arrow/green", [] { return drawArrow(QColor(30, 150, 40), QColor(150, 230, 140)); }, 0, 0);
    book.addCursor("arrow/olive", [] { return drawArrow(QColor(128, 128, 0), QColor(255, 240, 60)); }, 0, 0);
}

const PictureShelf kTitlePictures(addTitlePictures);

}  // namespace

}  // namespace tumbrix::assets::detail
