// Cube turns worked through by hand on levels 7 and 9.
#include "turn_fixture.h"

namespace tumbrix::game {
namespace {

using platform::Place;

TEST_F(TurnTest, ATurnThatKeepsTheFrontColourCutsThePictureThatWasShowing) {
    Thegame& screen = play(7, 2);
    setCells({{"f33", 1}, {"f34", 6}});
    clickTurn("lb3");
    rt.advance(10);
    // 1 becomes 9 (blue to cream), 6 becomes 8 (pink stays pink).
    EXPECT_EQ(cell(3, 3), 9);
    EXPECT_EQ(cell(3, 4), 8);
    // The column's cells start at x = 795 + 1035 × 2 = 2865, so 3565 = 2865 + 700 puts the
    // 350-twip band against the cell's right edge; f34's top, 4125, is 1020 + 1035 × 3.
    EXPECT_EQ(screen.f(3, 3)[12].place(), (Place{3565, 3090, 350, 1050}));
    EXPECT_EQ(screen.f(3, 4)[14].place(), (Place{3565, 4125, 350, 1050}));
    // 100 twips in from the cell's left lies outside the band, where f33's old front still shows.
    EXPECT_EQ(seenAt(2865 + 100, 3090 + 525), &screen.f(3, 3)[11]) << "the old face beside the band";
    // In f34 the pink picture itself is cut, so its left 700 twips show the
    // picture beneath it in the stack: blue, in front before pink came.
    EXPECT_EQ(seenAt(2865 + 100, 4125 + 525), &screen.f(3, 4)[11]);
    // 699 and 700 are the last twip before the band and its first, so the band starts at exactly
    // 700 twips in.
    EXPECT_EQ(seenAt(2865 + 699, 4125 + 525), &screen.f(3, 4)[11]);
    EXPECT_EQ(seenAt(2865 + 700, 4125 + 525), &screen.f(3, 4)[14]);
    // After the first tick the same timer waits 250 ms for the second, and a rollphase of 1 marks
    // the time between the two ticks.
    EXPECT_EQ(screen.turnTimer(7, {Direction::Left, 3}).interval(), 250);
    EXPECT_EQ(program.game.rollphase, 1);

    rt.advance(250);
    // At the second tick the band grows to the whole 1050 × 1050 cell, moved back to the cell's
    // left edge.
    EXPECT_EQ(seenInCell(3, 4), &screen.f(3, 4)[14]);
    EXPECT_EQ(screen.f(3, 4)[14].place(), (Place{2865, 4125, 1050, 1050}));
    EXPECT_EQ(program.game.rollphase, 0);
}

// Each Case entry is indexed by x - 1 along row 1: the state each cell ends in, the index in f(x,
// 1) of the picture seen in it, and the index in u(x) of the strip shown.
TEST_F(TurnTest, TheTopRowOfLevelNineRollsUpAndDown) {
    struct Case {
        const char* button;
        int states[4];
        int fronts[4];
        int strips[4];
    };
    const Case cases[] = {
        {"ub41", {12, 9, 11, 4}, {12, 12, 12, 11}, {1, 4, 2, 2}},
        {"db41", {8, 7, 5, 1}, {14, 14, 14, 11}, {1, 2, 4, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Each case starts a fresh game, so the down turn does not begin from the up turn's
        // result.
        Thegame& screen = play(9, 3);
        setCells({{"f11", 1}, {"f21", 5}, {"f31", 9}, {"f41", 12}});
        const std::string rightStrip = stripShown(screen.r(1));
        clickTurn(c.button);
        // 260 ms covers both ticks: the first 10 ms after the click, the second 250 ms after that.
        rt.advance(260);
        for (int x = 1; x <= 4; ++x) {
            EXPECT_EQ(cell(x, 1), c.states[x - 1]);
            EXPECT_EQ(seenInCell(x, 1), &screen.f(x, 1)[c.fronts[x - 1]]);
            EXPECT_EQ(stripShown(screen.u(x)), screen.u(x).name() + ":" + std::to_string(c.strips[x - 1]));
            // Corner piece 1 ends in front of every top strip the row turn brought up.
            EXPECT_TRUE(screen.repar()[1].inFrontOf(screen.u(x)[c.strips[x - 1]]));
        }
        EXPECT_EQ(stripShown(screen.r(1)), rightStrip) << "a row turn keeps every right face";
    }
}

TEST_F(TurnTest, OnLevelNineOnlyAnLTurnTakesAndGivesBackTheSquareButtons) {
    Thegame& screen = play(9, 3);
    clickTurn("lb2");
    rt.advance(10);
    for (const char* name : {"ub11", "ub12", "ub13", "ub14"}) EXPECT_FALSE(screen.turnButton(name).enabled()) << name;
    rt.advance(250);
    // After both ticks every enabled button is handed back, 20 of them on this level.
    EXPECT_EQ(enabledButtons().size(), 20u);

    // Disabling ub12 by hand shows the R turn leaves it as it was while ub11 stays enabled, so the
    // count drops by one, to 19.
    screen.turnButton("ub12").setEnabled(false);
    clickTurn("rb2");
    rt.advance(260);
    EXPECT_FALSE(screen.turnButton("ub12").enabled());
    EXPECT_TRUE(screen.turnButton("ub11").enabled());
    EXPECT_EQ(enabledButtons().size(), 19u);
}

}  // namespace
}  // namespace tumbrix::game
