/*
 * Checks the level table row by row against the rules that tie its columns together. The board
 * size fixes the first line, shadow and corner piece, and the piece kind fixes the state and
 * colour counts. The turn set must cover every line in the level's directions, the buttons must
 * follow from the turns, and the score curves must add up. The first test compares lists only
 * after sorting them, so the second test pins the exact order of the level 1 and level 8 pools and
 * the level 8 buttons. names() and sorted() turn Turn lists into strings that can be compared.
 */
#include "game/level_table.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tumbrix::game {
namespace {

// Keeps the turns in their own order, so callers can compare the result against literal lists such
// as "u4" or "l3".
std::vector<std::string> names(const std::vector<Turn>& turns) {
    std::vector<std::string> out;
    for (const Turn& t : turns) out.push_back(turnName(t));
    return out;
}

// Takes the vector by value and sorts the copy, so order-free comparisons leave the row's own
// vectors untouched.
std::vector<std::string> sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// Every row against the rules its columns follow: the board size gives the
// first line, shadow and corner piece; the piece kind its states and
// colours; the board its turns and buttons; the curves add up.
TEST(LevelTable, EveryRowHoldsTogether) {
    struct BySize {
        Shadow shadow;
        int cornerpiece;
    };
    // Indexed directly by board size, so entries 0 and 1 are empty fillers; for example, size 3
    // gives Medium and corner piece 2.
    const BySize bySize[] = {{}, {}, {Shadow::Small, 3}, {Shadow::Medium, 2}, {Shadow::Big, 1}};
    // States and colours of each piece kind.
    const std::map<PieceKind, std::pair<int, std::size_t>> kinds{
        {PieceKind::TwoSidedSquare, {4, 0}},  {PieceKind::OppositePairCube, {6, 3}},
        {PieceKind::MixedPairCube, {12, 3}},  {PieceKind::SixColourCube, {24, 6}},
        {PieceKind::AdjacentPairCube, {24, 3}},
    };

    for (int level = 1; level <= kLevelCount; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const LevelRow& row = levelRow(level);
        EXPECT_EQ(row.level, level);
        // These are ASSERTs so that a size outside 2..4 stops this level before bySize is indexed
        // out of range.
        ASSERT_GE(row.boardsize, 2);
        ASSERT_LE(row.boardsize, 4);
        EXPECT_EQ(row.firstline, 5 - row.boardsize);
        EXPECT_EQ(row.shadow, bySize[row.boardsize].shadow);
        // Squares carry corner piece 0 whatever their size.
        EXPECT_EQ(row.cornerpiece, row.isCube() ? bySize[row.boardsize].cornerpiece : 0);
        EXPECT_EQ(row.isCube(), level >= 4);
        EXPECT_EQ(row.colourset.empty(), !row.isCube());
        // kinds.at throws on a piece kind that the map lacks, which fails the test instead of
        // reading a default.
        EXPECT_EQ(row.statecount, kinds.at(row.piecekind).first);
        EXPECT_EQ(row.colourset.size(), kinds.at(row.piecekind).second);
        EXPECT_TRUE(std::is_sorted(row.colourset.begin(), row.colourset.end()));

        // Every line of the board, in each direction the level offers.
        const std::string directions = level <= 6 ? "lu" : "lrud";
        std::vector<std::string> expected;
        for (char dir : directions)
            for (int line = row.firstline; line <= 4; ++line) expected.push_back(dir + std::to_string(line));
        const std::vector<std::string> turnset = names(row.turnset);
        EXPECT_EQ(sorted(turnset), sorted(expected));
        // Only the contents are compared here; PickAndRevealOrders pins the pool's order.
        EXPECT_EQ(sorted(names(row.shufflepool)), sorted(turnset));

        // lN -> lbN, rN -> rbN, dN -> db4N, uN -> ub1N on squares and ub4N on cubes.
        std::vector<std::string> buttons;
        for (const Turn& t : row.turnset) {
            const std::string n = std::to_string(t.line);
            switch (t.direction) {
                case Direction::Left: buttons.push_back("lb" + n); break;
                case Direction::Right: buttons.push_back("rb" + n); break;
                case Direction::Up: buttons.push_back((level <= 3 ? "ub1" : "ub4") + n); break;
                case Direction::Down: buttons.push_back("db4" + n); break;
            }
        }
        EXPECT_EQ(sorted(row.turnbuttons), sorted(buttons));

        // Slope is ASSERTed positive before the modulo so that it cannot divide by zero. With hold
        // 4, max 200 and slope 50, the cutoff is 4 + 200/50 - 1 = 7, the last count that still
        // scores.
        for (const ScoreCurve& c : {row.moves, row.time}) {
            ASSERT_GT(c.slope, 0);
            EXPECT_EQ(c.max % c.slope, 0);
            EXPECT_EQ(c.cutoff, c.hold + c.max / c.slope - 1);
        }
        // The level's maximum is the full moves score plus the full time score.
        EXPECT_EQ(row.levelmax, row.moves.max + row.time.max);
        EXPECT_GE(row.moves.hold, 2);
        EXPECT_GE(row.time.hold, 4);
    }
}

// The sorted comparisons above cannot see order, so these exact lists fix the order in which turns
// are picked and buttons are revealed.
TEST(LevelTable, PickAndRevealOrders) {
    const std::vector<std::string> level1Pool{"u4", "u3", "l4", "l3"};
    EXPECT_EQ(names(levelRow(1).shufflepool), level1Pool);

    const std::vector<std::string> level8Pool{"u2", "u3", "u4", "r2", "r3", "r4",
                                              "d2", "d3", "d4", "l2", "l3", "l4"};
    EXPECT_EQ(names(levelRow(8).shufflepool), level8Pool);

    // The buttons run up, down, right, left with each line descending, which is not the pool's
    // order.
    const std::vector<std::string> level8Buttons{"ub44", "ub43", "ub42", "db44", "db43", "db42",
                                                 "rb4",  "rb3",  "rb2",  "lb4",  "lb3",  "lb2"};
    EXPECT_EQ(levelRow(8).turnbuttons, level8Buttons);
}

}  // namespace
}  // namespace tumbrix::game
