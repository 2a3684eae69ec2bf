// Square turns on the real game screen: the flip, the closing steps and a
// turn whose game has gone.
#include <algorithm>

#include "game/score_rules.h"
#include "turn_fixture.h"

namespace tumbrix::game {
namespace {

using platform::Place;

// Level 1 has only the two squares f33 and f43 in row 3, so the up turn of row 3 changes just
// those two cells.
TEST_F(TurnTest, ARowFlipTurnsTheSquaresAndShowsTheNewOnesAtFullSize) {
    Thegame& screen = play(1, 1);
    setCells({{"f33", 1}, {"f43", 2}});
    clickTurn("ub13");
    // A turn waits one 10 ms timer tick: after 9 ms f33 still holds 1, and the tenth millisecond
    // runs the tick.
    rt.advance(9);
    EXPECT_EQ(cell(3, 3), 1) << "no tick inside 10 ms";
    rt.advance(1);

    // Square states are drawn by element 20 plus the state, so state 4 shows element 24 and state
    // 3 shows element 23.
    EXPECT_EQ(cell(3, 3), 4);
    EXPECT_EQ(cell(4, 3), 3);
    // The new square in front at full size, the old one hidden at full size,
    // the rest of the board untouched.
    EXPECT_EQ(seenInCell(3, 3), &screen.f(3, 3)[24]);
    EXPECT_EQ(seenInCell(4, 3), &screen.f(4, 3)[23]);
    // Cell places follow the grid that seenInCell uses: for f33 the left edge is 795 + 1035·2 =
    // 2865 and the top is 1020 + 1035·2 = 3090, with a 1050 side.
    EXPECT_EQ(screen.f(3, 3)[24].place(), (Place{2865, 3090, 1050, 1050}));
    EXPECT_EQ(screen.f(4, 3)[23].place(), (Place{3900, 3090, 1050, 1050}));
    EXPECT_FALSE(screen.f(3, 3)[21].visible());
    EXPECT_EQ(screen.f(3, 3)[21].place(), (Place{2865, 3090, 1050, 1050}));
    EXPECT_FALSE(screen.f(4, 3)[22].visible());
    EXPECT_EQ(seenInCell(3, 4), &screen.f(3, 4)[21]);
    EXPECT_FALSE(screen.f(3, 3)[20].visible());
    // The turn's timer switches itself off after its single tick.
    EXPECT_FALSE(timerNamed("tl01u3").enabled());
}

// On level 3 the l turn of column 2 maps states 1, 2, 3, 4 to 3, 4, 1, 2, so a second turn brings
// each square back.
TEST_F(TurnTest, AColumnFlipKeepsTheArrowAndTurningTwiceRestoresTheLine) {
    Thegame& screen = play(3, 1);
    setCells({{"f21", 1}, {"f22", 2}, {"f23", 3}, {"f24", 4}});
    clickTurn("lb2");
    rt.advance(10);
    const int after[] = {3, 4, 1, 2};
    for (int y = 1; y <= 4; ++y) {
        EXPECT_EQ(cell(2, y), after[y - 1]);
        EXPECT_EQ(seenInCell(2, y), &screen.f(2, y)[20 + after[y - 1]]);
        // Column 2 lies at left edge 1830; each row moves the top down 1035, from 1020.
        EXPECT_EQ(screen.f(2, y)[20 + after[y - 1]].place(), (Place{1830, 1020 + 1035 * (y - 1), 1050, 1050}));
    }
    clickTurn("lb2");
    rt.advance(10);
    for (int y = 1; y <= 4; ++y) {
        EXPECT_EQ(cell(2, y), y);
        EXPECT_EQ(seenInCell(2, y), &screen.f(2, y)[20 + y]);
        // The pictures from the first turn must be hidden again, not just covered.
        EXPECT_FALSE(screen.f(2, y)[20 + after[y - 1]].visible());
    }
    // Both clicks count as moves.
    EXPECT_EQ(program.game.movecount, 2);
}

// While a turn's tick is pending, every turn button is disabled; the tick then hands back that
// turn's list of buttons.
TEST_F(TurnTest, AColumnTurnHandsBackAllTwentyButtonsAndARowTurnItsEight) {
    Thegame& screen = play(2, 2);
    clickTurn("lb3");
    EXPECT_TRUE(enabledButtons().empty());
    rt.advance(10);
    EXPECT_EQ(enabledButtons().size(), 20u);

    // The row turn's list leaves ub44 alone, so it stays off and only 19 names come back.
    screen.turnButton("ub44").setEnabled(false);  // a cube button a row button leaves alone
    clickTurn("ub12");
    rt.advance(10);
    EXPECT_EQ(enabledButtons(), (std::vector<std::string>{"lb1", "lb2", "lb3", "lb4", "rb1", "rb2", "rb3", "rb4",
                                                          "ub11", "ub12", "ub13", "ub14", "ub41", "ub42", "ub43",
                                                          "db41", "db42", "db43", "db44"}));
}

// Clearing the cell states and the target between the click and the tick makes the tick do
// nothing: no state, picture, count or win changes.
TEST_F(TurnTest, ATurnWhoseGameWasClearedDoesNothing) {
    Thegame& screen = play(1, 2);
    clickTurn("lb3");
    // What leaving the game leaves behind, with the turn still due.
    std::ranges::fill(program.game.cellstates, 0);
    program.game.targetstate = 0;
    rt.advance(10);
    EXPECT_EQ(cell(3, 3), 0);
    EXPECT_EQ(seenInCell(3, 3), &screen.f(3, 3)[22]);
    EXPECT_EQ(program.game.movecount, 0);
    EXPECT_FALSE(screen.shufnot().visible());
    EXPECT_TRUE(enabledTimers().empty());
}

// Pressing slctlev 5 ms into the turn drops the pending tick, so no move is counted even after a
// full second.
TEST_F(TurnTest, LeavingRightAfterAClickDropsTheTurn) {
    Thegame& screen = play(1, 2);
    clickTurn("lb3");
    rt.advance(5);
    testkit::click(screen.slctlev());
    rt.advance(1000);
    EXPECT_EQ(program.game.movecount, 0);
    EXPECT_EQ(cell(3, 3), 0);
}

}  // namespace
}  // namespace tumbrix::game
