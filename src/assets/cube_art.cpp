#include "assets/cube_art.h"

#include <QPainter>
#include <QPolygonF>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>

#include "assets/board_art.h"
#include "assets/face_colours.h"
#include "assets/picture_book.h"
#include "assets/textures.h"

namespace tumbrix::assets::detail {

namespace {

// Cream is a shade warmer on the strips, and again on the small right face.
constexpr QRgb kStripCream = 0xfffff4d2;
constexpr QRgb kSmallRightCream = 0xfffff4d5;
constexpr int kCream = 2;

// The stronger shades of the face display's arrows, [code - 1].
constexpr std::array<QRgb, 6> kArrowColour{
    0xff0080ff, 0xfff0e1b4, 0xff64e6f0, 0xffff0080, 0xff07be64, 0xffd9b0ff,
};

constexpr QRgb kDisplayGround = 0xff643200;  // the face display's dark brown
constexpr QRgb kEdge = 0xff000000;

// The flat colour of each code inside the shaded rim.
QRgb mainColour(int code) { return faceColour(code).rgb(); }

// `c` lightened towards white (k > 0) or darkened towards black (k < 0).
QRgb tone(QRgb c, float k) {
    const float target = k > 0 ? 255.0f : 0.0f;
    const float t = std::fabs(k);
    auto channel = [&](int v) { return static_cast<int>(std::lround(v + (target - v) * t)); };
    return qRgb(channel(qRed(c)), channel(qGreen(c)), channel(qBlue(c)));
}

// Distances of a pixel from the four edges of its face, in pixels.
struct EdgeDistances {
    float top, right, bottom, left;
};

// A face pixel: the main colour, shaded within `rim` px of an edge, lighter
// towards the top and right, darker towards the bottom and left; the
// nearest edge decides, so the corners meet in mitres.
QRgb faceShade(QRgb main, EdgeDistances d, float rim) {
    const float nearest = std::min({d.top, d.right, d.bottom, d.left});
    if (nearest >= rim) return main;
    const float depth = std::pow((rim - nearest) / rim, 1.3f);
    float strength;
    if (nearest == d.top) strength = 0.55f;
    else if (nearest == d.right) strength = 0.35f;
    else if (nearest == d.bottom) strength = -0.45f;
    else strength = -0.30f;
    return tone(main, strength * depth);
}

QImage squareFace(int size, float rim, QRgb main) {
    QImage img(size, size, QImage::Format_RGB32);
    const float last = static_cast<float>(size - 1);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const EdgeDistances d{static_cast<float>(y), last - x, last - y, static_cast<float>(x)};
            img.setPixel(x, y, faceShade(main, d, rim));
        }
    }
    return img;
}

// Slanted sides are shaded by their horizontal or vertical distance, cut to
// about the perpendicular one.
constexpr float kSlant = 0.7f;

// A top face: in row y the columns from `lean - y` on, `rowWidth` wide.
// `edges` draws the black line along the top edge and the left and (when
// `rightEdge`) right slanting edges.
QImage topFace(int w, int h, int lean, int rowWidth, float rim, QRgb main, bool edges, bool rightEdge) {
    QImage img = blankImage(w, h);
    const int last = rowWidth - 1;
    for (int y = 0; y < h; ++y) {
        for (int u = 0; u <= last; ++u) {
            const int x = lean - y + u;
            if (x < 0 || x >= w) continue;
            const bool line = edges && (y == 0 || u == 0 || (rightEdge && u == last));
            const int inset = edges ? 1 : 0;
            const EdgeDistances d{static_cast<float>(y - inset), (last - inset - u) * kSlant,
                                  static_cast<float>(h - 1 - y), (u - inset) * kSlant};
            img.setPixel(x, y, line ? kEdge : faceShade(main, d, rim));
        }
    }
    return img;
}

// A right face: in column x the rows from `lean - x` on, `columnHeight` high.
// `edges` draws the black line along the right edge and the lower slanting edge.
QImage rightFace(int w, int h, int lean, int columnHeight, float rim, QRgb main, bool edges) {
    QImage img = blankImage(w, h);
    const int last = columnHeight - 1;
    for (int x = 0; x < w; ++x) {
        for (int v = 0; v <= last; ++v) {
            const int y = lean - x + v;
            if (y < 0 || y >= h) continue;
            const bool line = edges && (x == w - 1 || v == last);
            const int inset = edges ? 1 : 0;
            const EdgeDistances d{v * kSlant, static_cast<float>(w - 1 - inset - x), (last - inset - v) * kSlant,
                                  static_cast<float>(x)};
            img.setPixel(x, y, line ? kEdge : faceShade(main, d, rim));
        }
    }
    return img;
}

