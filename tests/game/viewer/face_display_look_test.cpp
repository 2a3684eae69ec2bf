// The face display as the player sees it, on the game screen.
#include <QImage>

#include "game/viewer/face_display.h"
#include "viewer_fixture.h"

namespace tumbrix::game::viewer {
namespace {

using platform::Rgb;
using platform::kTwipsPerPixel;

constexpr Rgb kGround{100, 50, 0};
constexpr Rgb kBlack{0, 0, 0};
const Rgb kFace[7] = {{}, {63, 167, 255}, {255, 246, 209}, {144, 250, 255}, {255, 63, 167}, {68, 217, 144}, {217, 176, 255}};
const Rgb kArrow[7] = {{}, {0, 128, 255}, {240, 225, 180}, {100, 230, 240}, {255, 0, 128}, {7, 190, 100}, {217, 176, 255}};

// The pixel rectangle of a control's place.
struct Pixels {
    int left, top, width, height;
};
Pixels pixelsOf(const platform::Control& c) {
    const platform::Place p = c.screenPlace();
    return {p.left / kTwipsPerPixel, p.top / kTwipsPerPixel, p.width / kTwipsPerPixel, p.height / kTwipsPerPixel};
}

// Whether every pixel round the edge of `r` has the colour `colour`, but
// for `skip` pixels each way from its bottom-left corner.
bool ringIs(const QImage& img, const Pixels& r, Rgb colour, int skip = 0) {
    const int right = r.left + r.width - 1, bottom = r.top + r.height - 1;
    for (int y = r.top; y <= bottom; ++y) {
        for (int x = r.left; x <= right; ++x) {
            const bool edge = x == r.left || x == right || y == r.top || y == bottom;
            const bool skipped = x < r.left + skip && y > bottom - skip;
            if (edge && !skipped && testkit::pixel(img, x, y) != colour) return false;
        }
    }
    return true;
}

int count(const QImage& img, const Pixels& r, Rgb colour) {
    int n = 0;
    for (int y = r.top; y < r.top + r.height; ++y)
        for (int x = r.left; x < r.left + r.width; ++x) n += testkit::pixel(img, x, y) == colour;
    return n;
}

struct LookCase {
    PieceKind kind;
    int state;
};

void PrintTo(const LookCase& c, std::ostream* os) { *os << "state " << c.state; }

class FaceDisplayLook : public ViewerTest, public ::testing::WithParamInterface<LookCase> {};

// A small framed cube in the colours of the front, top and right faces, and
// three whole arrows in the deeper shades of the others, on the recess's
// dark brown.
TEST_P(FaceDisplayLook, ShowsASmallCubeAndThreeArrows) {
    Thegame& screen = open(13);
    rt.runtime().dispatch([&] { screen.screen().show(); });
    const SixFaceRow row = *sixFaceRow(GetParam().kind, GetParam().state);
    showFaceRow(screen.illus(), row);
    const QImage img = testkit::grab(screen.screen());
    auto placeOf = [&](int slot) { return pixelsOf(screen.illus()[faces::faceSlotElement(slot, row[slot - 1])]); };

    const Pixels front = placeOf(1);
    EXPECT_TRUE(ringIs(img, front, kBlack));
    EXPECT_EQ(testkit::pixel(img, front.left + 18, front.top + 18), kFace[row[0]]);
    const Pixels top = placeOf(2);
    EXPECT_EQ(testkit::pixel(img, top.left + 27, top.top + 9), kFace[row[1]]);
    const Pixels right = placeOf(3);
    const Rgb rightMain = row[2] == 2 ? Rgb{255, 244, 213} : kFace[row[2]];
    EXPECT_EQ(testkit::pixel(img, right.left + 9, right.top + 26), rightMain);

    for (int slot = 4; slot <= 6; ++slot) {
        const Pixels arrow = placeOf(slot);
        // The tips of the cube's top and right faces lie over the back
        // arrow's bottom-left corner.
        EXPECT_TRUE(ringIs(img, arrow, kGround, slot == 5 ? 4 : 0)) << "slot " << slot;
        EXPECT_GT(count(img, arrow, kArrow[row[slot - 1]]), arrow.width * arrow.height / 5) << "slot " << slot;
        EXPECT_GT(count(img, arrow, kBlack), 30) << "slot " << slot;
    }
    // Round them, the recess.
    EXPECT_EQ(testkit::pixel(img, 8910 / kTwipsPerPixel + 2, 2490 / kTwipsPerPixel + 2), kGround);
    EXPECT_EQ(testkit::pixel(img, front.left - 3, front.top - 3), kGround);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FaceDisplayLook,
                         ::testing::Values(LookCase{PieceKind::OppositePairCube, 1}, LookCase{PieceKind::MixedPairCube, 5},
                                           LookCase{PieceKind::SixColourCube, 1}, LookCase{PieceKind::SixColourCube, 18},
                                           LookCase{PieceKind::AdjacentPairCube, 1}));

}  // namespace
}  // namespace tumbrix::game::viewer
