// The reveal: the clock, the turn buttons and the shuffled board drawn from
// the cell states.
#include <algorithm>
#include <sstream>

#include "game/turn_button_table.h"
#include "shuffle_fixture.h"

namespace tumbrix::game {
namespace {

class RevealTest : public ShuffleTest {
protected:
    // The highest stack order before the reveal's second step; any control above it was brought to
    // the front during the reveal.
    long long frontMark = 0;

    // The cell states as the shuffle leaves them; the shuffle's first tick
    // finds them mixed, its second ends it, and the reveal follows.
    void reveal(const std::vector<int>& states) {
        setStates(states);
        program.game.shuffledone = 1;
        // After 500 ms the shuffle has ended and showbuttons is enabled; the mark is taken then,
        // and the reveal runs in the next 600 ms.
        rt.advance(500);
        ASSERT_TRUE(game().showbuttons().enabled());
        frontMark = 0;
        for (const auto& c : game().screen().controls()) frontMark = std::max(frontMark, c->stackOrder());
        rt.advance(600);
    }

    // Every picture brought to the front since the reveal began, in order:
    // "u31:1 f33:14 ...".
    std::string broughtToFront() {
        std::vector<const platform::Control*> moved;
        for (const auto& c : game().screen().controls())
            if (c->stackOrder() > frontMark) moved.push_back(c.get());
        // Sorting by stack order gives the order in which the pictures were raised.
        std::sort(moved.begin(), moved.end(),
                  [](auto* a, auto* b) { return a->stackOrder() < b->stackOrder(); });
        std::ostringstream out;
        // tellp is nonzero after the first entry, so spaces go only between entries.
        for (const auto* c : moved) out << (out.tellp() ? " " : "") << c->name() << ":" << c->index();
        return out.str();
    }

    std::vector<std::string> visibleTurnButtons() {
        std::vector<std::string> names;
        // Walks turnButtonTable, so the names come out in that table's order.
        for (const TurnButtonInfo& b : turnButtonTable())
            if (game().turnButton(b.name).visible()) names.push_back(b.name);
        return names;
    }

