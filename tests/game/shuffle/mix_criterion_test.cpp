// When a shuffled board counts as mixed, level by level.
#include "game/shuffle/mix_criterion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace tumbrix::game::shuffle {
namespace {

using Block = std::vector<std::int16_t>;

// A block holding each state as often as `counts` says, in state order.
Block withCounts(const std::vector<int>& counts) {
    // States are numbered from 1, so {3, 2} gives {1, 1, 1, 2, 2}.
    Block block;
    for (std::size_t s = 0; s < counts.size(); ++s)
        for (int i = 0; i < counts[s]; ++i) block.push_back(static_cast<std::int16_t>(s + 1));
    return block;
}

struct MixCase {
    const char* what;
    int level;
    Block block;
    // Shuffle tick count, cast to int16 before it is passed to mixHolds.
    int tick;
    int drawn;  // the value the test draws, where the level draws one
    bool holds;
};

void PrintTo(const MixCase& c, std::ostream* os) { *os << "level " << c.level << ": " << c.what; }

class MixCriterion : public ::testing::TestWithParam<MixCase> {};

TEST_P(MixCriterion, Decides) {
    const MixCase& c = GetParam();
    const LevelRow& row = levelRow(c.level);
    // The block must cover the whole board, boardsize squared cells, before mixHolds is asked.
    ASSERT_EQ(c.block.size(), static_cast<std::size_t>(row.boardsize * row.boardsize));
    EXPECT_EQ(mixHolds(row, c.block, static_cast<std::int16_t>(c.tick), c.drawn), c.holds);
}

// Sixteen states, two cells sharing state 1 and two sharing state 7, the
// other twelve all different.
const Block kPairsOfOneAndSeven{1, 1, 7, 7, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14};

// Each level has a minimum tick: level 1 holds at 6 but not 5, and level 13 at 56 but not 55. The
// last case passes 32767, the int16 maximum.
INSTANTIATE_TEST_SUITE_P(
    Levels, MixCriterion,
    ::testing::Values(
        MixCase{"four different states", 1, {1, 2, 3, 4}, 6, 0, true},
        MixCase{"four different states before the minimum", 1, {1, 2, 3, 4}, 5, 0, false},
        MixCase{"two cells share a state", 1, {1, 1, 3, 4}, 6, 0, false},
        MixCase{"a word that is no state counts for none", 1, {1, 2, 3, 0}, 6, 0, true},
        MixCase{"every state held", 2, withCounts({3, 2, 2, 2}), 10, 0, true},
        MixCase{"one state missing, though no count reaches the bound", 2, withCounts({3, 3, 3, 0}), 10, 0, false},
        MixCase{"four of each", 3, withCounts({4, 4, 4, 4}), 14, 0, true},
        MixCase{"four of each before the minimum", 3, withCounts({4, 4, 4, 4}), 13, 0, false},
        MixCase{"five of one", 3, withCounts({5, 4, 4, 3}), 14, 0, false},
        MixCase{"four different of six", 4, {6, 2, 5, 1}, 12, 0, true},
        MixCase{"two of a state", 5, withCounts({2, 2, 2, 1, 1, 1}), 20, 0, true},
        MixCase{"three of a state", 5, withCounts({3, 2, 1, 1, 1, 1}), 20, 0, false},
        MixCase{"at most three of each", 6, withCounts({3, 3, 3, 3, 2, 2}), 28, 0, true},
        MixCase{"four of one", 6, withCounts({4, 3, 3, 2, 2, 2}), 28, 0, false},
        MixCase{"four different of twelve", 7, {12, 1, 7, 4}, 20, 0, true},
        MixCase{"four different of twelve before the minimum", 7, {12, 1, 7, 4}, 19, 0, false},
        MixCase{"a pair of twelve", 7, {12, 1, 12, 4}, 20, 0, false},
        MixCase{"a pair of the drawn state", 8, {5, 5, 1, 2, 3, 4, 6, 7, 8}, 28, 5, true},
        MixCase{"a pair of a state not drawn", 8, {5, 5, 1, 2, 3, 4, 6, 7, 8}, 28, 4, false},
        MixCase{"two pairs never", 8, {5, 5, 1, 1, 3, 4, 6, 7, 8}, 28, 5, false},
        MixCase{"three of the drawn state", 8, {5, 5, 5, 2, 3, 4, 6, 7, 8}, 28, 5, false},
        MixCase{"nine different states", 8, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 28, 12, true},
        MixCase{"pairs allowed, no triple", 9, withCounts({2, 2, 2, 2, 2, 2, 1, 1, 1, 1}), 36, 0, true},
        MixCase{"a triple", 9, withCounts({3, 2, 2, 2, 2, 1, 1, 1, 1, 1}), 36, 0, false},
        MixCase{"four different of 24", 10, {24, 5, 9, 13}, 28, 0, true},
        MixCase{"four different of 24 before the minimum", 10, {24, 5, 9, 13}, 27, 0, false},
        MixCase{"a pair of 24", 10, {24, 5, 24, 13}, 28, 0, false},
        MixCase{"nine different of 24", 11, {24, 2, 3, 7, 11, 14, 18, 19, 20}, 40, 0, true},
        MixCase{"a pair", 11, {24, 24, 3, 7, 11, 14, 18, 19, 20}, 40, 0, false},
        MixCase{"pairs of 1 and 7, row 1 drawn", 12, kPairsOfOneAndSeven, 56, 1, true},
        MixCase{"pairs of 1 and 7, row 3 drawn", 12, kPairsOfOneAndSeven, 56, 3, true},
        MixCase{"pairs of 1 and 7, row 2 drawn", 12, kPairsOfOneAndSeven, 56, 2, false},
        MixCase{"pairs of 1 and 7, row 24 drawn", 13, kPairsOfOneAndSeven, 56, 24, false},
        MixCase{"pairs of 1 and 7, row 3 drawn, before the minimum", 13, kPairsOfOneAndSeven, 55, 3, false},
        MixCase{"pairs of 1 and 7, row 1 drawn", 13, kPairsOfOneAndSeven, 56, 1, true},
        MixCase{"a saturated tick count still counts as past the minimum", 13, kPairsOfOneAndSeven, 32767, 1,
                true}));

TEST(MixCriterion, OnlyTheLevelsWithARaisedBoundDraw) {
    for (int level = 1; level <= kLevelCount; ++level) {
        // Only level 8 draws, from 12, and levels 12 and 13 draw from 24; every other level has
        // range 0.
        const int expected = level == 8 ? 12 : (level == 12 || level == 13) ? 24 : 0;
        EXPECT_EQ(mixDrawRange(levelRow(level)), expected) << "level " << level;
    }
}

// Each row begins with its own number and holds no duplicates. Every state from 1 to 24 is in
// exactly four rows, and each of the four places holds 1..24 exactly once across the rows.
TEST(ShuffleGroupTable, EveryStateInFourRowsAndEveryPlaceAPermutation) {
    std::map<int, int> rowsHolding;
    std::vector<std::vector<int>> places(4);
    for (int r = 1; r <= kGroupRows; ++r) {
        const GroupRow& row = shuffleGroupRow(r);
        EXPECT_EQ(row[0], r) << "row " << r << " begins with its own number";
        std::vector<int> sorted(row.begin(), row.end());
        std::sort(sorted.begin(), sorted.end());
        // After sorting, adjacent_find finds any repeated state in the row.
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "row " << r;
        for (std::size_t i = 0; i < 4; ++i) {
            ++rowsHolding[row[i]];
            places[i].push_back(row[i]);
        }
    }
    for (int s = 1; s <= 24; ++s) EXPECT_EQ(rowsHolding[s], 4) << "state " << s;
    for (std::vector<int>& place : places) {
        std::sort(place.begin(), place.end());
        // The place sorts to exactly 1..24, which also needs exactly 24 rows.
        for (int s = 1; s <= 24; ++s) EXPECT_EQ(place[static_cast<std::size_t>(s - 1)], s);
    }
    // Rows 1 and 3 both hold states 1 and 7; no other row holds both.
    for (int r = 1; r <= kGroupRows; ++r) {
        const GroupRow& row = shuffleGroupRow(r);
        // Counts are converted to bool, so a row must hold at least one 1 and one 7.
        const bool both = std::count(row.begin(), row.end(), 1) && std::count(row.begin(), row.end(), 7);
        // This is why the level 12 cases with kPairsOfOneAndSeven hold when row 1 or row 3 is
        // drawn, and fail when row 2 is drawn.
        EXPECT_EQ(both, r == 1 || r == 3) << "row " << r;
    }
}

TEST(ShuffleGroupTableDeathTest, ARowOutsideTheTableStopsTheProgram) {
    // A row outside 1..24 stops the program with a message that names the row.
    EXPECT_DEATH(shuffleGroupRow(0), "row 0");
    EXPECT_DEATH(shuffleGroupRow(25), "row 25");
}

}  // namespace
}  // namespace tumbrix::game::shuffle
