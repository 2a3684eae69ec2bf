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
// The rectangle (0, 0, width, height) of the item being painted, in whole
// device pixels. After the call the painter draws in device pixels.
QRect toDevicePixels(QPainter* painter, double width, double height);

// Pictures and pointers by the keys the screens use: "" is no picture (and
// the arrow pointer); a key that does not exist is a program error.
QPixmap pictureFor(const std::string& key);
// The picture as a disabled button shows it when it has no picture of its own.
QPixmap fadedPictureFor(const std::string& key);
QCursor cursorFor(const std::string& key);

}  // namespace tumbrix::platform::detail
