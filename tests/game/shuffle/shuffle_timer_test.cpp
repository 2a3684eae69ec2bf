// The shuffle on the virtual clock: its ticks, its draws, its end and the
// hand-over to the reveal.
#include <cmath>

#include "game/shuffle/mix_criterion.h"
#include "shuffle_fixture.h"

namespace tumbrix::game {
namespace {

using platform::Millis;

class ShortestShuffle : public ShuffleTest, public ::testing::WithParamInterface<int> {};

// The board meets the level's bounds from the start, so the shuffle is as
// short as it can be: the minimum of turns, one quiet tick, the end step.
TEST_P(ShortestShuffle, DrawsTheMinimumOfTurnsThenEndsAndRevealsOnTime) {
    const int level = GetParam();
    const LevelRow& row = levelRow(level);
    const auto n = static_cast<int>(row.shufflepool.size());
    const bool drawsForTheTest = shuffle::mixDrawRange(row) > 0;
    Thegame& screen = handOver(level, 1);
    recordTurns();
    setMixedBoard();
    // The first n turn draws pick the pool in order; the rest are 0.5.
    for (int i = 0; i < n; ++i) {
        if (drawsForTheTest) rt.random.draws.push_back(0.0);
        rt.random.draws.push_back((i + 0.5) / n);
    }

    const Millis interval = row.shuffleinterval;
    auto tickAt = [&](int k) { return 500 + (k - 1) * interval; };
    const int quietTick = row.shuffleminturns + 1;
    const Millis endStep = tickAt(quietTick + 1);

    rt.advance(499);
    EXPECT_EQ(program.game.shuffleticks, 0);
    rt.advance(1);
    EXPECT_EQ(program.game.shuffleticks, 1);
    EXPECT_EQ(screen.shf().interval(), interval);

    rt.advance(endStep - 1 - rt.clock.now());
    EXPECT_EQ(program.game.shuffleticks, quietTick);
    EXPECT_EQ(program.game.shuffledone, 1);
    EXPECT_TRUE(screen.shufnot().visible());
    EXPECT_TRUE(screen.shf().enabled());

    std::vector<TurnTick> expected;
    for (int k = 1; k <= row.shuffleminturns; ++k) {
        const int r = k <= n ? k : n / 2 + 1;
        expected.push_back({turnTimerName(level, row.shufflepool[static_cast<std::size_t>(r - 1)]), tickAt(k) + 10});
    }
    EXPECT_EQ(turnTicks, expected);
    const int draws = row.shuffleminturns + (drawsForTheTest ? quietTick : 0);
    EXPECT_EQ(rt.random.drawn, draws);
    EXPECT_EQ(rt.random.seeds, draws);

    rt.advance(1);
    EXPECT_EQ(program.game.shuffleticks, 0);
    EXPECT_EQ(program.game.shuffledone, 0);
    EXPECT_FALSE(screen.shufnot().visible());
    EXPECT_FALSE(screen.shf().enabled());
    EXPECT_FALSE(screen.shfswnd().enabled());
    EXPECT_TRUE(screen.showbuttons().enabled());
    EXPECT_EQ(program.game.shuffleflag, 1);
    EXPECT_EQ(rt.random.drawn, draws) << "the end step draws nothing";

    rt.advance(599);
    EXPECT_EQ(program.game.shuffleflag, 1);
    EXPECT_FALSE(screen.tcwnter().enabled());
    rt.advance(1);
    EXPECT_EQ(program.game.shuffleflag, 0);
    EXPECT_TRUE(screen.tcwnter().enabled());

    rt.advance(966);
    EXPECT_EQ(program.game.clockseconds, 0);
    rt.advance(1);
    EXPECT_EQ(program.game.clockseconds, 1);
    EXPECT_EQ(turnTicks.size(), expected.size()) << "no turn after the shuffle";
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, ShortestShuffle, ::testing::Range(1, kLevelCount + 1),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

TEST_F(ShuffleTest, TheShortestShufflesEndAt1220And2740Ms) {
    for (auto [level, end] : {std::pair{1, 1220}, std::pair{12, 2740}, std::pair{13, 2740}}) {
        Thegame& screen = handOver(level, 3);
        recordTurns();
        setMixedBoard();
        rt.advance(end - 1);
        EXPECT_TRUE(screen.shf().enabled()) << "level " << level;
        rt.advance(1);
        EXPECT_FALSE(screen.shf().enabled()) << "level " << level;
    }
}

TEST_F(ShuffleTest, ALevelOneShuffleWithItsSoundsUntilTheBoardIsMixed) {
    Thegame& screen = handOver(1, 2);
    recordTurns();
    rt.random.draws = {0.0, 0.9999999, 0.25, 0.5, 0.75, 0.25, 0.25, 0.0};
    // Ticks 1 to 8 at 500, 620, ..., 1340 each draw a turn; the board is
    // mixed only after the eighth.
    rt.advance(1355);
    EXPECT_EQ(turnTimersTicked(), (std::vector<std::string>{"tl01u4", "tl01l3", "tl01u3", "tl01l4", "tl01l3",
                                                             "tl01u3", "tl01u3", "tl01u4"}));
    setStates({3, 1, 4, 2});
    rt.advance(1460 - 1355);  // tick 9 finds the board mixed
    EXPECT_EQ(program.game.shuffledone, 1);
    EXPECT_EQ(turnTicks.size(), 8u);
    rt.advance(120);  // tick 10 ends the shuffle
    EXPECT_FALSE(screen.shf().enabled());
    rt.advance(600);  // the reveal at 2180
    EXPECT_EQ(turnTicks.size(), 8u);
    EXPECT_EQ(program.game.block(1)[0], 3) << "the states stay as they were counted";

    std::vector<std::string> heard;
    for (const auto& p : rt.sound.played) heard.push_back(p.clip + " at " + std::to_string(p.at));
    EXPECT_EQ(heard, (std::vector<std::string>{"shf2.wav at 700", "shf2.wav at 1400", "Dhkool2.wav at 2180"}));
}

TEST_F(ShuffleTest, OnLevelEightEachTickDrawsForTheTestFirstAndThenTheTurn) {
    Thegame& screen = handOver(8, 1);
    recordTurns();
    // Tick 1: test 0.99, turn 0.0 (u2); tick 2: test 0.0, turn 0.99 (l4).
    rt.random.draws = {0.99, 0.0, 0.0, 0.99};
    rt.advance(500 + 40 + 10);
    EXPECT_EQ(turnTicks, (std::vector<TurnTick>{{"tl08u2", 510}, {"tl08l4", 550}}));
    EXPECT_EQ(screen.shf().interval(), 40);

    // A board with one pair of 5s: tick 28 draws 4 for the test and turns on;
    // tick 29 draws 5 and the board counts as mixed.
    setStates({5, 5, 1, 2, 3, 4, 6, 7, 8});
    rt.random.draws.clear();
    for (int k = 3; k <= 27; ++k) rt.random.draws.insert(rt.random.draws.end(), {0.0, 0.5});
    rt.random.draws.insert(rt.random.draws.end(), {0.26, 0.5, 0.34});
    rt.advance(500 + 27 * 40 + 10 - rt.clock.now());
    EXPECT_EQ(turnTicks.size(), 28u);
    EXPECT_EQ(program.game.shuffledone, 0);
    rt.advance(40);
    EXPECT_EQ(program.game.shuffleticks, 29);
    EXPECT_EQ(program.game.shuffledone, 1);
    EXPECT_EQ(turnTicks.size(), 28u);
}

TEST_F(ShuffleTest, OnLevelTwelveTheDrawnGroupRowDecides) {
    handOver(12, 1);
    recordTurns();
    setStates({1, 1, 7, 7, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14});
    // Ticks 1 to 56: the test draws row 2 and a turn follows; tick 57 draws row 3.
    for (int k = 1; k <= 56; ++k) rt.random.draws.insert(rt.random.draws.end(), {1.5 / 24, 0.5});
    rt.random.draws.push_back(2.5 / 24);
    rt.advance(500 + 55 * 40 + 10);
    EXPECT_EQ(turnTicks.size(), 56u);
    EXPECT_EQ(program.game.shuffledone, 0);
    rt.advance(40);
    EXPECT_EQ(program.game.shuffledone, 1);
    EXPECT_EQ(turnTicks.size(), 56u);
}

TEST_F(ShuffleTest, TheTickCountStopsAtItsLargestValue) {
    Thegame& screen = handOver(1, 1);
    recordTurns();
    program.game.shuffleticks = 32767;
    setMixedBoard();
    rt.advance(500);
    EXPECT_EQ(program.game.shuffleticks, 32767);
    EXPECT_EQ(program.game.shuffledone, 1);
    EXPECT_TRUE(turnTicks.empty());
    rt.advance(120);
    EXPECT_EQ(program.game.shuffleticks, 0);
    EXPECT_FALSE(screen.shf().enabled());
}

TEST_F(ShuffleTest, TheShuffleSoundFollowsTheSoundButtons) {
    auto shuffleSounds = [&] {
        int count = 0;
        for (const auto& p : rt.sound.played) count += p.clip == "shf2.wav";
        return count;
    };
    // Started with the sound on, switched off after the second sound.
    Thegame& screen = handOver(2, 1);
    rt.advance(1400);
    EXPECT_EQ(shuffleSounds(), 2);
    testkit::click(screen.mutoo());
    rt.advance(1400);
    EXPECT_EQ(shuffleSounds(), 2);
    EXPECT_TRUE(screen.shfswnd().enabled()) << "the sound timer runs on until the end";

    // Started with the sound off: switching it on brings no shuffle sound.
    program.state.soundoff = 1;
    Thegame& quiet = handOver(2, 1);
    EXPECT_FALSE(quiet.shfswnd().enabled());
    testkit::click(quiet.swnd());
    rt.advance(2800);
    EXPECT_EQ(shuffleSounds(), 0);
}

}  // namespace
}  // namespace tumbrix::game
