// The pictures that show a piece away from the board, read pixel by pixel
// and checked against the piece tables: each level button's piece, and the
// board, face display and target of the tour's still of a level-5 game.
// Colours are told apart by the board's own pictures of each colour.
#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "assets/store/pictures.h"
#include "game/level_table.h"
#include "game/faces/face_tables.h"
#include "game/faces/two_sided_square.h"
#include "game/viewer/six_face_tables.h"

namespace tumbrix::assets {
namespace {

using game::PieceKind;

QImage image(const std::string& key) {
    return findPicture(key).value_or(QPixmap()).toImage().convertToFormat(QImage::Format_RGB32);
}

QColor centreOf(const std::string& key) {
    const QImage img = image(key);
    return img.pixelColor(img.width() / 2, img.height() / 2);
}

// What stands for colour code 1..6 in one kind of picture.
using Reference = std::function<QColor(int code)>;

// The pixel at `at` of picture `family` + code, in each colour.
Reference pictureColour(const std::string& family, QPoint at) {
    return [family, at](int code) { return image(family + std::to_string(code)).pixelColor(at); };
}

// The board's cube fronts: the plain face colours.
const Reference boardColour = pictureColour("cell/front/", {34, 34});

// Face display slot `slot` (1 front .. 6 bottom) in each colour, at its middle.
Reference slotColour(int slot) {
    return [slot](int code) { return centreOf("face/" + std::to_string(slot) + "/" + std::to_string(code)); };
}

// The colour code whose reference is close to the pixel at `at`; 0 when
// none is.
int codeAt(const QImage& img, QPointF at, const Reference& reference) {
    const QColor seen = img.pixelColor(at.toPoint());
    for (int code = 1; code <= 6; ++code) {
        const QColor r = reference(code);
        const int off = std::max({std::abs(seen.red() - r.red()), std::abs(seen.green() - r.green()),
                                  std::abs(seen.blue() - r.blue())});
        if (off <= 24) return code;
    }
    return 0;
}

// A place to look at in a picture and what it should show there.
struct Sample {
    QPointF at;
    Reference reference;
};

std::vector<int> codesAt(const QImage& img, const std::vector<Sample>& samples, double scale = 1.0) {
    std::vector<int> codes;
    for (const Sample& s : samples) codes.push_back(codeAt(img, s.at * scale, s.reference));
    return codes;
}

std::string listed(const std::vector<int>& codes) {
    std::ostringstream out;
    for (int c : codes) out << c << ' ';
    return out.str();
}

// A face that a picture does not show.
constexpr int kHidden = -1;

// Whether some state of `kind` shows `faces`, given in face-slot order from
// the front (front, top, right, left, back, bottom) as far as they go.
bool someStateShows(PieceKind kind, const std::vector<int>& faces) {
    for (int s = 1; s <= game::faces::stateCount(kind); ++s) {
        const auto row = game::viewer::sixFaceRow(kind, s);
        bool all = row.has_value();
        for (std::size_t i = 0; all && i < faces.size(); ++i) all = faces[i] == kHidden || faces[i] == (*row)[i];
        if (all) return true;
    }
    return false;
}

// A level button's cube: the front, top and right faces of the small cube,
// then the arrows from the left, from behind (top right) and from below.
std::vector<Sample> levelCubeSamples() {
    return {{{66, 68}, slotColour(1)}, {{75, 40}, slotColour(2)}, {{93, 58}, slotColour(3)},
            {{16, 68}, boardColour},   {{119, 15}, boardColour},  {{66, 110}, boardColour}};
}

TEST(PiecePictures, EveryCubeLevelShowsOneStateOfItsOwnCube) {
    for (int level = 1; level <= game::kLevelCount; ++level) {
        const game::LevelRow& row = game::levelRow(level);
        if (!row.isCube()) continue;
        const std::vector<int> codes = codesAt(image("level/" + std::to_string(level)), levelCubeSamples());
        EXPECT_TRUE(someStateShows(row.piecekind, codes))
            << "level " << level << " shows front, top, right, left, back, bottom " << listed(codes);
    }
}

// One side of a square in a picture: its ground and which way its arrow points.
std::optional<game::faces::SquareFace> squareIn(const QImage& img, const QRectF& square) {
    using game::faces::SquareSide;
    auto at = [&](double x, double y) {
        return codeAt(img, square.topLeft() + QPointF(square.width() * x, square.height() * y), boardColour);
    };
    const int blue = 1;
    const int pink = 4;
    const int ground = at(0.12, 0.85);
    const int arrow = at(0.5, 0.5);
    if (!((ground == blue && arrow == pink) || (ground == pink && arrow == blue))) return std::nullopt;
    // Beside the shaft: the arrow's head above it or below it.
    const int upper = at(0.3, 0.42);
    const int lower = at(0.3, 0.58);
    const SquareSide side = ground == blue ? SquareSide::Blue : SquareSide::Pink;
    if (upper == arrow && lower == ground) return game::faces::SquareFace{side, game::faces::ArrowPoints::Up};
    if (upper == ground && lower == arrow) return game::faces::SquareFace{side, game::faces::ArrowPoints::Down};
    return std::nullopt;
}

TEST(PiecePictures, EverySquareLevelShowsBothSidesOfOneSquare) {
    using game::faces::squareFace;
    for (int level = 1; level <= game::kLevelCount; ++level) {
        if (game::levelRow(level).isCube()) continue;
        SCOPED_TRACE("level " + std::to_string(level));
        const QImage img = image("level/" + std::to_string(level));
        const auto left = squareIn(img, QRectF(14, 40, 46, 46));
        const auto right = squareIn(img, QRectF(70, 40, 46, 46));
        ASSERT_TRUE(left && right);
        bool flippedOver = false;
        for (int s = 1; s <= game::faces::kSquareStateCount; ++s)
            flippedOver |= squareFace(s) == left &&
                           squareFace(game::faces::squareTurn(game::Direction::Left, s)) == right;
        EXPECT_TRUE(flippedOver) << "the right square is the left one turned over";
    }
}

// The tour's still: the game screen at three quarters of its size. The
// places below are the middles of pictures on the game screen, in pixels.
constexpr double kStillScale = 0.75;

TEST(PiecePictures, TheTourStillShowsALevelFiveGameInTheBoardsOwnPictures) {
    const QImage still = image("tour/gamedemo");
    const PieceKind kind = game::levelRow(5).piecekind;

    // The 3 x 3 board: each cell's front, with the top face above the first
    // row and the right face beside the last column, is a real state.
    const Reference topColour = pictureColour("strip/top/", {52, 19});
    const Reference rightColour = pictureColour("strip/right/", {19, 52});
    auto seen = [&](QPointF at, const Reference& reference) { return codeAt(still, at * kStillScale, reference); };
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const int front = seen(QPointF(53 + 69 * (col + 1) + 35, 68 + 69 * (row + 1) + 35), boardColour);
            const int top = row == 0 ? seen(QPointF(55 + 69 * (col + 1) + 52, 118), topColour) : kHidden;
            const int right = col == 2 ? seen(QPointF(349, 32 + 69 * (row + 1) + 52), rightColour) : kHidden;
            EXPECT_TRUE(someStateShows(kind, {front, top, right}))
                << "cell at row " << row << ", column " << col << " shows " << listed({front, top, right});
        }
    }

    // The face display: the six faces of one state.
    const std::vector<int> shown = codesAt(still,
                                           {{{660, 234}, slotColour(1)},
                                            {{669, 206}, slotColour(2)},
                                            {{687, 224}, slotColour(3)},
                                            {{616, 234}, slotColour(4)},
                                            {{711, 184}, slotColour(5)},
                                            {{658, 270}, slotColour(6)}},
                                           kStillScale);
    EXPECT_TRUE(someStateShows(kind, shown)) << "the face display shows " << listed(shown);

    // The target: the front, top and right of one state.
    const std::vector<int> target = codesAt(
        still, {{{465, 468}, slotColour(1)}, {{474, 440}, slotColour(2)}, {{492, 457}, slotColour(3)}}, kStillScale);
    EXPECT_TRUE(someStateShows(kind, target)) << "the target shows " << listed(target);
}

}  // namespace
}  // namespace tumbrix::assets
