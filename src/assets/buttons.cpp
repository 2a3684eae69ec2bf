/*
 * Builds word button images: a ground, a raised bevel inside a one-pixel border, a dark outline,
 * and the word engraved in the largest font that fits. The enabled button is wood from a seed; the
 * disabled one is flat and pale, with a lower bevel.
 */
#include "assets/buttons.h"

#include <QFontMetricsF>
#include <QPainter>

#include "assets/bevels.h"
#include "assets/textures.h"

namespace tumbrix::assets::detail {

namespace {

// Bevel width; the text room is inset by this, plus 2 px at the sides.
constexpr int kBevel = 4;

// The largest lettering up to `pixelSize` that keeps `word` inside `room`.
QFont fittedFont(const QString& word, const QRectF& room, int pixelSize) {
    QFont font = letteringFont(pixelSize);
    // Shrinks one pixel at a time. It stops at 8 px even if the word still does not fit.
    while (font.pixelSize() > 8) {
        // Measured in the room with centred alignment, so a word holding a line break is measured
        // as all its lines.
        const QRectF need = QFontMetricsF(font).boundingRect(room, Qt::AlignCenter, word);
        if (need.width() <= room.width() && need.height() <= room.height()) break;
        font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

void outline(QPainter& p, const QRect& r, const QColor& colour) {
    p.setPen(colour);
    p.setBrush(Qt::NoBrush);
    // Shrunk by one so that the one-pixel pen's right and bottom lines land on the image's last
    // column and row.
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

}  // namespace

QImage drawWordButton(QSize size, const QString& word, int pixelSize, std::uint32_t seed) {
    QImage img = blankImage(size.width(), size.height());
    paintWood(img, img.rect(), seed);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    bevel(p, img.rect().adjusted(1, 1, -1, -1), kBevel, 1.1f);
    outline(p, img.rect(), QColor(70, 35, 8));
    // For a 120 x 40 button the room is 108 x 32, starting at (6, 4).
    const QRectF room = QRectF(img.rect()).adjusted(kBevel + 2, kBevel, -kBevel - 2, -kBevel);
    engravedText(p, room, word, fittedFont(word, room, pixelSize), QColor(64, 30, 4), QColor(255, 226, 170, 200));
    return img;
}

QImage drawDisabledButton(QSize size, const QString& word, int pixelSize) {
    QImage img = blankImage(size.width(), size.height());
    img.fill(QColor(228, 214, 190));
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    bevel(p, img.rect().adjusted(1, 1, -1, -1), kBevel, 0.5f);
    outline(p, img.rect(), QColor(170, 150, 120));
    const QRectF room = QRectF(img.rect()).adjusted(kBevel + 2, kBevel, -kBevel - 2, -kBevel);
    engravedText(p, room, word, fittedFont(word, room, pixelSize), QColor(176, 160, 136),
                 QColor(250, 244, 232, 200));
    return img;
}

}  // namespace tumbrix::assets::detail