    // The elements of fXY that are enabled.
    std::vector<int> enabledElements(int x, int y) {
        std::vector<int> out;
        for (const auto& [element, picture] : game().f(x, y).elements())
            if (picture->enabled()) out.push_back(element);
        return out;
    }
};

struct SquareCase {
    int level;
    int target;
    std::vector<int> states;
    bool soundOn;
};

class SquareReveal : public RevealTest, public ::testing::WithParamInterface<SquareCase> {};

TEST_P(SquareReveal, OpensPlayAndShowsEachCellsOwnSquare) {
    const SquareCase& c = GetParam();
    program.state.soundoff = c.soundOn ? 0 : 1;
    Thegame& screen = handOver(c.level, c.target);
    const LevelRow& row = levelRow(c.level);
    reveal(c.states);

    EXPECT_TRUE(screen.tcwnter().enabled());
    EXPECT_EQ(program.game.shuffleflag, 0);
    EXPECT_TRUE(screen.slctlev().enabled());
    EXPECT_FALSE(screen.scoro().enabled()) << "the score button waits for a win";
    EXPECT_FALSE(screen.strt().enabled());
    EXPECT_FALSE(screen.showbuttons().enabled());
    EXPECT_EQ(soundsPlayed(), c.soundOn ? std::vector<std::string>{"Thegame.bigdkhool Dhkool2.wav"}
                                        : std::vector<std::string>{});

    for (int x = 1; x <= 4; ++x) {
        for (int y = 1; y <= 4; ++y) {
            // Cells with x or y below the first line are off the board. Their -1 gives element 19,
            // which the 20..24 loop never reaches, so none of its elements may be visible.
            const bool onBoard = x >= row.firstline && y >= row.firstline;
            const int state = onBoard ? program.game.cell(c.level, x, y) : -1;
            for (int e = 20; e <= 24; ++e)
                EXPECT_EQ(screen.f(x, y)[e].visible(), e == 20 + state) << "f" << x << y << " element " << e;
            // Square levels enable no element of any cell.
            EXPECT_TRUE(enabledElements(x, y).empty()) << "f" << x << y;
        }
    }
    std::vector<std::string> shown = visibleTurnButtons();
    std::vector<std::string> expected = row.turnbuttons;
    std::sort(shown.begin(), shown.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(shown, expected);
    for (const std::string& name : shown) EXPECT_TRUE(screen.turnButton(name).enabled()) << name;

    // One reveal a game, however long the game lasts.
    rt.sound.played.clear();
    // A further hour of timers plays no sound, so the reveal does not repeat.
    rt.advance(60 * 60 * 1000);
    EXPECT_TRUE(rt.sound.played.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Levels, SquareReveal,
    ::testing::Values(SquareCase{1, 4, {4, 2, 3, 1}, true},
                      // Cells sharing a state, and cells still in the target state.
                      SquareCase{2, 4, {4, 1, 1, 2, 4, 3, 1, 4, 2}, false},
                      SquareCase{3, 1, {1, 2, 3, 4, 4, 3, 2, 1, 1, 1, 2, 2, 3, 3, 4, 4}, true}));

TEST_F(RevealTest, EveryLevelShowsExactlyItsTurnButtons) {
    const std::vector<std::string> squareTwo{"lb3", "lb4", "ub13", "ub14"};
    const std::vector<std::string> cubeTwoAllWays{"lb3", "lb4", "rb3", "rb4", "ub43", "ub44", "db43", "db44"};
    for (int level = 1; level <= kLevelCount; ++level) {
        handOver(level, 1);
        const LevelRow& row = levelRow(level);
        // All cells start in state 1, boardsize squared of them.
        std::vector<int> states(static_cast<std::size_t>(row.boardsize * row.boardsize), 1);
        reveal(states);
        std::vector<std::string> expected = row.turnbuttons;
        std::vector<std::string> shown = visibleTurnButtons();
        // The level's own buttons, in any order; some levels are also checked exactly below.
        EXPECT_TRUE(std::is_permutation(shown.begin(), shown.end(), expected.begin(), expected.end()))
            << "level " << level;
        if (level == 1) {
            EXPECT_EQ(shown, squareTwo);
        } else if (level == 10) {
            EXPECT_EQ(shown, cubeTwoAllWays);
        } else if (level == 13) {
            EXPECT_EQ(shown.size(), 16u);
        }
    }
}

struct CubeCase {
    const char* what;
    int level;
    std::vector<int> states;
    const char* order;  // every picture brought to the front, in order
};

void PrintTo(const CubeCase& c, std::ostream* os) { *os << "level " << c.level << ": " << c.what; }

class CubeReveal : public RevealTest, public ::testing::WithParamInterface<CubeCase> {};

TEST_P(CubeReveal, BringsTheStatesPicturesToTheFrontThenEnablesTheCubes) {
    const CubeCase& c = GetParam();
    Thegame& screen = handOver(c.level, 1);
    const LevelRow& row = levelRow(c.level);
    reveal(c.states);
    EXPECT_EQ(broughtToFront(), c.order);

    // The face viewer's pictures: the level's colours on every board cell
    // whose word is a state; nothing else.
    for (int x = 1; x <= 4; ++x) {
        for (int y = 1; y <= 4; ++y) {
            const bool onBoard = x >= row.firstline && y >= row.firstline;
            // Off-board cells get 0, which is outside 1..statecount, so no element is expected for
            // them.
            const int state = onBoard ? program.game.cell(c.level, x, y) : 0;
            std::vector<int> expected;
            if (state >= 1 && state <= row.statecount)
                for (int colour : row.colourset) expected.push_back(10 + colour);
            EXPECT_EQ(enabledElements(x, y), expected) << "f" << x << y;
        }
    }
    EXPECT_TRUE(screen.tcwnter().enabled());
    EXPECT_EQ(program.game.shuffleflag, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, CubeReveal,
    ::testing::Values(
        CubeCase{"pink, cream, blue, cream", 4, {3, 5, 1, 6},
                 "u31:1 u41:1 f33:14 f43:12 r54:4 f34:11 f44:12 r55:1 repar:3"},
        CubeCase{"f43 blue with pink strips", 7, {1, 2, 3, 4},
                 "u31:4 u41:4 f33:11 f43:11 r54:4 f34:11 f44:11 r55:2 repar:3"},
        CubeCase{"the 3x3 order", 5, {1, 2, 3, 4, 5, 6, 1, 2, 3},
                 "u21:4 u31:2 u41:1 f22:11 f32:11 f42:14 r53:2 f23:14 f33:12 f43:12 r54:1 "
                 "f24:11 f34:11 f44:14 r55:2 repar:2"},
        CubeCase{"six colours on 2x2", 10, {1, 5, 9, 13},
                 "u31:4 u41:1 f33:11 f43:16 r54:2 f34:13 f44:14 r55:2 repar:3"},
        CubeCase{"six colours on 3x3", 11, {24, 2, 3, 7, 11, 14, 18, 19, 20},
                 "u21:3 u31:2 u41:6 f22:15 f32:11 f42:11 r53:5 f23:16 f33:13 f43:14 r54:1 "
                 "f24:12 f34:12 f44:12 r55:4 repar:2"},
        CubeCase{"state 5 everywhere, f41 in state 3", 12, {5, 5, 5, 3, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5},
                 "u11:1 u21:1 u31:1 u41:6 f11:16 f21:16 f31:16 f41:11 r52:5 f12:16 f22:16 f32:16 f42:16 r53:2 "
                 "f13:16 f23:16 f33:16 f43:16 r54:2 f14:16 f24:16 f34:16 f44:16 r55:2 repar:1"},
        CubeCase{"state 5 everywhere, f41 in state 3", 13, {5, 5, 5, 3, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5},
                 "u11:1 u21:1 u31:1 u41:1 f11:11 f21:11 f31:11 f41:11 r52:4 f12:11 f22:11 f32:11 f42:11 r53:2 "
                 "f13:11 f23:11 f33:11 f43:11 r54:2 f14:11 f24:11 f34:11 f44:11 r55:2 repar:1"},
        CubeCase{"f41 in state 4", 13, {5, 5, 5, 4, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5},
                 "u11:1 u21:1 u31:1 u41:4 f11:11 f21:11 f31:11 f41:11 r52:4 f12:11 f22:11 f32:11 f42:11 r53:2 "
                 "f13:11 f23:11 f33:11 f43:11 r54:2 f14:11 f24:11 f34:11 f44:11 r55:2 repar:1"},
        // Words that are no state have no colours: those cells and their
        // strips are left as they stand.
        CubeCase{"a cell without a state", 10, {0, 5, 9, 25},
                 "u41:1 f43:16 r54:2 f34:13 repar:3"},
        CubeCase{"a state past the kind's table", 4, {7, 1, 1, 1},
                 "u41:4 f43:11 r54:2 f34:11 f44:11 r55:2 repar:3"}));

TEST_F(RevealTest, TheFaceDisplayAnswersThePointerOnlyAfterTheReveal) {
    Thegame& screen = handOver(7, 1);
    auto pointAtCell = [&](int x, int y) {
        testkit::moveTo(screen.screen(), 7800, 3000);  // off the board first
        // Moving off the board first makes each call a fresh move. The cell centre is 795 +
        // 1035*(x-1) + 525 by 1020 + 1035*(y-1) + 525, so f43 is at 4425 by 3615.
        testkit::moveTo(screen.screen(), 795 + 1035 * (x - 1) + 525, 1020 + 1035 * (y - 1) + 525);
    };
    auto facesShown = [&] {
        int shown = 0;
        for (const auto& [element, picture] : screen.illus().elements())
            shown += element > 110 && element < 170 && picture->visible();
        return shown;
    };
    pointAtCell(4, 3);
    // Before the reveal the pointer shows no faces.
    EXPECT_EQ(facesShown(), 0) << "the cubes take no pointer while the board is shuffled";

    reveal({1, 2, 3, 4});
    pointAtCell(4, 3);
    // After the reveal, pointing at f43 shows six faces.
    EXPECT_EQ(facesShown(), 6);
    EXPECT_TRUE(screen.illus()[111].visible()) << "f43 in state 2 shows a blue front";
}

}  // namespace
}  // namespace tumbrix::game
