// Scoring square moves and winning a square game, on the real screen.
#include "game/score_rules.h"
#include "scores/congrat.h"
#include "scores/score_screens.h"
#include "turn_fixture.h"

namespace tumbrix::game {
namespace {

using platform::Rgb;

// Level 1 with the target 1 and f33, f34 one l turn of column 3 away.
class SquareGame : public TurnTest {
protected:
    Thegame& oneTurnFromWinning() {
        Thegame& screen = play(1, 1);
        setCells({{"f33", 3}, {"f34", 3}});
        return screen;
    }
};

TEST_F(TurnTest, EachSquareMoveIsCountedAndScored) {
    Thegame& screen = play(1, 2);
    setCells({{"f33", 1}});  // off the target, out of the turned line: no win
    struct After {
        int turns;
        const char* mov;
        const char* movs;
        Rgb colour;
        const char* levls;
        Rgb levelColour;
    };
    // The time score is the level's maximum, 200, before the clock's first tick.
    const After rows[] = {{1, "1", "300", kGreen, "500", kGreen},
                          {3, "3", "200", kYellow, "400", kYellow},
                          {5, "5", "0", kRed, "200", kYellow}};
    int made = 0;
    for (const After& a : rows) {
        while (made < a.turns) {
            clickTurn("lb4");
            rt.advance(10);
            ++made;
        }
        SCOPED_TRACE(a.mov);
        EXPECT_EQ(screen.mov().caption(), a.mov);
        EXPECT_EQ(screen.movs().caption(), a.movs);
        EXPECT_EQ(screen.mov().foreColor(), a.colour);
        EXPECT_EQ(screen.movs().foreColor(), a.colour);
        EXPECT_EQ(screen.levls().caption(), a.levls);
        EXPECT_EQ(screen.levls().foreColor(), a.levelColour);
    }
}

TEST_F(SquareGame, TheWinningTurnEndsTheGame) {
    Thegame& screen = oneTurnFromWinning();
    program.state.scoretobeat = 500;
    screen.tcwnter().setEnabled(true);
    screen.scoro().setEnabled(false);
    rt.advance(967 * 5 - 20);  // five clock ticks: 0:00:05, time score 150
    ASSERT_EQ(screen.tim().caption(), "0:00:04");
    clickTurn("lb3");
    rt.advance(10);

    EXPECT_TRUE(screen.shufnot().visible());
    EXPECT_EQ(screen.shufnot().caption(), "Well done");
    EXPECT_EQ(screen.shufnot().foreColor(), (Rgb{255, 196, 196}));
    EXPECT_TRUE(screen.scoro().enabled());
    for (const char* name : {"ub14", "ub13", "lb4", "lb3"}) EXPECT_FALSE(screen.turnButton(name).visible()) << name;
    EXPECT_EQ(screen.yours().caption(), "500") << "no record: the level score";
    EXPECT_FALSE(screen.tcwnter().enabled());
    EXPECT_EQ(program.game.clockseconds, 0);
    // The closing steps ran all the same.
    EXPECT_TRUE(enabledTimers().empty());
    EXPECT_EQ(enabledButtons().size(), 20u);
    EXPECT_EQ(dialogs, 0) << "500 does not beat 500";
    EXPECT_TRUE(screen.screen().enabled());

    rt.advance(967 * 3);
    EXPECT_EQ(screen.tim().caption(), "0:00:04") << "the clock has stopped";
    // Hidden buttons take neither clicks nor keys: the keyboard went on from
    // the one clicked to a button the player sees.
    testkit::click(screen.turnButton("lb3"));
    ASSERT_NE(screen.screen().focusControl(), nullptr);
    EXPECT_TRUE(screen.screen().focusControl()->showing()) << screen.screen().focusControl()->name();
    testkit::pressKey(screen.screen(), Qt::Key_Space);
    rt.advance(300);
    EXPECT_TRUE(enabledTimers().empty());
    EXPECT_EQ(program.game.movecount, 1);
}

TEST_F(TurnTest, WinningLevelThreeHidesAllEightSquareButtons) {
    Thegame& screen = play(3, 4);
    setCells({{"f21", 2}, {"f22", 2}, {"f23", 2}, {"f24", 2}});
    clickTurn("lb2");
    rt.advance(10);
    EXPECT_EQ(screen.shufnot().caption(), "Well done");
    for (const TurnButtonInfo& b : turnButtonTable()) EXPECT_FALSE(screen.turnButton(b.name).visible()) << b.name;
}

}  // namespace
}  // namespace tumbrix::game

namespace tumbrix::game {
namespace {

TEST_F(SquareGame, TheRealNewScoreDialogHoldsTheGameScreenUntilItCloses) {
    scores::ScoreScreens screens(program);
    Thegame& screen = oneTurnFromWinning();
    program.state.scoretobeat = 100;
    program.state.nameselected = 1;  // the dialog stores the game and offers Close
    program.state.playername = "Ann";
    clickTurn("lb3");
    rt.advance(10);
    scores::Congrat* dialog = screens.congrat.find();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->screen().visible());
    EXPECT_FALSE(screen.screen().enabled());
    EXPECT_TRUE(enabledTimers().empty()) << "the turn ended behind the dialog";
    testkit::click(*dialog->closcongrat);
    EXPECT_TRUE(screen.screen().enabled());
}

}  // namespace
}  // namespace tumbrix::game
