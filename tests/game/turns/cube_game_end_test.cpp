// Scoring cube moves and winning cube games, on the real screen.
#include <algorithm>

#include "game/score_rules.h"
#include "game/turns/game_end.h"
#include "game/turns/turn_tables.h"
#include "turn_fixture.h"

namespace tumbrix::game {
namespace {

using platform::Rgb;

// One parameter set: the level, the target state the game is played to, and the turns passed to
// oneTurnFromWinning.
struct WinCase {
    int level;
    int target;
    std::vector<Turn> scramble;
};

void PrintTo(const WinCase& c, std::ostream* os) { *os << "level " << c.level; }

class CubeWins : public TurnTest, public ::testing::WithParamInterface<WinCase> {};

TEST_P(CubeWins, TheLastTurnEndsTheGame) {
    const WinCase& c = GetParam();
    Thegame& screen = oneTurnFromWinning(c.level, c.target, c.scramble);
    // A score to beat at the level's maximum cannot be beaten, so the won game sets no record and
    // yours shows the level score.
    program.state.scoretobeat = static_cast<std::int16_t>(row().levelmax);
    // The clock is set running and scoro is disabled, so the checks after the winning turn show
    // that the win stopped the one and enabled the other.
    screen.tcwnter().setEnabled(true);
    screen.scoro().setEnabled(false);
    winningTurn();

    EXPECT_TRUE(screen.shufnot().visible());
    EXPECT_EQ(screen.shufnot().caption(), "Well done");
    EXPECT_EQ(screen.shufnot().foreColor(), (Rgb{255, 196, 196}));
    EXPECT_TRUE(screen.scoro().enabled());
    // The face viewer is off: no cube picture of the board takes the pointer.
    for (int x = row().firstline; x <= 4; ++x)
        for (int y = row().firstline; y <= 4; ++y)
            for (int colour : row().colourset) EXPECT_FALSE(screen.f(x, y)[10 + colour].enabled());
    for (const TurnButtonInfo& b : turnButtonTable()) EXPECT_FALSE(screen.turnButton(b.name).visible()) << b.name;
    EXPECT_EQ(screen.yours().caption(), screen.levls().caption()) << "no record: the level score";
    EXPECT_FALSE(screen.tcwnter().enabled());
    // The clock counter is reset to 0 with the clock stopped.
    EXPECT_EQ(program.game.clockseconds, 0);
    EXPECT_EQ(dialogs, 0);
    EXPECT_TRUE(screen.screen().enabled());
    EXPECT_EQ(program.game.rollphase, 0);
    EXPECT_TRUE(enabledTimers().empty());
    // The level's buttons are left enabled though hidden, which is why the click and key below
    // must show they have no effect.
    for (const std::string& name : row().turnbuttons) EXPECT_TRUE(screen.turnButton(name).enabled()) << name;

    // Hidden buttons take neither clicks nor keys: the keyboard went on from
    // the one clicked to a button the player sees.
    testkit::click(screen.turnButton(row().turnbuttons[0]));
    // An assert rather than an expect, so the next line does not dereference a null focus control.
    ASSERT_NE(screen.screen().focusControl(), nullptr);
    EXPECT_TRUE(screen.screen().focusControl()->showing()) << screen.screen().focusControl()->name();
    testkit::pressKey(screen.screen(), Qt::Key_Space);
    // 300 ms is past the 260 ms a turn would need for both ticks, so any turn started would have
    // shown an enabled timer.
    rt.advance(300);
    EXPECT_TRUE(enabledTimers().empty());
}

// Levels 4 to 13, each with a scramble of four turns; test names are "Level" followed by the
// number.
INSTANTIATE_TEST_SUITE_P(
    Levels, CubeWins,
    ::testing::Values(
        WinCase{4, 5, {{Direction::Left, 3}, {Direction::Up, 4}, {Direction::Left, 4}, {Direction::Up, 3}}},
        WinCase{5, 2, {{Direction::Up, 2}, {Direction::Left, 3}, {Direction::Up, 4}, {Direction::Left, 2}}},
        WinCase{6, 6, {{Direction::Left, 1}, {Direction::Up, 1}, {Direction::Left, 4}, {Direction::Up, 3}}},
        WinCase{7, 9, {{Direction::Down, 3}, {Direction::Right, 4}, {Direction::Up, 4}, {Direction::Left, 3}}},
        WinCase{8, 4, {{Direction::Right, 2}, {Direction::Down, 2}, {Direction::Left, 4}, {Direction::Up, 3}}},
        WinCase{9, 12, {{Direction::Down, 1}, {Direction::Right, 1}, {Direction::Up, 4}, {Direction::Left, 4}}},
        WinCase{10, 7, {{Direction::Up, 3}, {Direction::Right, 4}, {Direction::Down, 4}, {Direction::Left, 3}}},
        WinCase{11, 18, {{Direction::Left, 2}, {Direction::Down, 2}, {Direction::Right, 4}, {Direction::Up, 3}}},
        WinCase{12, 24, {{Direction::Down, 1}, {Direction::Left, 1}, {Direction::Up, 3}, {Direction::Right, 4}}},
        WinCase{13, 11, {{Direction::Right, 4}, {Direction::Up, 1}, {Direction::Left, 2}, {Direction::Down, 4}}}),
    [](const auto& info) { return "Level" + std::to_string(info.param.level); });

// A won game hides the buttons the reveal showed, not always in its order.
TEST(WonGame, HidesEveryButtonTheLevelShows) {
    for (int level = 1; level <= kLevelCount; ++level) {
        std::vector<std::string> hidden = turns::wonGameHideOrder(level);
        std::vector<std::string> shown = levelRow(level).turnbuttons;
        // Both lists are sorted before comparing, so only the set of names is checked here; the
        // exact orders follow for levels 10 to 13.
        std::sort(hidden.begin(), hidden.end());
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(hidden, shown) << level;
    }
    using Names = std::vector<std::string>;
    // Up buttons come before down buttons, and within each family the numbers run from 4 downward;
    // level 10 hides lb before rb, level 11 rb before lb.
    EXPECT_EQ(turns::wonGameHideOrder(10), (Names{"ub44", "ub43", "db44", "db43", "lb4", "lb3", "rb4", "rb3"}));
    EXPECT_EQ(turns::wonGameHideOrder(11), (Names{"ub44", "ub43", "ub42", "db44", "db43", "db42",
                                                  "rb4", "rb3", "rb2", "lb4", "lb3", "lb2"}));
    for (int level : {12, 13})
        EXPECT_EQ(turns::wonGameHideOrder(level), (Names{"ub44", "ub43", "ub42", "ub41", "db44", "db43", "db42", "db41",
                                                         "lb4", "lb3", "lb2", "lb1", "rb4", "rb3", "rb2", "rb1"}));
}

// Each level keeps the full moves score up to a limit, then loses a fixed amount per move: on
// level 9, 15 per move, so move 243 scores 3000 − 15 × (243 − 44) = 15, and move 244 drops to 0 in
// red.
TEST_F(TurnTest, CubeLevelsScoreMovesAtTheCurvesEdges) {
    struct Case {
        int level;
        int move;
        const char* movs;
        Rgb colour;
    };
    const Case cases[] = {
        {9, 44, "3000", kGreen},  {9, 45, "2985", kYellow},  {9, 243, "15", kYellow},  {9, 244, "0", kRed},
        {10, 12, "3000", kGreen}, {10, 13, "2900", kYellow}, {10, 41, "100", kYellow}, {10, 42, "0", kRed},
        {11, 30, "3600", kGreen}, {11, 31, "3555", kYellow}, {11, 109, "45", kYellow}, {11, 110, "0", kRed},
        {12, 60, "3900", kGreen}, {12, 61, "3870", kYellow}, {12, 189, "30", kYellow}, {12, 190, "0", kRed},
        {13, 60, "4200", kGreen}, {13, 61, "4165", kYellow}, {13, 179, "35", kYellow}, {13, 180, "0", kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + ": move " + std::to_string(c.move));
        Thegame& screen = play(c.level, 2);
        // The first cell of the level's first line is set to state 1 so that the board is not in
        // target 2.
        setCells({{"f" + std::to_string(row().firstline) + std::to_string(row().firstline), 1}});  // no win
        // One below the case's move, so the turn under test is counted as exactly that move.
        program.game.movecount = static_cast<std::int16_t>(c.move - 1);
        // A row turn up on the twenty-four-state levels, down on level 9.
        clickTurn(c.level == 9 ? "db44" : "ub44");
        rt.advance(260);
        EXPECT_EQ(screen.mov().caption(), std::to_string(c.move));
        EXPECT_EQ(screen.movs().caption(), c.movs);
        EXPECT_EQ(screen.mov().foreColor(), c.colour);
        EXPECT_EQ(screen.movs().foreColor(), c.colour);
        // No clock tick yet: the time score is still the level's maximum.
        EXPECT_EQ(screen.levls().caption(), std::to_string(row().time.max + std::stoi(c.movs)));
    }
}

}  // namespace
}  // namespace tumbrix::game
