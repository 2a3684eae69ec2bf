/*
 * Converts the game's colours, fonts, pictures and pointers into Qt's, and turns a twip place into
 * whole device pixels. CaptionLayout keeps the font, the cleaned-up text, the flags and the box
 * together, so that textRect and paint always use the same arguments. captionPixelHeight measures
 * through a layout whose height is effectively unbounded. Faded pictures and pointers are built
 * once for each key and then kept in function-local caches for the rest of the run.
 */
#include "platform/qt/paint.h"

#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <map>

#include "assets/store/fonts.h"
#include "assets/store/pictures.h"
#include "platform/program_error.h"

namespace tumbrix::platform::detail {

QColor toQColor(Rgb rgb) { return QColor(rgb.r, rgb.g, rgb.b); }

QFont toQFont(const Font& font) {
    const std::optional<assets::FontFace> face = assets::findFont(font.face);
    if (!face) programError("no font " + font.face);
    QFont f(face->family);
    // A black face is drawn at black weight whatever the font asks; otherwise bold chooses between
    // bold and normal.
    f.setWeight(face->black ? QFont::Black : font.bold ? QFont::Bold : QFont::Normal);
    // Point sizes at 96 dots per inch.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(font.points * 96.0 / 72.0))));
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QRect wholePixels(const QRectF& rect) {
    const int left = static_cast<int>(std::lround(rect.left()));
    const int top = static_cast<int>(std::lround(rect.top()));
    const int right = static_cast<int>(std::lround(rect.right()));
    const int bottom = static_cast<int>(std::lround(rect.bottom()));
    // QRect's right and bottom are inclusive, so one is taken off. For example, 0.4 to 10.6 rounds
    // to 0 and 11, which gives pixels 0 to 10, eleven wide.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

QRect toDevicePixels(QPainter* painter, double width, double height) {
    // The rectangle is mapped before the transform is reset: once reset, the painter draws in
    // device pixels.
    const QRectF r = painter->worldTransform().mapRect(QRectF(0, 0, width, height));
    painter->resetTransform();
    return wholePixels(r);
}

namespace {

QString captionText(const std::string& caption) {
    QString text = toQString(caption);
    // The pairs are replaced before the lone returns, so "\r\n" gives one line break and not two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

int captionFlags(Align align, bool wordWrap) {
    int flags = Qt::AlignTop | (wordWrap ? Qt::TextWordWrap : 0);
    switch (align) {
    case Align::Left: flags |= Qt::AlignLeft; break;
    case Align::Right: flags |= Qt::AlignRight; break;
    case Align::Centre: flags |= Qt::AlignHCenter; break;
    }
    return flags;
}

}  // namespace

CaptionLayout::CaptionLayout(const Font& font, const std::string& caption, Align align, bool wordWrap,
                             const QRect& box)
    : font_(toQFont(font)), text_(captionText(caption)), flags_(captionFlags(align, wordWrap)), box_(box) {}

QRect CaptionLayout::textRect() const {
    // Empty text gives a zero-size rectangle at the box's corner instead of whatever the font
    // metrics would measure.
    if (text_.isEmpty()) return QRect(box_.topLeft(), QSize(0, 0));
    return QFontMetrics(font_).boundingRect(box_, flags_, text_);
}

void CaptionLayout::paint(QPainter* painter, QPoint offset) const {
    painter->setFont(font_);
    painter->drawText(box_.translated(offset), flags_, text_);
}

int captionPixelHeight(const Font& font, const std::string& caption, Align align, bool wordWrap, int width) {
    // As tall as any caption could be: the layout is bounded by the width alone.
    constexpr int kUnbounded = 1 << 20;
    return CaptionLayout(font, caption, align, wordWrap, QRect(0, 0, width, kUnbounded)).textRect().height();
}

QPixmap pictureFor(const std::string& key) {
    // The empty key is no picture: a null pixmap, with no lookup.
    if (key.empty()) return {};
    std::optional<QPixmap> picture = assets::findPicture(key);
    if (!picture) programError("no picture " + key);
    return *picture;
}

QPixmap fadedPictureFor(const std::string& key) {
    // Kept for the whole run, keyed by picture key; never emptied.
    static QHash<QString, QPixmap> cache;
    const QString k = QString::fromStdString(key);
    if (auto it = cache.find(k); it != cache.end()) return *it;
    QImage image = pictureFor(key).toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(line[x]);
            // Grey 0 becomes 150 and grey 255 becomes 240, so every pixel ends up a light grey
            // between them, with its alpha kept.
            const int light = 150 + grey * 90 / 255;  // washed out, as a disabled face
            line[x] = qRgba(light, light, light, qAlpha(line[x]));
        }
    }
    QPixmap faded = QPixmap::fromImage(image);
    cache.insert(k, faded);
    return faded;
}

QCursor cursorFor(const std::string& key) {
    if (key.empty()) return QCursor(Qt::ArrowCursor);
    // Made once a key: every control shows its pointer, and building one
    // from its picture takes a while.
    static std::map<std::string, QCursor> made;
    if (auto it = made.find(key); it != made.end()) return it->second;
    const std::optional<assets::CursorArt> art = assets::findCursor(key);
    if (!art) programError("no mouse pointer " + key);
    // emplace returns the inserted entry, so the new pointer is handed back from the cache itself.
    return made.emplace(key, QCursor(art->pixmap, art->hotX, art->hotY)).first->second;
}

}  // namespace tumbrix::platform::detail
