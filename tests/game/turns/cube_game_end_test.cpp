// Scoring cube moves and winning cube games, on the real screen.
#include "game/score_rules.h"
#include "game/turns/turn_tables.h"
#include "turn_fixture.h"

namespace tumbrix::game {
namespace {

using platform::Rgb;

// A game scrambled by the shuffle's own ticks, then solved by the inverse
// turns in reverse order.
class CubeWin : public TurnTest {
protected:
    // The turn that undoes `turn`.
    static Turn inverse(Turn turn, PieceKind kind) {
        if (kind == PieceKind::OppositePairCube) return turn;  // each table undoes itself
        switch (turn.direction) {
        case Direction::Left: return {Direction::Right, turn.line};
        case Direction::Right: return {Direction::Left, turn.line};
        case Direction::Up: return {Direction::Down, turn.line};
        case Direction::Down: break;
        }
        return {Direction::Up, turn.line};
    }

    static std::string buttonOf(Turn turn) {
        for (const TurnButtonInfo& b : turnButtonTable())
            if (b.turn == turn && b.family != ButtonFamily::SquareU) return b.name;
        return "";
    }

    // Plays every turn of `scramble` in the shuffle, then undoes them all by
    // clicking, one turn short of the end.
    Thegame& oneTurnFromWinning(int level, int target, const std::vector<Turn>& scramble) {
        Thegame& g = play(level, target);
        program.game.shuffleflag = 1;
        for (const Turn& t : scramble) {
            g.turnTimer(level, t).setEnabled(true);
            rt.advance(10);
        }
        program.game.shuffleflag = 0;
        drawBoard();
        for (std::size_t i = scramble.size(); i-- > 1;) {
            clickTurn(buttonOf(inverse(scramble[i], row().piecekind)));
            rt.advance(260);
        }
        EXPECT_FALSE(g.shufnot->visible());
        lastTurn = buttonOf(inverse(scramble[0], row().piecekind));
        return g;
    }

    void winningTurn() {
        clickTurn(lastTurn);
        rt.advance(260);
    }

