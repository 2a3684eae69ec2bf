#pragma once
// The game screen handed to the shuffle by its Start; turn timers that only
// record their ticks let a shuffle run on the virtual clock with the states
// set by the test.

#include <string>
#include <vector>

#include "game/game_fixture.h"

namespace tumbrix::game {

class ShuffleTest : public GameScreenTest {
protected:
    struct TurnTick {
        std::string timer;
        platform::Millis at;
        friend bool operator==(const TurnTick&, const TurnTick&) = default;
    };
    std::vector<TurnTick> turnTicks;

    // Opens `level` and presses its Start with `target` drawn: the board
    // solved in `target`, "Shuffling..." shown and `shf` running. The
    // Start's draw and sound are forgotten.
    Thegame& handOver(int level, int target) {
        Thegame& screen = open(level);
        const LevelRow& row = levelRow(level);
        rt.random.draws = {(target - 0.5) / row.statecount};
        testkit::click(screen.startButton(row.startbutton));
        EXPECT_EQ(program.game.targetstate, target);
        EXPECT_TRUE(screen.shf().enabled());
        rt.random.drawn = 0;
        rt.random.seeds = 0;
        rt.sound.played.clear();
        return screen;
    }

    // Each turn timer of the level records its one tick and switches itself
    // off, leaving the states to the test.
    void recordTurns() {
        const int level = program.state.currentlevel;
        for (const Turn& t : levelRow(level).turnset) {
            platform::Timer& timer = game().turnTimer(level, t);
            timer.onTick = [this, &timer] {
                turnTicks.push_back({timer.name(), rt.clock.now()});
                timer.setEnabled(false);
            };
        }
    }

    // Sets the block of the current level, block order.
    void setStates(const std::vector<int>& states) {
        auto block = program.game.block(program.state.currentlevel);
        ASSERT_EQ(block.size(), states.size());
        for (std::size_t k = 0; k < states.size(); ++k) block[k] = static_cast<std::int16_t>(states[k]);
    }

    // A board that meets the level's bounds: cell k in state (k mod K) + 1.
    void setMixedBoard() {
        const LevelRow& row = levelRow(program.state.currentlevel);
        std::vector<int> states;
        for (int k = 0; k < row.boardsize * row.boardsize; ++k) states.push_back(k % row.statecount + 1);
        setStates(states);
    }

    std::vector<std::string> turnTimersTicked() const {
        std::vector<std::string> names;
        for (const TurnTick& t : turnTicks) names.push_back(t.timer);
        return names;
    }
};

}  // namespace tumbrix::game
