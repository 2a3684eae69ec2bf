// What the player sees after a Start: the board's cells and strips and the
// target cube in the target's colours, read off the rendered screen.
#include "start_fixture.h"

namespace tumbrix::game::start {
namespace {

// Pixel in the middle of cell fXY, of the top strip above column x, and of
// the right strip beside row y, on a board whose top row is `first`.
QPoint cellMiddle(int x, int y) { return {53 + 69 * (x - 1) + 35, 68 + 69 * (y - 1) + 35}; }
QPoint topStripMiddle(int x, int first) { return {55 + 69 * (x - 1) + 53, (1020 + 1035 * (first - 1) - 570) / 15 + 19}; }
QPoint rightStripMiddle(int y) { return {330 + 19, 32 + 69 * (y - 1) + 53}; }

struct RenderCase {
    int level;
    double r;
    platform::Rgb front, top, right, stripTop, stripRight;
};

void PrintTo(const RenderCase& c, std::ostream* os) { *os << "level " << c.level; }

class SolvedBoardRender : public StartTest, public ::testing::WithParamInterface<RenderCase> {};

TEST_P(SolvedBoardRender, ShowsTheTargetsColoursOnBoardAndTarget) {
    const RenderCase& c = GetParam();
    Thegame& screen = startLevel(c.level, c.r);
    const LevelRow& row = levelRow(c.level);
    const QImage shot = testkit::grab(screen.screen());
    auto at = [&](QPoint p) { return testkit::pixel(shot, p.x(), p.y()); };

    for (const Cell cell : boardCells(row)) EXPECT_EQ(at(cellMiddle(cell.x, cell.y)), c.front) << cell.x << cell.y;
    for (int n : boardLines(row)) {
        EXPECT_EQ(at(topStripMiddle(n, row.firstline)), c.stripTop) << "top strip " << n;
        EXPECT_EQ(at(rightStripMiddle(n)), c.stripRight) << "right strip " << n;
    }
    EXPECT_EQ(at({447 + 18, 450 + 18}), c.front) << "target front";
    EXPECT_EQ(at({447 + 27, 431 + 9}), c.top) << "target top";
    EXPECT_EQ(at({483 + 9, 431 + 26}), c.right) << "target right";
}

const platform::Rgb kBlue{63, 167, 255};
const platform::Rgb kCream{255, 246, 209};
const platform::Rgb kStripCream{255, 244, 210};
const platform::Rgb kSmallRightCream{255, 244, 213};
const platform::Rgb kCyan{144, 250, 255};
const platform::Rgb kPink{255, 63, 167};
const platform::Rgb kGreenFace{68, 217, 144};

INSTANTIATE_TEST_SUITE_P(
    CubeLevels, SolvedBoardRender,
    ::testing::Values(
        // Level 6, state 3: pink front, blue top, cream right.
        RenderCase{6, 2.5 / 6, kPink, kBlue, kSmallRightCream, kBlue, kStripCream},
        // Level 11, state 24: green front, light cyan top, pink right.
        RenderCase{11, 23.5 / 24, kGreenFace, kCyan, kPink, kCyan, kPink},
        // Level 13, state 19: cream front, blue top and right.
        RenderCase{13, 18.5 / 24, kCream, kBlue, kBlue, kBlue, kBlue}));

TEST_F(StartTest, SquareBoardRendersTheTargetSquareInEveryCell) {
    Thegame& screen = startLevel(3, 0.3);  // state 2: blue, arrow down
    const QImage shot = testkit::grab(screen.screen());
    for (int x = 1; x <= 4; ++x)
        for (int y = 1; y <= 4; ++y) {
            const QPoint corner = cellMiddle(x, y) - QPoint(30, 30);
            EXPECT_EQ(testkit::pixel(shot, corner.x(), corner.y()), kBlue) << x << y;
        }
}

}  // namespace
}  // namespace tumbrix::game::start
