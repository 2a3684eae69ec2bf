// The end of every counted turn, square or cube, on the real screen: the
// move counted, the win test, and what a win does with the new-score dialog
// and the player's stored record.
#include "game/score_rules.h"
#include "turn_fixture.h"

namespace tumbrix::game {
namespace {

using platform::Rgb;

constexpr Direction kL = Direction::Left;
constexpr Direction kR = Direction::Right;
constexpr Direction kU = Direction::Up;

// The square of level 1 one l turn of column 3 from its target, and short
// scrambles of every other board, undone within the level's moves hold.
const std::vector<Turn> kOneColumn{{kL, 3}};
const std::vector<Turn> kTwoLines{{kL, 3}, {kU, 3}};
const std::vector<Turn> kFourLines{{kL, 3}, {kU, 3}, {kL, 4}, {kU, 4}};

struct Scrambled {
    int level;
    int target;
    const std::vector<Turn>* scramble;
};

std::string levelText(int level) { return "level " + std::to_string(level); }

TEST_F(TurnTest, TheMoveCountStopsAt9999AndEveryTurnThereScoresNothing) {
    struct Case {
        int level;
        const char* button;
        int countBefore;
        int turns;
        int timescore;
    };
    const Case cases[] = {
        {2, "lb2", 9999, 1, 450},   // a square turn at the cap
        {13, "ub44", 9998, 2, 2800},  // up to the cap and one more
        {11, "ub44", 9998, 1, 2400},  // the 9999th move
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(levelText(c.level) + " from " + std::to_string(c.countBefore));
        Thegame& screen = play(c.level, 2);
        setCells({{"f" + std::to_string(row().firstline) + std::to_string(row().firstline), 1}});  // no win
        program.game.movecount = static_cast<std::int16_t>(c.countBefore);
        program.state.timescore = static_cast<std::int16_t>(c.timescore);
        for (int i = 0; i < c.turns; ++i) {
            clickTurn(c.button);
            rt.advance(260);
        }
        EXPECT_EQ(program.game.movecount, 9999);
        EXPECT_EQ(screen.mov().caption(), "9999");
        EXPECT_EQ(screen.movs().caption(), "0");
        EXPECT_EQ(screen.mov().foreColor(), kRed);
        EXPECT_EQ(screen.movs().foreColor(), kRed);
        EXPECT_EQ(screen.levls().caption(), std::to_string(c.timescore)) << "the turn is still scored";
    }
}

// The winning move comes within the level's moves hold and before the
// clock's first tick: the level score is the level's maximum.
TEST_F(TurnTest, TheNewScoreDialogOpensOnlyAboveTheScoreToBeat) {
    const Scrambled cases[] = {
        {1, 1, &kOneColumn}, {2, 1, &kTwoLines},  {3, 1, &kFourLines},  {4, 1, &kFourLines},  {5, 1, &kFourLines},
        {6, 1, &kFourLines}, {7, 1, &kFourLines}, {8, 1, &kFourLines},  {9, 1, &kFourLines},  {10, 1, &kFourLines},
        {11, 1, &kFourLines}, {12, 1, &kFourLines}, {13, 1, &kFourLines},
    };
    for (const Scrambled& c : cases) {
        std::vector<std::string> enabledAfterAPlainWin;
        for (int above : {0, 1}) {
            SCOPED_TRACE(levelText(c.level) + (above ? ", one above the score to beat" : ", at the score to beat"));
            dialogs = 0;
            Thegame& screen = oneTurnFromWinning(c.level, c.target, *c.scramble);
            program.state.scoretobeat = static_cast<std::int16_t>(row().levelmax - above);
            winningTurn();
            EXPECT_EQ(screen.levls().caption(), std::to_string(row().levelmax));
            EXPECT_EQ(screen.shufnot().caption(), "Well done");
            EXPECT_EQ(dialogs, above);
            EXPECT_EQ(screen.screen().enabled(), above == 0) << "the dialog holds the game screen";
            // The turn ends all the same, the dialog open or not.
            EXPECT_TRUE(enabledTimers().empty());
            for (const std::string& name : row().turnbuttons) EXPECT_TRUE(screen.turnButton(name).enabled()) << name;
            if (above == 0) {
                enabledAfterAPlainWin = enabledButtons();
            } else {
                EXPECT_EQ(enabledButtons(), enabledAfterAPlainWin);
            }
        }
    }
}

TEST_F(TurnTest, ADialogThatCouldNotOpenLeavesTheScreenUsableAndTheTurnFinished) {
    dialogOpens = false;
    const std::vector<Turn> rowAndColumn{{kU, 1}, {kL, 2}};
    const Scrambled cases[] = {{1, 1, &kOneColumn}, {9, 3, &rowAndColumn}, {13, 3, &rowAndColumn}};
    for (const Scrambled& c : cases) {
        SCOPED_TRACE(levelText(c.level));
        dialogs = 0;
        Thegame& screen = oneTurnFromWinning(c.level, c.target, *c.scramble);
        program.state.scoretobeat = 0;
        winningTurn();
        EXPECT_EQ(dialogs, 1);
        EXPECT_TRUE(screen.screen().enabled());
        EXPECT_EQ(screen.shufnot().caption(), "Well done");
        EXPECT_EQ(program.game.rollphase, 0);
        EXPECT_TRUE(enabledTimers().empty());
        EXPECT_EQ(enabledButtons().size(), 20u);
    }
}

// The player panel of a player with a stored record after a counted turn,
// square or cube: green at the level's maximum, pale lavender above the
// level's stored score, yellow at or below it. "Max. Score" shows the total
// this game would make of the stored one; "Your Score" is left for a win.
TEST_F(TurnTest, ThePlayerPanelFollowsTheLevelScoreOfEachTurn) {
    struct Case {
        int level;
        int record;  // the player's stored score for the level
        int total;   // and over all levels
        int levelScore;
        Rgb colour;
        const char* yourps;
    };
    const Case cases[] = {
        {1, 350, 2750, 500, kGreen, "2900"},         {1, 350, 2750, 400, kPaleLavender, "2800"},
        {1, 350, 2750, 350, kYellow, "2750"},        {2, 800, 12000, 1500, kGreen, "12700"},
        {2, 800, 12000, 1200, kPaleLavender, "12400"}, {2, 800, 12000, 801, kPaleLavender, "12001"},
        {2, 800, 12000, 800, kYellow, "12000"},      {2, 800, 12000, 0, kYellow, "12000"},
        {10, 600, 4000, 5000, kGreen, "8400"},       {10, 600, 4000, 601, kPaleLavender, "4001"},
        {10, 600, 4000, 600, kYellow, "4000"},       {11, 600, 4000, 6000, kGreen, "9400"},
        {11, 600, 4000, 601, kPaleLavender, "4001"}, {11, 600, 4000, 600, kYellow, "4000"},
        {12, 600, 4000, 6500, kGreen, "9900"},       {12, 600, 4000, 601, kPaleLavender, "4001"},
        {12, 600, 4000, 600, kYellow, "4000"},       {13, 600, 4000, 7000, kGreen, "10400"},
        {13, 600, 4000, 601, kPaleLavender, "4001"}, {13, 600, 4000, 600, kYellow, "4000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(levelText(c.level) + ", level score " + std::to_string(c.levelScore));
        Thegame& screen = play(c.level, 2);
        setCells({{"f" + std::to_string(row().firstline) + std::to_string(row().firstline), 1}});  // no win
        program.state.hasrecord = 1;
        program.state.levelrecord = static_cast<std::int16_t>(c.record);
        program.state.totalrecord = c.total;
        // The first move scores the moves maximum; the time score makes up the rest.
        program.state.timescore = static_cast<std::int16_t>(c.levelScore - row().moves.max);
        screen.yours().setCaption(std::to_string(c.total));
        screen.yourps().setCaption("as the Start left it");
        clickTurn("lb4");
        rt.advance(260);
        ASSERT_EQ(screen.levls().caption(), std::to_string(c.levelScore));
        EXPECT_EQ(screen.yours().foreColor(), c.colour);
        EXPECT_EQ(screen.yourps().foreColor(), c.colour);
        EXPECT_EQ(screen.yourps().caption(), c.yourps);
        EXPECT_EQ(screen.yours().caption(), std::to_string(c.total)) << "only a win writes Your Score";
    }
}

TEST_F(TurnTest, YourScoreAfterAWinCountsTheStoredRecord) {
    const std::vector<Turn> rowAndColumn{{kU, 3}, {kR, 4}};
    struct Case {
        Scrambled game;
        int levelrecord;  // 0: no record stored
        int totalrecord;
        int scoretobeat;
        int levelScore;   // the winning move scores the moves maximum
        const char* yours;
        int dialogs;
    };
    const Case cases[] = {
        {{1, 1, &kOneColumn}, 350, 2750, 350, 400, "2800", 1},
        {{1, 1, &kOneColumn}, 350, 2750, 350, 350, "2750", 0},
        {{1, 1, &kOneColumn}, 350, 2750, 350, 300, "2750", 0},
        {{7, 2, &rowAndColumn}, 300, 700, 300, 350, "750", 1},
        {{7, 2, &rowAndColumn}, 300, 700, 300, 100, "700", 0},
        {{12, 2, &rowAndColumn}, 300, 700, 300, 350, "750", 1},
        {{12, 2, &rowAndColumn}, 300, 700, 300, 300, "700", 0},
        {{12, 2, &rowAndColumn}, 300, 700, 300, 100, "700", 0},
        {{12, 2, &rowAndColumn}, 0, 0, 300, 350, "350", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(levelText(c.game.level) + (c.levelrecord ? " with a record, " : " without, ") +
                     std::to_string(c.levelScore));
        dialogs = 0;
        Thegame& screen = oneTurnFromWinning(c.game.level, c.game.target, *c.game.scramble);
        program.state.hasrecord = c.levelrecord ? 1 : 0;
        program.state.levelrecord = static_cast<std::int16_t>(c.levelrecord);
        program.state.totalrecord = c.totalrecord;
        program.state.scoretobeat = static_cast<std::int16_t>(c.scoretobeat);
        program.state.timescore = static_cast<std::int16_t>(c.levelScore - row().moves.max);
        winningTurn();
        EXPECT_EQ(screen.levls().caption(), std::to_string(c.levelScore));
        EXPECT_EQ(screen.yours().caption(), c.yours);
        EXPECT_EQ(dialogs, c.dialogs);
    }
}

TEST_F(TurnTest, OneCellOffTheTargetAnywhereOnTheBoardIsNoWin) {
    struct Case {
        const char* what;
        int level;
        const char* button;  // turns column `column` to the target 4
        int column;
        int before;
        const char* offCell;
        int off;
    };
    const Case cases[] = {
        {"level 3", 3, "lb2", 2, 2, "f11", 1},
        {"level 9", 9, "rb4", 4, 11, "f12", 3},
        {"level 12", 12, "rb4", 4, 16, "f12", 3},
        // Blue fronts all over the board, but f12 lies the other way up.
        {"level 13, one orientation off", 13, "rb4", 4, 16, "f12", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Thegame& screen = play(c.level, 4);
        screen.tcwnter().setEnabled(true);
        const std::string col = std::to_string(c.column);
        setCells({{"f" + col + "1", c.before}, {"f" + col + "2", c.before}, {"f" + col + "3", c.before},
                  {"f" + col + "4", c.before}, {c.offCell, c.off}});
        clickTurn(c.button);
        rt.advance(260);
        for (int y = 1; y <= 4; ++y) EXPECT_EQ(cell(c.column, y), 4);
        if (c.level == 13) {
            for (int x = 1; x <= 4; ++x)
                for (int y = 1; y <= 4; ++y) EXPECT_EQ(seenInCell(x, y), &screen.f(x, y)[11]) << "blue everywhere";
        }
        EXPECT_FALSE(screen.shufnot().visible());
        EXPECT_TRUE(screen.tcwnter().enabled());
        EXPECT_TRUE(screen.turnButton(c.button).visible());
        EXPECT_TRUE(screen.turnButton(c.button).enabled());
        EXPECT_EQ(enabledButtons().size(), 20u);
    }
}

}  // namespace
}  // namespace tumbrix::game
