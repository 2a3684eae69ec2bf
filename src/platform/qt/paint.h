#pragma once
// Drawing helpers shared by the control items: fonts, colours, text and the
// exact pixel rectangle of a place given in twips.

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <string>

#include "platform/qt/charset.h"
#include "platform/types.h"

class QPainter;

namespace tumbrix::platform::detail {

QColor toQColor(Rgb rgb);
// A font name that does not exist is a program error.
QFont toQFont(const Font& font);
// The whole device pixels a rectangle in device coordinates is painted on:
// each edge rounded to the nearest pixel boundary.
QRect wholePixels(const QRectF& rect);
// The rectangle (0, 0, width, height) of the item being painted, in whole
// device pixels. After the call the painter draws in device pixels.
QRect toDevicePixels(QPainter* painter, double width, double height);

// A label's caption laid out in `box` (device pixels) as the label shows it:
// from the top, aligned, wrapped at words when it wraps (a word longer than
// a line breaks where it must), lines broken at character 13. The painting
// and every measure of a caption go through it, so what is measured is
// what is painted.
class CaptionLayout {
public:
    CaptionLayout(const Font& font, const std::string& caption, Align align, bool wordWrap, const QRect& box);
    // Where the caption's text lies.
    QRect textRect() const;
    // Paints the caption in the painter's pen, moved by `offset`.
    void paint(QPainter* painter, QPoint offset = {}) const;

private:
    QFont font_;
    QString text_;
    int flags_;
    QRect box_;
};

// The height in pixels that `caption` takes in `font` laid out so, `width`
// pixels wide.
int captionPixelHeight(const Font& font, const std::string& caption, Align align, bool wordWrap, int width);

// Pictures and pointers by the keys the screens use: "" is no picture (and
// the arrow pointer); a key that does not exist is a program error.
QPixmap pictureFor(const std::string& key);
// The picture as a disabled button shows it when it has no picture of its own.
QPixmap fadedPictureFor(const std::string& key);
QCursor cursorFor(const std::string& key);

}  // namespace tumbrix::platform::detail