    std::string lastTurn;
};

struct WinCase {
    int level;
    int target;
    std::vector<Turn> scramble;
};

void PrintTo(const WinCase& c, std::ostream* os) { *os << "level " << c.level; }

class CubeWins : public CubeWin, public ::testing::WithParamInterface<WinCase> {};

TEST_P(CubeWins, TheLastTurnEndsTheGame) {
    const WinCase& c = GetParam();
    Thegame& g = oneTurnFromWinning(c.level, c.target, c.scramble);
    program.state.scoretobeat = static_cast<std::int16_t>(row().levelmax);
    g.tcwnter->setEnabled(true);
    g.scoro->setEnabled(false);
    winningTurn();

    EXPECT_TRUE(g.shufnot->visible());
    EXPECT_EQ(g.shufnot->caption(), "Well done");
    EXPECT_EQ(g.shufnot->foreColor(), (Rgb{255, 196, 196}));
    EXPECT_TRUE(g.scoro->enabled());
    // The face viewer is off: no cube picture of the board takes the pointer.
    for (int x = row().firstline; x <= 4; ++x)
        for (int y = row().firstline; y <= 4; ++y)
            for (int colour : row().colourset) EXPECT_FALSE(g.f(x, y)[10 + colour].enabled());
    for (const TurnButtonInfo& b : turnButtonTable()) EXPECT_FALSE(g.turnButton(b.name).visible()) << b.name;
    EXPECT_EQ(g.yours->caption(), g.levls->caption()) << "no record: the level score";
    EXPECT_FALSE(g.tcwnter->enabled());
    EXPECT_EQ(program.game.clockseconds, 0);
    EXPECT_EQ(dialogs, 0);
    EXPECT_TRUE(g.screen().enabled());
    EXPECT_EQ(program.game.rollphase, 0);
    EXPECT_TRUE(enabledTimers().empty());
    for (const std::string& name : row().turnbuttons) EXPECT_TRUE(g.turnButton(name).enabled()) << name;

    // Hidden buttons take neither clicks nor keys.
    testkit::click(g.turnButton(row().turnbuttons[0]));
    testkit::pressKey(g.screen(), Qt::Key_Space);
    rt.advance(300);
    EXPECT_TRUE(enabledTimers().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Levels, CubeWins,
    ::testing::Values(
        WinCase{4, 5, {{Direction::Left, 3}, {Direction::Up, 4}, {Direction::Left, 4}, {Direction::Up, 3}}},
        WinCase{5, 2, {{Direction::Up, 2}, {Direction::Left, 3}, {Direction::Up, 4}, {Direction::Left, 2}}},
        WinCase{6, 6, {{Direction::Left, 1}, {Direction::Up, 1}, {Direction::Left, 4}, {Direction::Up, 3}}},
        WinCase{7, 9, {{Direction::Down, 3}, {Direction::Right, 4}, {Direction::Up, 4}, {Direction::Left, 3}}},
        WinCase{8, 4, {{Direction::Right, 2}, {Direction::Down, 2}, {Direction::Left, 4}, {Direction::Up, 3}}},
        WinCase{9, 12, {{Direction::Down, 1}, {Direction::Right, 1}, {Direction::Up, 4}, {Direction::Left, 4}}}),
    [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_F(CubeWin, TheDialogOpensOnlyAboveTheScoreToBeat) {
    // The winning move is the fourth: 1500 moves score, 1000 time score.
    for (int above : {0, 1}) {
        dialogs = 0;
        Thegame& g = oneTurnFromWinning(4, 1, {{Direction::Left, 3}, {Direction::Up, 3}, {Direction::Left, 4},
                                               {Direction::Up, 4}});
        program.state.scoretobeat = static_cast<std::int16_t>(2500 - above);
        winningTurn();
        SCOPED_TRACE(above);
        EXPECT_EQ(g.levls->caption(), "2500");
        EXPECT_EQ(dialogs, above);
        EXPECT_EQ(g.screen().enabled(), above == 0);
        EXPECT_TRUE(enabledTimers().empty()) << "the turn ends all the same";
    }
}

TEST_F(CubeWin, AFailedDialogStillEndsTheTurn) {
    Thegame& g = oneTurnFromWinning(9, 3, {{Direction::Up, 1}, {Direction::Left, 2}});
    dialogOpens = false;
    winningTurn();
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(g.screen().enabled());
    EXPECT_EQ(program.game.rollphase, 0);
    EXPECT_TRUE(enabledTimers().empty());
    EXPECT_TRUE(g.turnButton("lb1").enabled());
}

TEST_F(CubeWin, YourScoreCountsTheStoredRecord) {
    struct Case {
        int timescore;  // the winning second move scores 2100 on level 7
        const char* yours;
    };
    // record: 300 on the level, 700 in total
    const Case cases[] = {{-1750, "750"}, {-1900, "700"}};
    for (const Case& c : cases) {
        Thegame& g = oneTurnFromWinning(7, 2, {{Direction::Up, 3}, {Direction::Right, 4}});
        program.state.hasrecord = 1;
        program.state.levelrecord = 300;
        program.state.scoretobeat = 300;
        program.state.totalrecord = 700;
        program.state.timescore = static_cast<std::int16_t>(c.timescore);
        winningTurn();
        SCOPED_TRACE(c.yours);
        EXPECT_EQ(g.levls->caption(), std::to_string(c.timescore + 2100));
        EXPECT_EQ(g.yours->caption(), c.yours);
    }
}

TEST_F(TurnTest, OneCellOffTheTargetAnywhereOnTheBoardIsNoWin) {
    Thegame& g = play(9, 4);
    // r4 brings column 4 from 11 to the target; f12 stays off it.
    setCells({{"f41", 11}, {"f42", 11}, {"f43", 11}, {"f44", 11}, {"f12", 3}});
    clickTurn("rb4");
    rt.advance(260);
    for (int y = 1; y <= 4; ++y) EXPECT_EQ(cell(4, y), 4);
    EXPECT_FALSE(g.shufnot->visible());
    EXPECT_TRUE(g.turnButton("rb4").visible());
    EXPECT_TRUE(g.turnButton("rb4").enabled());
}

TEST_F(TurnTest, LevelNineMovesScoreAtTheCurvesEdges) {
    Thegame& g = play(9, 2);
    setCells({{"f11", 1}});
    struct Case {
        int move;
        const char* movs;
        Rgb colour;
    };
    const Case cases[] = {{44, "3000", kGreen}, {45, "2985", kYellow}, {243, "15", kYellow}, {244, "0", kRed}};
    for (const Case& c : cases) {
        program.game.movecount = static_cast<std::int16_t>(c.move - 1);
        clickTurn("db44");
        rt.advance(260);
        SCOPED_TRACE(c.move);
        EXPECT_EQ(g.mov->caption(), std::to_string(c.move));
        EXPECT_EQ(g.movs->caption(), c.movs);
        EXPECT_EQ(g.movs->foreColor(), c.colour);
        EXPECT_EQ(g.levls->caption(), std::to_string(2000 + std::stoi(c.movs)));
    }
}

}  // namespace
}  // namespace tumbrix::game
