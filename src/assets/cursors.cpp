// The game's two mouse pointers, drawn at 32 x 32.

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include "assets/picture_book.h"
#include "assets/textures.h"

namespace tumbrix::assets {

namespace {

// A hand with its index finger up; the fingertip (12, 1) is the hot spot.
QImage drawHand() {
    QImage img = detail::blankImage(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    QPainterPath hand;
    hand.setFillRule(Qt::WindingFill);  // overlapping shapes join up
    hand.addRoundedRect(QRectF(9.5, 1.0, 6.0, 17.0), 3.0, 3.0);    // index finger
    hand.addRoundedRect(QRectF(15.0, 9.0, 5.0, 10.0), 2.5, 2.5);   // middle knuckle
    hand.addRoundedRect(QRectF(19.5, 10.0, 5.0, 10.0), 2.5, 2.5);  // ring knuckle
    hand.addRoundedRect(QRectF(24.0, 11.5, 4.5, 9.5), 2.2, 2.2);   // little knuckle
    hand.addRoundedRect(QRectF(9.5, 14.0, 19.0, 13.0), 4.0, 4.0);  // palm
    hand.addRoundedRect(QRectF(12.0, 22.0, 14.0, 9.0), 1.5, 1.5);  // wrist
    QPainterPath thumb;
    thumb.addRoundedRect(QRectF(-3.0, -2.5, 10.0, 5.0), 2.5, 2.5);
    hand.addPath(QTransform().translate(8.0, 19.5).rotate(50).map(thumb));
    hand = hand.simplified();

    p.setBrush(Qt::white);
    p.setPen(QPen(Qt::black, 1.2));
    p.drawPath(hand);
    // Creases between the folded fingers.
    p.setPen(QPen(Qt::black, 0.9));
    p.drawLine(QPointF(15.3, 13.0), QPointF(15.3, 18.0));
    p.drawLine(QPointF(19.7, 13.5), QPointF(19.7, 19.0));
    p.drawLine(QPointF(24.2, 14.5), QPointF(24.2, 20.0));
    return img;
}

// The pointer over the cubes: an arrow pointing right, chequered in purple
// and navy, with a rim of blue and light grey; the tip (30, 16) is the hot
// spot.
QImage drawCube() {
    QImage img = detail::blankImage(32, 32);
    QPainter p(&img);
    const QPolygonF arrow{{2.5, 12.5}, {17.5, 12.5}, {17.5, 5.5}, {30.0, 16.0},
                          {17.5, 26.5}, {17.5, 19.5}, {2.5, 19.5}};
    // Sixteen colours, no antialiasing: the rim is an outer light grey line
    // and an inner blue one, the inside a two-pixel chequer.
    p.setRenderHint(QPainter::Antialiasing, false);
    QImage chequer(4, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            chequer.setPixel(x, y, ((x / 2 + y / 2) % 2 == 0) ? qRgb(128, 0, 128) : qRgb(0, 0, 128));
    p.setPen(QPen(QColor(192, 192, 192), 3.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(arrow);
    p.setPen(QPen(QColor(0, 0, 255), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(QBrush(chequer));
    p.drawPolygon(arrow);
    return img;
}

const PictureShelf kCursors([](PictureBook& book) {
    book.addCursor("hand", drawHand, 12, 1);
    book.addCursor("cube", drawCube, 30, 16);
});

}  // namespace

}  // namespace tumbrix::assets