// An arrow on the display's ground, in the code's arrow colour with a black
// outline, turned `degrees` clockwise from pointing right.
QImage arrow(int w, int h, float degrees, float length, int code) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor::fromRgb(kDisplayGround));
    // Pointing right, centred on the origin, about one unit long.
    const QPolygonF shape{{-0.45, -0.15}, {0.02, -0.15}, {0.02, -0.42}, {0.46, 0.0},
                          {0.02, 0.42},   {0.02, 0.15},  {-0.45, 0.15}};
    QTransform place;
    place.translate((w - 1) / 2.0, (h - 1) / 2.0);
    place.scale((w - 1) * length, (h - 1) * length);
    place.rotate(degrees);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor::fromRgb(kEdge), 0));
    p.setBrush(QColor::fromRgb(kArrowColour[static_cast<std::size_t>(code - 1)]));
    // Centred by its bounds, so that a turned arrow lies whole inside the picture.
    QPolygonF drawn = place.map(shape);
    drawn.translate(QPointF((w - 1) / 2.0, (h - 1) / 2.0) - drawn.boundingRect().center());
    p.drawPolygon(drawn);
    return img;
}

// The back arrows differ in size by a pixel, [code - 1].
constexpr std::array<QSize, 6> kBackArrowSize{
    QSize(34, 33), QSize(33, 34), QSize(34, 34), QSize(34, 34), QSize(33, 33), QSize(34, 34),
};

}  // namespace

QImage drawCubeFront(int code) { return squareFace(68, 12.0f, mainColour(code)); }

QImage drawBlankCube(int grey) { return squareFace(68, 12.0f, qRgb(grey, grey, grey)); }

QImage drawBlankTopStrip(int grey) { return topFace(107, 38, 37, 68, 6.0f, qRgb(grey, grey, grey), false, false); }

QImage drawBlankRightStrip(int grey) { return rightFace(38, 106, 37, 68, 6.0f, qRgb(grey, grey, grey), false); }

QImage drawTopStripFace(int code) {
    const QRgb main = code == kCream ? kStripCream : mainColour(code);
    return topFace(107, 38, 37, 70, 6.0f, main, true, true);
}

QImage drawRightStripFace(int code) {
    const QRgb main = code == kCream ? kStripCream : mainColour(code);
    return rightFace(38, 106, 37, 69, 6.0f, main, true);
}

QImage drawFaceSlot(int slot, int code) {
    switch (slot) {
    case 1: return squareFace(34, 6.0f, mainColour(code));
    case 2: return topFace(54, 19, 19, 35, 3.0f, mainColour(code), true, false);
    case 3: return rightFace(19, 53, 19, 34, 3.0f, code == kCream ? kSmallRightCream : mainColour(code), false);
    case 4: return arrow(33, 25, 0.0f, 1.0f, code);
    case 5: {
        const QSize size = kBackArrowSize[static_cast<std::size_t>(code - 1)];
        return arrow(size.width(), size.height(), 135.0f, 1.25f, code);
    }
    default: return arrow(25, 33, 270.0f, 1.0f, code);
    }
}

QImage drawTargetSquare(int state) {
    return drawColouredSquare(state).scaled(34, 34, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void paintSmallCube(QPainter& p, QPoint at, int front, int top, int right) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.drawImage(at, drawFaceSlot(2, top));
    p.drawImage(at + QPoint(36, 0), drawFaceSlot(3, right));
    p.setPen(QPen(QColor::fromRgb(kEdge), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(at + QPoint(0, 19), QSize(35, 35)));
    p.drawImage(at + QPoint(1, 20), drawFaceSlot(1, front));
    p.restore();
}

namespace {

// Registers every key of cube_art.h.
const PictureShelf kCubePictures([](PictureBook& book) {
    for (int c = 1; c <= 6; ++c) {
        const std::string code = std::to_string(c);
        book.add("cell/front/" + code, [c] { return drawCubeFront(c); });
        book.add("strip/top/" + code, [c] { return drawTopStripFace(c); });
        book.add("strip/right/" + code, [c] { return drawRightStripFace(c); });
        for (int s = 1; s <= 6; ++s)
            book.add("face/" + std::to_string(s) + "/" + code, [s, c] { return drawFaceSlot(s, c); });
    }
    for (int s = 1; s <= 4; ++s) book.add("target/square/" + std::to_string(s), [s] { return drawTargetSquare(s); });

    // The blank board is an uneven grey mosaic: each place has its own grey.
    constexpr int kCubeGrey[4][4] = {
        {145, 164, 218, 244},  // row 1, columns 1 to 4
        {244, 196, 132, 164},
        {218, 145, 164, 218},
        {132, 244, 196, 164},
    };
    constexpr int kTopStripGrey[4] = {243, 132, 243, 164};    // u11 .. u41
    constexpr int kRightStripGrey[4] = {132, 196, 243, 196};  // r52 .. r55
    for (int col = 1; col <= 4; ++col) {
        for (int row = 1; row <= 4; ++row) {
            const int g = kCubeGrey[row - 1][col - 1];
            book.add("cell/blankcube/" + std::to_string(col) + std::to_string(row), [g] { return drawBlankCube(g); });
        }
    }
    for (int n = 1; n <= 4; ++n) {
        const int top = kTopStripGrey[n - 1];
        const int right = kRightStripGrey[n - 1];
        book.add("strip/top/blank/" + std::to_string(n), [top] { return drawBlankTopStrip(top); });
        book.add("strip/right/blank/" + std::to_string(n), [right] { return drawBlankRightStrip(right); });
    }
});

}  // namespace

}  // namespace tumbrix::assets::detail
