#pragma once
// The game screen handed to the shuffle, with turn timers that record their
// ticks, so a shuffle runs on the virtual clock without the turns' own code.

#include <functional>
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

    // Opens `level` and leaves it as a Start leaves it: every cell of the
    // level's block in `target`, the solved board drawn, `shuffleflag` set,
    // "Shuffling..." shown, `shf` running and `shfswnd` with the sound on.
    Thegame& handOver(int level, int target) {
        Thegame& g = open(level);
        const LevelRow& row = levelRow(level);
        for (std::int16_t& s : program.game.block(level)) s = static_cast<std::int16_t>(target);
        program.game.targetstate = static_cast<std::int16_t>(target);
        layOutSolved(g, row, target);
        g.slctlev->setEnabled(false);
        g.scoro->setEnabled(false);
        if (g.soundOn()) g.shfswnd->setEnabled(true);
        program.game.shuffleflag = 1;
        g.shufnot->setVisible(true);
        g.shf->setEnabled(true);
        recordTurns();
        rt.sound.played.clear();
        return g;
    }

    // Each turn timer of the level records its one tick, applies `turn` to
    // the states if given, and switches itself off, as a turn does while
    // the shuffle runs.
    void recordTurns(std::function<void(Turn)> turn = {}) {
        const int level = program.state.currentlevel;
        for (const Turn& t : levelRow(level).turnset) {
            platform::Timer& timer = game().turnTimer(level, t);
            timer.onTick = [this, &timer, t, turn] {
                turnTicks.push_back({timer.name(), rt.clock.now()});
                if (turn) turn(t);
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

private:
    // What the Start draws: the target's square on every cell, or every
    // colour picture of the level visible with the target's in front.
    static void layOutSolved(Thegame& g, const LevelRow& row, int target) {
        const int first = row.firstline;
        for (int x = first; x <= 4; ++x) {
            for (int y = first; y <= 4; ++y) {
                if (!row.isCube()) {
                    g.f(x, y)[20].setVisible(false);
                    g.f(x, y)[20 + target].setVisible(true);
                    continue;
                }
                g.f(x, y)[10].setVisible(false);
                for (int c : row.colourset) g.f(x, y)[10 + c].setVisible(true);
            }
        }
        if (!row.isCube()) return;
        for (int n = first; n <= 4; ++n) {
            g.u(n)[0].setVisible(false);
            g.r(n)[0].setVisible(false);
            for (int c : row.colourset) {
                g.u(n)[c].setVisible(true);
                g.r(n)[c].setVisible(true);
            }
        }
    }
};

}  // namespace tumbrix::game
