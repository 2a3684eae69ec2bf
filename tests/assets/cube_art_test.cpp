// The cube pictures: sizes, shapes, main colours, black edges and shading.
#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "assets/store/pictures.h"

namespace tumbrix::assets {
namespace {

// A missing key gives a null QPixmap, which the tests see as a null picture or a wrong size.
QPixmap picture(const std::string& key) { return findPicture(key).value_or(QPixmap()); }

// The conversion to ARGB32 means pixelColor returns straight colour and alpha for exact
// comparison.
QImage image(const std::string& key) { return picture(key).toImage().convertToFormat(QImage::Format_ARGB32); }

// key("strip/top/", 3) gives "strip/top/3", and faceKey(5, 2) gives "face/5/2".
std::string key(const std::string& family, int n) { return family + std::to_string(n); }
std::string faceKey(int slot, int code) { return "face/" + std::to_string(slot) + "/" + std::to_string(code); }

// Main colours by code, on the fronts and on the strips.
const QColor kMain[7] = {{},
                         {63, 167, 255},
                         {255, 246, 209},
                         {144, 250, 255},
                         {255, 63, 167},
                         {68, 217, 144},
                         {217, 176, 255}};
const QColor kArrow[7] = {{},           {0, 128, 255}, {240, 225, 180}, {100, 230, 240},
                          {255, 0, 128}, {7, 190, 100}, {217, 176, 255}};
// Only code 2 has its own shade on the strips.
QColor stripMain(int code) { return code == 2 ? QColor(255, 244, 210) : kMain[code]; }

const QColor kBlack(0, 0, 0);
const QColor kDisplayBrown(100, 50, 0);

int lightness(const QImage& img, int x, int y) { return img.pixelColor(x, y).lightness(); }

// Checks that exactly the pixels `inside` are painted.
void expectShape(const QImage& img, const std::function<bool(int, int)>& inside, const std::string& what) {
    // A mismatch counts both ways: painted outside the shape, or not fully opaque inside it. A
    // half-transparent pixel therefore counts as unpainted.
    int wrong = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixelColor(x, y).alpha() == 255) != inside(x, y)) ++wrong;
    EXPECT_EQ(wrong, 0) << what;
}

TEST(CubeArt, EveryPictureHasItsSize) {
    struct Size {
        std::string family;
        int w, h;
    };
    // Slot 5 is left out of this loop because its size differs by code.
    for (int c = 1; c <= 6; ++c) {
        for (const Size& s : {Size{"cell/front/", 68, 68}, Size{"strip/top/", 107, 38}, Size{"strip/right/", 38, 106},
                              Size{"face/1/", 34, 34}, Size{"face/2/", 54, 19}, Size{"face/3/", 19, 53},
                              Size{"face/4/", 33, 25}, Size{"face/6/", 25, 33}}) {
            const QPixmap pm = picture(key(s.family, c));
            ASSERT_FALSE(pm.isNull()) << key(s.family, c);
            EXPECT_EQ(pm.size(), QSize(s.w, s.h)) << key(s.family, c);
        }
    }
    // The back arrows differ by a pixel, as their places do.
    const QSize back[7] = {{}, {34, 33}, {33, 34}, {34, 34}, {34, 34}, {33, 33}, {34, 34}};
    for (int c = 1; c <= 6; ++c) EXPECT_EQ(picture(faceKey(5, c)).size(), back[c]) << c;
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(picture(key("target/square/", s)).size(), QSize(34, 34)) << s;
}

TEST(CubeArt, FrontsAreOpaqueSquaresInTheMainColourWithAShadedRim) {
    for (int c = 1; c <= 6; ++c) {
        // rim is where the shading has ended: 12 pixels in on the 68-pixel front and 6 on the
        // 34-pixel face.
        for (const auto& [k, size, rim] : {std::tuple{key("cell/front/", c), 68, 12}, std::tuple{faceKey(1, c), 34, 6}}) {
            const QImage img = image(k);
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x) ASSERT_EQ(img.pixelColor(x, y).alpha(), 255) << k;
            EXPECT_EQ(img.pixelColor(size / 2, size / 2), kMain[c]) << k;
            EXPECT_EQ(img.pixelColor(rim, rim), kMain[c]) << k;
            const int mid = size / 2;
            const int main = kMain[c].lightness();
            // Lighter towards the top and right, darker towards the left and bottom.
            EXPECT_GT(lightness(img, mid, 1), main) << k;
            EXPECT_GT(lightness(img, size - 2, mid), main) << k;
            EXPECT_LT(lightness(img, 1, mid), main) << k;
            EXPECT_LT(lightness(img, mid, size - 2), main) << k;
        }
    }
}

