// Long random runs with the levels' own turns: every shuffle ends on a board
// that meets its level's bounds.
#include <random>

#include "game/shuffle/mix_criterion.h"
#include "shuffle_fixture.h"

namespace tumbrix::game {
namespace {

class EveryShuffleEnds : public ShuffleTest, public ::testing::WithParamInterface<int> {
protected:
    std::mt19937 engine{20240611};

    // Random draws for a long run, the same on every run of the test.
    void scriptDraws(int count) {
        std::uniform_real_distribution<double> uniform(0.0, 1.0);
        rt.random.draws.clear();
        for (int i = 0; i < count; ++i) rt.random.draws.push_back(uniform(engine));
    }

    // Runs the shuffle and the reveal after it; false if the shuffle is
    // still running after `limitMs`.
    bool runShuffle(platform::Millis limitMs) {
        for (platform::Millis waited = 0; waited < limitMs; waited += 1000) {
            rt.advance(1000);
            if (!game().shf().enabled()) {
                rt.advance(600);
                return true;
            }
        }
        return false;
    }
};

TEST_P(EveryShuffleEnds, OnABoardThatMeetsTheLevelsBounds) {
    const int level = GetParam();
    const LevelRow& row = levelRow(level);
    const int range = shuffle::mixDrawRange(row);
    for (int game = 0; game < 20; ++game) {
        SCOPED_TRACE("game " + std::to_string(game + 1));
        handOver(level, game % row.statecount + 1);
        scriptDraws(20000);
        ASSERT_TRUE(runShuffle(20 * 60 * 1000));
        ASSERT_FALSE(rt.random.draws.empty()) << "ran out of scripted draws";
        EXPECT_EQ(program.game.shuffleflag, 0);

        // Met under the test's own draw, where the level draws one.
        const auto block = program.game.block(level);
        const auto ticks = static_cast<std::int16_t>(row.shuffleminturns + 1);
        bool mixed = false;
        for (int drawn = range > 0 ? 1 : 0; drawn <= range; ++drawn)
            mixed = mixed || shuffle::mixHolds(row, block, ticks, drawn);
        EXPECT_TRUE(mixed);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryShuffleEnds, ::testing::Range(1, kLevelCount + 1),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace tumbrix::game
