/*
 * Checks the picture store's lookups by key: `findPicture` gives an optional pixmap and
 * `findCursor` an optional cursor picture with its hot spot. Each test looks a key up and reads
 * the result pixel by pixel. It checks the size of each picture, that lookups of unknown keys give
 * nothing, that a second lookup gives back the cached pixmap, and the colours at chosen places.
 * The shared helper `headAtTop` tells which way a square's arrow points, for both the blank and
 * the coloured squares.
 */
#include "assets/store/pictures.h"

#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace tumbrix::assets {
namespace {

// A key that is not found gives a null pixmap, so callers test `isNull` instead of opening the
// optional themselves.
QPixmap picture(const std::string& key) { return findPicture(key).value_or(QPixmap()); }

QImage image(const std::string& key) { return picture(key).toImage(); }

std::string cellKey(const char* kind, int col, int row) {
    return std::string("cell/") + kind + "/" + std::to_string(col) + std::to_string(row);
}

struct Size {
    std::string key;
    int w, h;
};

// Thirty fixed entries, then 8 strips and 32 cells built in the loops: 70 keys in all.
std::vector<Size> allSizes() {
    std::vector<Size> sizes = {
        {"thegame/background", 800, 600},
        {"cell/square/1", 68, 68},
        {"cell/square/2", 68, 68},
        {"cell/square/3", 68, 68},
        {"cell/square/4", 68, 68},
        {"corner", 38, 38},
        {"shadow/big", 300, 300},
        {"shadow/medium", 225, 225},
        {"shadow/small", 150, 150},
        {"button/start", 68, 50},
        {"button/start-disabled", 68, 50},
        {"button/quit", 146, 50},
        {"button/selectlevel", 150, 50},
        {"button/instructions", 150, 50},
        {"button/highscores", 68, 50},
        {"button/mute", 68, 50},
        {"button/sound", 68, 50},
        {"turn/left", 65, 50},
        {"turn/right", 65, 50},
        {"turn/up", 50, 63},
        {"turn/down", 50, 63},
        {"quitbox/back", 240, 145},
        {"quitbox/yes", 48, 28},
        {"quitbox/no", 48, 28},
        {"congrat/background", 280, 184},
        {"besttime/background", 660, 454},
        {"besttime/topbar", 300, 52},
        {"besttime/grid/header", 68, 38},
        {"besttime/grid/rowhead", 68, 25},
        {"besttime/grid/value", 65, 25},
    };
    // The right strip is 106 tall but the top strip is 107 wide, so one is not just the other's
    // size swapped.
    for (int n = 1; n <= 4; ++n) {
        sizes.push_back({"strip/top/blank/" + std::to_string(n), 107, 38});
        sizes.push_back({"strip/right/blank/" + std::to_string(n), 38, 106});
    }
    for (int col = 1; col <= 4; ++col) {
        for (int row = 1; row <= 4; ++row) {
            sizes.push_back({cellKey("blankcube", col, row), 68, 68});
            sizes.push_back({cellKey("blanksquare", col, row), 68, 68});
        }
    }
    return sizes;
}

// ASSERT ends the test at the first missing key, before width and height are read from a null
// pixmap.
TEST(Pictures, EveryKeyHasItsSize) {
    for (const Size& s : allSizes()) {
        const QPixmap pm = picture(s.key);
        ASSERT_FALSE(pm.isNull()) << s.key;
        EXPECT_EQ(pm.width(), s.w) << s.key;
        EXPECT_EQ(pm.height(), s.h) << s.key;
    }
}

TEST(Pictures, UnknownKeysGiveNothing) {
    for (const char* key : {"", "cell", "cell/blankcube", "cell/blankcube/55", "button/START", "turn/left/",
                            "turn//left", "turn/./left", "button/../turn/left"})
        EXPECT_FALSE(findPicture(key).has_value()) << key;
    for (const char* key : {"", "arrow", "Hand"}) EXPECT_FALSE(findCursor(key).has_value()) << key;
}

// An equal `cacheKey` on two lookups means both share one pixmap's data, so the picture is not
// drawn again for each lookup.
TEST(Pictures, DrawnOnceThenCached) {
    EXPECT_EQ(picture("turn/left").cacheKey(), picture("turn/left").cacheKey());
}

// Grey is read at the middle (34, 34) of the 68-pixel cell, e.g. column 3, row 1 gives 218.
TEST(Pictures, BlankCubeCentreIsTheCellsGrey) {
    // [row - 1][col - 1]
    const int grey[4][4] = {{145, 164, 218, 244}, {244, 196, 132, 164}, {218, 145, 164, 218}, {132, 244, 196, 164}};
    for (int row = 1; row <= 4; ++row) {
        for (int col = 1; col <= 4; ++col) {
            const int g = grey[row - 1][col - 1];
            const QImage blank = image(cellKey("blankcube", col, row));
            EXPECT_EQ(blank.pixelColor(34, 34), QColor(g, g, g)) << cellKey("blankcube", col, row);
            // Shaded like a cube front, with no outline of its own: the
            // cell's border is the only line round it.
            EXPECT_NE(blank.pixelColor(34, 0), QColor(70, 70, 70)) << cellKey("blankcube", col, row);
            // The top edge is lighter than the bottom edge, so the shading darkens downwards.
            EXPECT_GT(blank.pixelColor(34, 0).lightness(), blank.pixelColor(34, 67).lightness());
        }
    }
}

// True when the arrow's wide head is in the top half: the head's flanks
// reach out to the side where the shaft never does.
bool headAtTop(const QImage& img, const QColor& ground) {
    // Scans a band 16 pixels wide (x 6..21) and 17 high from `top`. It stops at the first pixel
    // whose red, green and blue differences from the ground add up to more than 60.
    auto marked = [&](int top) {
        for (int y = top; y < top + 17; ++y) {
            for (int x = 6; x < 22; ++x) {
                const QColor c = img.pixelColor(x, y);
                if (std::abs(c.red() - ground.red()) + std::abs(c.green() - ground.green()) +
                        std::abs(c.blue() - ground.blue()) > 60) {
                    return true;
                }
            }
        }
        return false;
    };
    // The bands are y 14..30 and 38..54, both left of where the shaft runs, so only the head's
    // flank marks one of them.
    const bool top = marked(14);
    const bool bottom = marked(38);
    // This check does not stop the test, so `top` is still returned. When neither band is marked
    // the arrow counts as pointing down.
    EXPECT_NE(top, bottom) << "arrow head not found in exactly one half";
    return top;
}

// Laid out as [row - 1][col - 1]. The ground alternates like a chessboard: column 1, row 1 has an
// even sum and gives 145, and column 2, row 1 gives 132.
TEST(Pictures, BlankSquareGroundAndArrow) {
    const bool up[4][4] = {{false, true, true, false},
                           {false, false, true, true},
                           {true, false, false, true},
                           {true, false, false, false}};
    for (int row = 1; row <= 4; ++row) {
        for (int col = 1; col <= 4; ++col) {
            const std::string key = cellKey("blanksquare", col, row);
            const int g = (col + row) % 2 == 0 ? 145 : 132;
            const QImage img = image(key);
            EXPECT_EQ(img.pixelColor(4, 4), QColor(g, g, g)) << key;
            EXPECT_EQ(headAtTop(img, QColor(g, g, g)), up[row - 1][col - 1]) << key;
        }
    }
}

// Kinds 1 and 2 are blue and 3 and 4 pink, and the odd kinds point up. The ground is taken from
// the picture's own corner pixel, so `headAtTop` compares against the colour actually drawn.
TEST(Pictures, ColouredSquaresGroundAndDirection) {
    struct Square {
        int kind;
        bool blue;
        bool up;
    };
    for (const Square& sq : {Square{1, true, true}, Square{2, true, false}, Square{3, false, true},
                               Square{4, false, false}}) {
        const QImage img = image("cell/square/" + std::to_string(sq.kind));
        const QColor ground = img.pixelColor(4, 4);
        if (sq.blue) {
            EXPECT_GT(ground.blue(), ground.red() + 80) << sq.kind;
        } else {
            EXPECT_GT(ground.red(), ground.blue() + 40) << sq.kind;
            EXPECT_GT(ground.red(), ground.green() + 60) << sq.kind;
        }
        EXPECT_EQ(headAtTop(img, ground), sq.up) << sq.kind;
    }
}

// The box fills exactly x 594..729 by y 166..291: all four corners and the middle are the dark
// brown, and the pixels one step past the left and right edges are not.
TEST(Pictures, BackgroundFaceDisplayIsDarkBrown) {
    const QImage bg = image("thegame/background");
    for (const QPoint pt : {QPoint(594, 166), QPoint(729, 166), QPoint(594, 291), QPoint(729, 291), QPoint(661, 228)}) {
        EXPECT_EQ(bg.pixelColor(pt), QColor(100, 50, 0)) << pt.x() << "," << pt.y();
    }
    EXPECT_NE(bg.pixelColor(593, 228), QColor(100, 50, 0));
    EXPECT_NE(bg.pixelColor(730, 228), QColor(100, 50, 0));
}

// The corners are fully opaque, and four sample places stand for the sand, the side panel, the
// bottom bar and the dark well.
TEST(Pictures, BackgroundRegions) {
    const QImage bg = image("thegame/background");
    for (const QPoint pt : {QPoint(0, 0), QPoint(799, 0), QPoint(0, 599), QPoint(799, 599)}) {
        EXPECT_EQ(bg.pixelColor(pt).alpha(), 255);
    }
    const QColor sand = bg.pixelColor(200, 200);
    const QColor panel = bg.pixelColor(560, 250);
    const QColor bar = bg.pixelColor(180, 560);
    const QColor well = bg.pixelColor(475, 451);
    // Sand is a light warm tan, the wood a darker warm brown.
    EXPECT_GT(sand.lightness(), 150);
    // Red above green above blue is what makes each colour warm.
    for (const QColor& c : {sand, panel, bar}) {
        EXPECT_GT(c.red(), c.green());
        EXPECT_GT(c.green(), c.blue());
    }
    EXPECT_LT(panel.lightness(), sand.lightness());
    EXPECT_LT(bar.lightness(), sand.lightness());
    EXPECT_LT(well.lightness(), 70);
}

TEST(Pictures, BlankStripsAreGreyShapesWithoutAnEdgeLine) {
    // Each strip has its own grey; a blank strip is its coloured strip's
    // shape two pixels shorter, shaded, with no black line.
    const int topGrey[4] = {243, 132, 243, 164};
    const int rightGrey[4] = {132, 196, 243, 196};
    // The right strip is the top strip's shape turned on its side: a point
    // (x, y) of the top strip is (y, x) of the right one.
    auto expectShape = [](const QImage& strip, bool sideways, int grey, int lastAlong) {
        // `sideways` swaps the coordinates, so one set of checks serves both strips.
        auto at = [&](int x, int y) { return sideways ? strip.pixelColor(y, x) : strip.pixelColor(x, y); };
        EXPECT_EQ(at(0, 0).alpha(), 0);
        // `lastAlong` is the far end of the strip's length, 106 across or 105 down. This clear
        // corner and (0, 0) show the slanted ends.
        EXPECT_EQ(at(lastAlong, 37).alpha(), 0);
        EXPECT_EQ(at(53, 19), QColor(grey, grey, grey));
        // The long row along the board runs from the strip's start, 68 pixels.
        EXPECT_EQ(at(67, 37).alpha(), 255);
        EXPECT_EQ(at(68, 37).alpha(), 0);
    };
    // SCOPED_TRACE labels every failure below with the strip's number.
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE("strip " + std::to_string(n));
        const QImage top = image("strip/top/blank/" + std::to_string(n));
        const QImage right = image("strip/right/blank/" + std::to_string(n));
        expectShape(top, false, topGrey[n - 1], 106);
        expectShape(right, true, rightGrey[n - 1], 105);
        // An edge line would show as a dark opaque pixel, so every opaque pixel must have a
        // lightness above 40. ASSERT stops at the first dark pixel found.
        for (const QImage* strip : {&top, &right}) {
            for (int y = 0; y < strip->height(); ++y) {
                for (int x = 0; x < strip->width(); ++x) {
                    if (strip->pixelColor(x, y).alpha() == 255) {
                        ASSERT_GT(strip->pixelColor(x, y).lightness(), 40);
                    }
                }
            }
        }
    }
}

