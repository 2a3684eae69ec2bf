// The clock, the turn scoring and the player panel.
#include "game/score_rules.h"
#include "game_fixture.h"

namespace tumbrix::game {
namespace {

using platform::Rgb;

// A tick comes every 967 ms of the virtual clock. By the rows, the time score stays at 200 through
// four seconds and then loses 50 a second, reaching 0 at eight. The level score is that time score
// plus a moves score of 300, since no turn is made: for example 200 + 300 = 500 at tick 1 and 0 +
// 300 = 300 at tick 8. A score shows green while full, yellow in between and red at zero, so the
// level score stays yellow at 300.
TEST_F(GameScreenTest, EightClockTicksOnLevelOneRunTheTimeScoreDown) {
    Thegame& screen = open(1);
    screen.tcwnter().setEnabled(true);
    struct Row {
        const char* tim;
        const char* tims;
        Rgb timeColour;
        const char* levls;
        Rgb levelColour;
    };
    const Row rows[] = {
        {"0:00:01", "200", kGreen, "500", kGreen},   {"0:00:02", "200", kGreen, "500", kGreen},
        {"0:00:03", "200", kGreen, "500", kGreen},   {"0:00:04", "200", kGreen, "500", kGreen},
        {"0:00:05", "150", kYellow, "450", kYellow}, {"0:00:06", "100", kYellow, "400", kYellow},
        {"0:00:07", "50", kYellow, "350", kYellow},  {"0:00:08", "0", kRed, "300", kYellow},
    };
    // The first tick lands at exactly 967 ms: after 966 ms the caption is unchanged, and one more
    // millisecond brings tick 1 before the loop starts.
    rt.advance(966);
    EXPECT_EQ(screen.tim().caption(), "0:00:00") << "no tick before 967 ms";
    rt.advance(1);
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE("tick " + std::to_string(i + 1));
        // Tick 1 is already reached, so only the later ticks need a further 967 ms each.
        if (i > 0) rt.advance(967);
        EXPECT_EQ(program.game.clockseconds, static_cast<int>(i + 1));
        EXPECT_EQ(screen.tim().caption(), rows[i].tim);
        EXPECT_EQ(screen.tims().caption(), rows[i].tims);
        EXPECT_EQ(screen.tim().foreColor(), rows[i].timeColour);
        EXPECT_EQ(screen.tims().foreColor(), rows[i].timeColour);
        EXPECT_EQ(screen.levls().caption(), rows[i].levls);
        EXPECT_EQ(screen.levls().foreColor(), rows[i].levelColour);
    }
}

TEST_F(GameScreenTest, TheClockShowsHoursMinutesAndSecondsAndStopsAtNineHours) {
    Thegame& screen = open(13);
    // The text itself is the score rules' time text; the clock shows it.
    program.game.clockseconds = 7508;
    // Calling the handler directly counts one second and redraws, so 7508 becomes 7509 seconds: 2
    // hours (7200), 5 minutes (300) and 9 seconds.
    screen.tcwnter_Timer();
    EXPECT_EQ(screen.tim().caption(), "2:05:09");
    program.game.clockseconds = 32398;
    // 32398 + 1 = 32399 seconds, the last second before nine hours, shows as 8:59:59.
    screen.tcwnter_Timer();
    EXPECT_EQ(screen.tim().caption(), "8:59:59");
    screen.tcwnter().setEnabled(true);
    // This tick reaches 32400, which is nine hours. The caption stays at 8:59:59, the timer
    // switches itself off and the time score drops to 0.
    rt.advance(967);
    EXPECT_EQ(program.game.clockseconds, 32400);
    EXPECT_EQ(screen.tim().caption(), "8:59:59");
    EXPECT_FALSE(screen.tcwnter().enabled());
    EXPECT_EQ(screen.tims().caption(), "0");
    // With the timer off, ten more tick periods leave the count where it is.
    rt.advance(10 * 967);
    EXPECT_EQ(program.game.clockseconds, 32400);
}

// Each turnScoring call counts one move. The moves score stays at 300 for two moves and then loses
// 100 per move, reaching 0 at five. The level score is the moves score plus the untouched time
// score of 200, for example 300 + 200 = 500.
TEST_F(GameScreenTest, TurnScoringOnLevelOneRunsTheMovesScoreDown) {
    Thegame& screen = open(1);
    struct Row {
        const char* mov;
        const char* movs;
        Rgb colour;
        const char* levls;
    };
    const Row rows[] = {{"1", "300", kGreen, "500"},
                        {"2", "300", kGreen, "500"},
                        {"3", "200", kYellow, "400"},
                        {"4", "100", kYellow, "300"},
                        {"5", "0", kRed, "200"}};
    for (const Row& row : rows) {
        screen.turnScoring();
        SCOPED_TRACE(row.mov);
        EXPECT_EQ(screen.mov().caption(), row.mov);
        EXPECT_EQ(screen.movs().caption(), row.movs);
        EXPECT_EQ(screen.mov().foreColor(), row.colour);
        EXPECT_EQ(screen.movs().foreColor(), row.colour);
        // Before the first clock tick the time score is the level's maximum.
        EXPECT_EQ(screen.levls().caption(), row.levls);
    }
}

TEST_F(GameScreenTest, ALevelScoreOfNothingIsRed) {
    Thegame& screen = open(1);
    program.game.movecount = 4;
    program.game.clockseconds = 7;
    // Setting four moves and then scoring a turn makes five moves, so the moves score is 0.
    screen.turnScoring();
    // Seven seconds plus this tick makes eight, so the time score is 0 and the level score is 0 +
    // 0.
    screen.tcwnter_Timer();
    EXPECT_EQ(screen.levls().caption(), "0");
    EXPECT_EQ(screen.levls().foreColor(), kRed);
}

TEST_F(GameScreenTest, WithoutAStoredRecordThePlayerPanelIsLeftAlone) {
    Thegame& screen = open(2);
    screen.tcwnter().setEnabled(true);
    rt.advance(967 * 3);
    screen.turnScoring();
    // With no record stored for level 2, scoring leaves the panel as it was: the label keeps its
    // black colour and the caption stays empty.
    EXPECT_EQ(screen.yours().foreColor(), (Rgb{0, 0, 0}));
    EXPECT_EQ(screen.yourps().caption(), "");
}

}  // namespace
}  // namespace tumbrix::game
