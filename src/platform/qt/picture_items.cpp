// Drawing of pictures, labels and frames.
#include <QPainter>
#include <QTextOption>

#include "platform/controls.h"
#include "platform/qt/control_item.h"
#include "platform/qt/paint.h"

namespace tumbrix::platform::detail {

PictureItem::PictureItem(Picture& picture) : ControlItem(picture) {}

void PictureItem::draw(QPainter* painter, const QRect& pixels) {
    // The cast holds because the constructor takes only a Picture.
    auto& picture = static_cast<Picture&>(*control_);
    QRect inner = pixels;
    if (picture.border()) {
        painter->setPen(QPen(Qt::black, 1));
        painter->setBrush(Qt::NoBrush);
        // A one-pixel pen's rectangle covers one pixel more than its size, hence the -1; the
        // picture then goes one pixel inside the border.
        painter->drawRect(pixels.adjusted(0, 0, -1, -1));
        inner = pixels.adjusted(1, 1, -1, -1);
    }
    const QPixmap pixmap = pictureFor(picture.picture());
    // With no picture, or no room inside the border, only the border is drawn.
    if (pixmap.isNull() || inner.isEmpty()) return;
    painter->setClipRect(inner);
    // Stretched to fill the inside, or else drawn at its own size from the top-left and cut off at
    // the clip.
    if (picture.stretch()) painter->drawPixmap(inner, pixmap);
    else painter->drawPixmap(inner.topLeft(), pixmap);
}

LabelItem::LabelItem(Label& label) : ControlItem(label) {}

void LabelItem::draw(QPainter* painter, const QRect& pixels) {
    auto& label = static_cast<Label&>(*control_);
    const LabelStyle& style = label.style();
    // Without a back colour the label paints no background, and what lies behind it shows.
    if (style.back) painter->fillRect(pixels, toQColor(*style.back));

    const CaptionLayout caption(style.font, style.caption, style.align, style.wordWrap, pixels);
    painter->setClipRect(pixels);
    if (label.usable()) {
        painter->setPen(toQColor(style.fore));
    } else {
        // A disabled label shows its text engraved.
        painter->setPen(Qt::white);
        // A white copy one pixel right and down, with the grey text painted over it, gives the
        // engraved look.
        caption.paint(painter, QPoint(1, 1));
        painter->setPen(QColor(128, 128, 128));
    }
    caption.paint(painter);
}

QRect paintedPixels(const Control& control) {
    const Place p = control.screenPlace();
    const double px = kTwipsPerPixel;
    // Twips are divided into pixels and each edge is rounded by wholePixels.
    return wholePixels(QRectF(p.left / px, p.top / px, p.width / px, p.height / px));
}

QRect paintedCaption(const Label& label) {
    const LabelStyle& style = label.style();
    // The same layout as draw uses, built with the same style, but in the screen's pixels.
    return CaptionLayout(style.font, style.caption, style.align, style.wordWrap, paintedPixels(label)).textRect();
}

FrameItem::FrameItem(Frame& frame) : ControlItem(frame) {
    // What a frame holds shows only within it.
    setFlag(ItemClipsChildrenToShape);
}

void FrameItem::draw(QPainter* painter, const QRect& pixels) {
    auto& frame = static_cast<Frame&>(*control_);
    const FrameStyle& style = frame.style();
    painter->fillRect(pixels, toQColor(style.back));
    if (!style.border) return;

    const QFont font = toQFont(style.font);
    const QFontMetrics metrics(font);
    const QString caption = toQString(style.caption);
    // An etched line, broken at the top for the caption.
    const int lineTop = pixels.top() + (caption.isEmpty() ? 0 : metrics.height() / 2);
    const QRect box(QPoint(pixels.left(), lineTop), pixels.bottomRight());
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QColor(128, 128, 128));
    // A grey rectangle, with a white one a pixel inside it, gives the etched line.
    painter->drawRect(box.adjusted(0, 0, -2, -2));
    painter->setPen(Qt::white);
    painter->drawRect(box.adjusted(1, 1, -1, -1));
    if (caption.isEmpty()) return;
    // The caption starts 8 pixels in, with 2 pixels of room on each side. It is filled with the
    // back colour so that the line breaks behind the text.
    const QRect textRect(pixels.left() + 8, pixels.top(), metrics.horizontalAdvance(caption) + 4, metrics.height());
    painter->fillRect(textRect, toQColor(style.back));
    painter->setFont(font);
    painter->setPen(toQColor(style.fore));
    painter->drawText(textRect, Qt::AlignCenter, caption);
}

}  // namespace tumbrix::platform::detail