TEST(CubeArt, StripsAreParallelogramsWithBlackOuterEdges) {
    for (int c = 1; c <= 6; ++c) {
        const QImage top = image(key("strip/top/", c));
        // Rows 70 px wide, the top row 37 px right of the bottom one.
        expectShape(top, [](int x, int y) { return x >= 37 - y && x <= 106 - y; }, "top strip");
        EXPECT_EQ(top.pixelColor(53, 19), stripMain(c)) << c;
        // Every sixth row is sampled at both ends of the slant.
        for (int y = 1; y < 38; y += 6) {
            EXPECT_EQ(top.pixelColor(37 - y, y), kBlack) << "left slant, row " << y;
            EXPECT_EQ(top.pixelColor(106 - y, y), kBlack) << "right slant, row " << y;
        }
        for (int x = 40; x < 107; x += 11) EXPECT_EQ(top.pixelColor(x, 0), kBlack) << "top edge " << x;
        // The bottom edge meets the cube front: no line there.
        EXPECT_NE(top.pixelColor(35, 37), kBlack);

        const QImage right = image(key("strip/right/", c));
        // Columns 69 px high, the right column 37 px above the left one.
        expectShape(right, [](int x, int y) { return y >= 37 - x && y <= 105 - x; }, "right strip");
        EXPECT_EQ(right.pixelColor(19, 53), stripMain(c)) << c;
        // Column 37 is the rightmost column.
        for (int y = 0; y < 69; y += 10) EXPECT_EQ(right.pixelColor(37, y), kBlack) << "right edge " << y;
        for (int x = 0; x < 37; x += 6) EXPECT_EQ(right.pixelColor(x, 105 - x), kBlack) << "lower slant " << x;
        // Nor where it meets the front, nor along the top.
        EXPECT_NE(right.pixelColor(0, 60), kBlack);
        EXPECT_NE(right.pixelColor(20, 17), kBlack);
    }
}

TEST(CubeArt, SmallTopAndRightFacesMakeTheTargetCube) {
    for (int c = 1; c <= 6; ++c) {
        const QImage top = image(faceKey(2, c));
        // Row r covers x from 19-r to 53-r, 35 pixels in all.
        expectShape(top, [](int x, int r) { return x >= 19 - r && x <= 53 - r; }, "small top");
        EXPECT_EQ(top.pixelColor(27, 9), kMain[c]) << c;
        // The black line along the top and the left slant, on every colour.
        EXPECT_EQ(top.pixelColor(30, 0), kBlack) << c;
        // (9, 10) is the left end of row 10, which must be black, while the right end at (43, 10)
        // must not be.
        EXPECT_EQ(top.pixelColor(19 - 10, 10), kBlack) << c;
        EXPECT_NE(top.pixelColor(53 - 10, 10), kBlack) << c;

        const QImage right = image(faceKey(3, c));
        expectShape(right, [](int col, int y) { return y >= 19 - col && y <= 52 - col; }, "small right");
        EXPECT_EQ(right.pixelColor(9, 26), c == 2 ? QColor(255, 244, 213) : kMain[c]) << c;
        // QColor equality includes alpha, so this requires that no pixel at all is opaque black.
        for (int y = 0; y < 53; ++y)
            for (int x = 0; x < 19; ++x) ASSERT_NE(right.pixelColor(x, y), kBlack) << c;
    }
}

TEST(CubeArt, ArrowsPointAtTheCubeOnTheDisplaysGround) {
    struct Way {
        int slot;
        int dx, dy;  // where the head lies from the centre
    };
    // y grows downward, so slot 4 points right, slot 5 down and left, and slot 6 up.
    for (const Way& way : {Way{4, 1, 0}, Way{5, -1, 1}, Way{6, 0, -1}}) {
        for (int c = 1; c <= 6; ++c) {
            const QImage img = image(faceKey(way.slot, c));
            const int w = img.width(), h = img.height();
            for (const QPoint corner : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)}) {
                // For the diagonal arrow, the bottom-left and top-right corners lie along its way,
                // so only the other two corners are checked.
                if (way.slot == 5 && (corner == QPoint(0, h - 1) || corner == QPoint(w - 1, 0))) continue;
                EXPECT_EQ(img.pixelColor(corner), kDisplayBrown) << way.slot << "/" << c;
            }
            // The arrow is widest across its head: along the way it points.
            std::map<long, int> across;
            int outline = 0;
            const double length = std::hypot(way.dx, way.dy);
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    const QColor px = img.pixelColor(x, y);
                    outline += px == kBlack;
                    if (px != kArrow[c]) continue;
                    // t is the pixel's offset from the image centre, measured along the unit
                    // direction. For slot 4 at width 33, pixel x = 20 gives t = 4.
                    const double t = ((x - (w - 1) / 2.0) * way.dx + (y - (h - 1) / 2.0) * way.dy) / length;
                    ++across[std::lround(t)];
                }
            }
            EXPECT_GT(outline, 20) << way.slot << "/" << c;
            // On a tie, max_element returns the first slice in key order, which is the lowest t.
            const auto widest = std::ranges::max_element(across, {}, [](const auto& kv) { return kv.second; });
            ASSERT_NE(widest, across.end());
            // The widest slice lies on the side the arrow points to, which is where its head is.
            EXPECT_GE(widest->first, 1) << way.slot << "/" << c;
        }
    }
}

TEST(CubeArt, SquaresAreBlueAndPinkOnBoardAndTarget) {
    const QColor blue(63, 167, 255), pink(255, 63, 167);
    for (int s = 1; s <= 4; ++s) {
        // Squares 1 and 2 are blue and squares 3 and 4 are pink.
        const QColor ground = s <= 2 ? blue : pink;
        EXPECT_EQ(image(key("cell/square/", s)).pixelColor(4, 4), ground) << s;
        const QImage target = image(key("target/square/", s));
        const QColor small = target.pixelColor(3, 3);
        // The small target square may shift slightly, so the check only asks that the red, green
        // and blue differences sum to under 24.
        EXPECT_LT(std::abs(small.red() - ground.red()) + std::abs(small.green() - ground.green()) +
                      std::abs(small.blue() - ground.blue()),
                  24)
            << s;
    }
}

}  // namespace
}  // namespace tumbrix::assets