// Only fully opaque pixels are gathered, with alpha masked off by 0xffffff. The four listed
// colours must be there, and at most 16 distinct colours in all.
TEST(Pictures, TheCubePointerIsAChequeredArrowWithARim) {
    const QImage cube = findCursor("cube")->pixmap.toImage();
    std::set<QRgb> colours;
    for (int y = 0; y < cube.height(); ++y)
        for (int x = 0; x < cube.width(); ++x)
            if (qAlpha(cube.pixel(x, y)) == 255) colours.insert(cube.pixel(x, y) & 0xffffffu);
    for (QRgb wanted : {qRgb(128, 0, 128), qRgb(0, 0, 128), qRgb(0, 0, 255), qRgb(192, 192, 192)})
        EXPECT_TRUE(colours.count(wanted & 0xffffffu)) << std::hex << wanted;
    EXPECT_LE(colours.size(), 16u);
}

// The two opposite corners are clear and the pixel near the middle is dark and almost opaque: one
// line from the top right to the bottom left.
TEST(Pictures, CornerIsOneDarkDiagonal) {
    const QImage corner = image("corner");
    EXPECT_EQ(corner.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(corner.pixelColor(37, 37).alpha(), 0);
    const QColor mid = corner.pixelColor(19, 18);
    EXPECT_GT(mid.alpha(), 200);
    EXPECT_LT(mid.lightness(), 60);
}

// Each shadow is the board moved by (dx, dy), and only an L of it shows outside the board. For the
// big one, the board is x 23..299 by y 0..276 and the shadow x 0..276 by y 23..299. That leaves a
// left arm at x 0..22 and a bottom arm at y 277..299.
TEST(Pictures, ShadowsFallLowerLeftOfTheBoard) {
    struct Shadow {
        std::string key;
        int size;
        QRect board;
        int dx, dy;
    };
    const Shadow shadows[] = {
        {"shadow/big", 300, {23, 0, 277, 277}, -23, 23},
        {"shadow/medium", 225, {12, 4, 208, 208}, -12, 13},
        {"shadow/small", 150, {9, 1, 139, 139}, -9, 10},
    };
    for (const Shadow& s : shadows) {
        const QImage img = image(s.key);
        const int last = s.size - 1;
        EXPECT_EQ(img.pixelColor(0, 0).alpha(), 0) << s.key;
        EXPECT_EQ(img.pixelColor(last, 0).alpha(), 0) << s.key;
        EXPECT_EQ(img.pixelColor(last, last).alpha(), 0) << s.key;
        EXPECT_EQ(img.pixelColor(s.board.center()).alpha(), 0) << s.key;
        // Just above the left arm, and just right of the bottom arm.
        EXPECT_EQ(img.pixelColor(0, s.dy - 1).alpha(), 0) << s.key;
        EXPECT_EQ(img.pixelColor(s.board.right() + s.dx + 1, last).alpha(), 0) << s.key;
        // Middle of each arm: semi-transparent black.
        for (const QPoint pt : {QPoint(-s.dx / 2, s.size / 2), QPoint(s.size / 2, last - 2)}) {
            const QColor c = img.pixelColor(pt);
            EXPECT_GE(c.alpha(), 100) << s.key;
            EXPECT_LE(c.alpha(), 130) << s.key;
            EXPECT_EQ(c.red() + c.green() + c.blue(), 0) << s.key;
        }
    }
}

// The hand's hot spot sits at (12, 1), its fingertip. Both pointers leave the top-left pixel
// clear, and each hot spot lands on a drawn pixel.
TEST(Pictures, Cursors) {
    ASSERT_TRUE(findCursor("hand").has_value());
    ASSERT_TRUE(findCursor("cube").has_value());
    const CursorArt hand = *findCursor("hand");
    ASSERT_FALSE(hand.pixmap.isNull());
    EXPECT_EQ(hand.pixmap.size(), QSize(32, 32));
    EXPECT_EQ(hand.hotX, 12);
    EXPECT_EQ(hand.hotY, 1);
    const CursorArt cube = *findCursor("cube");
    ASSERT_FALSE(cube.pixmap.isNull());
    EXPECT_EQ(cube.pixmap.size(), QSize(32, 32));
    for (const CursorArt& art : {hand, cube}) {
        const QImage img = art.pixmap.toImage();
        EXPECT_EQ(img.pixelColor(0, 0).alpha(), 0);
        // The hot spot is on the drawing, not beside it.
        EXPECT_GT(img.pixelColor(art.hotX, art.hotY).alpha(), 0);
    }
}

}  // namespace
}  // namespace tumbrix::assets
