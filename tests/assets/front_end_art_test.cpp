// The pictures and pointers of the title screen, the level chooser, the
// about box, the tour and the name dialog, at the sizes their screens expect.
#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "assets/store/pictures.h"
#include "game/level_count.h"

namespace tumbrix::assets {
namespace {

QImage image(const std::string& key) { return findPicture(key).value_or(QPixmap()).toImage(); }

TEST(FrontEndArt, EveryPictureHasItsSize) {
    struct Size {
        std::string key;
        int w, h;
    };
    std::vector<Size> sizes = {
        {"title/background", 800, 600}, {"title/quit", 146, 50},   {"title/about", 148, 50},
        {"title/instructions", 146, 50}, {"title/play", 146, 50},  {"title/spacer", 58, 50},
        {"about/background", 366, 454}, {"about/cube", 32, 32},    {"about/close", 105, 33},
        {"tour/gamedemo", 800, 600},    {"tour/next", 140, 40},    {"tour/close", 140, 40},
        {"tour/marker/0", 605, 462},    {"tour/marker/1", 105, 225}, {"tour/marker/2", 105, 100},
        {"tour/marker/3", 105, 55},     {"tour/marker/4", 190, 55}, {"tour/marker/5", 79, 75},
    };
    for (int level = 1; level <= game::kLevelCount; ++level) sizes.push_back({"level/" + std::to_string(level), 132, 124});
    for (const Size& s : sizes) {
        const QImage img = image(s.key);
        ASSERT_FALSE(img.isNull()) << s.key;
        EXPECT_EQ(img.size(), QSize(s.w, s.h)) << s.key;
    }
}

TEST(FrontEndArt, MarkerFramesAreRedLinesOnAClearGround) {
    for (int m = 0; m <= 5; ++m) {
        const QImage img = image("tour/marker/" + std::to_string(m));
        EXPECT_EQ(img.pixelColor(img.width() / 2, img.height() / 2).alpha(), 0) << m;
        int red = 0;
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, 3);
            if (c.alpha() > 200 && c.red() > 180 && c.green() < 60) ++red;
        }
        EXPECT_GT(red, img.width() / 2) << m << ": the top edge is drawn in red";
    }
}

TEST(FrontEndArt, TheGameStillFillsTheTopLeftOfTheBrownGround) {
    const QImage demo = image("tour/gamedemo");
    // Below and beside the reduced screen lies the brown weave.
    for (const QPoint at : {QPoint(700, 300), QPoint(300, 550), QPoint(790, 590)}) {
        const QColor c = demo.pixelColor(at);
        EXPECT_GT(c.red(), c.blue() + 40) << at.x() << "," << at.y();
        EXPECT_LT(c.red(), 200) << at.x() << "," << at.y();
    }
    // The reduced screen's score panel: its wood, not the brown weave.
    EXPECT_NE(demo.pixelColor(500, 200), demo.pixelColor(700, 200));
}

TEST(FrontEndArt, TheStillShowsShufflingInsideTheFaceDisplaysBox) {
    // As on the game screen, the notice's grey letters stand inside the face
    // display's box (594, 166 to 730, 292 on the game screen, reduced to
    // three quarters in the still), none across its top border or above it.
    const QImage demo = image("tour/gamedemo");
    const auto greyLetters = [&](QRect onScreen) {
        const QRect inStill(onScreen.topLeft() * 3 / 4, onScreen.bottomRight() * 3 / 4);
        int n = 0;
        for (int y = inStill.top(); y <= inStill.bottom(); ++y)
            for (int x = inStill.left(); x <= inStill.right(); ++x) {
                const QColor c = demo.pixelColor(x, y);
                n += c.red() > 140 && std::abs(c.red() - c.green()) < 14 && std::abs(c.green() - c.blue()) < 14;
            }
        return n;
    };
    EXPECT_GT(greyLetters(QRect(QPoint(598, 169), QPoint(692, 196))), 40) << "inside the box, above the cube";
    EXPECT_EQ(greyLetters(QRect(QPoint(590, 140), QPoint(734, 168))), 0) << "across the box's top or above it";
}

TEST(FrontEndArt, TheAboutBoxGroundIsCyan) {
    const QImage ground = image("about/background");
    for (const QPoint at : {QPoint(100, 100), QPoint(106, 100), QPoint(200, 300), QPoint(183, 227)}) {
        const QColor c = ground.pixelColor(at);
        EXPECT_GT(c.blue(), c.red() + 40) << at.x() << "," << at.y();
        EXPECT_GT(c.green(), c.red() + 40) << at.x() << "," << at.y();
        EXPECT_LE(std::abs(c.green() - c.blue()), 25) << at.x() << "," << at.y();
    }
}

TEST(FrontEndArt, ArrowPointersPointFromTheirTopLeftCorner) {
    for (const char* key : {"arrow/green", "arrow/olive"}) {
        const auto art = findCursor(key);
        ASSERT_TRUE(art) << key;
        EXPECT_EQ(art->pixmap.size(), QSize(32, 32)) << key;
        EXPECT_EQ(art->hotX, 0) << key;
        EXPECT_EQ(art->hotY, 0) << key;
        EXPECT_GT(art->pixmap.toImage().pixelColor(1, 2).alpha(), 0) << key << ": the tip is drawn";
    }
}

}  // namespace
}  // namespace tumbrix::assets
