// The shuffle tick: one random turn of the level per tick until the board is
// mixed, then one quiet tick, then the end step that hands over to the reveal.
#include <cstdint>
#include <limits>

#include "game/program.h"
#include "game/random_draw.h"
#include "game/shuffle/mix_criterion.h"
#include "game/shuffle/shuffle.h"
#include "game/thegame.h"

namespace tumbrix::game::shuffle {

namespace {

void endStep(Thegame& screen) {
    GameScreenState& game = screen.gameState();
    screen.shfswnd().setEnabled(false);
    screen.shufnot().setVisible(false);
    game.shuffleticks = 0;
    game.shuffledone = 0;
    screen.showbuttons().setEnabled(true);
    screen.shf().setEnabled(false);
}

}  // namespace

void shf_Timer(Thegame& screen) {
    const int level = screen.programState().currentlevel;
    const LevelRow& row = levelRow(level);
    GameScreenState& game = screen.gameState();
    platform::RandomSource& random = screen.program().runtime.random();

    screen.shf().setInterval(row.shuffleinterval);
    // The count stops at its largest value rather than wrapping negative.
    if (game.shuffleticks < std::numeric_limits<std::int16_t>::max()) ++game.shuffleticks;

    if (game.shuffledone == 1) {
        endStep(screen);
        return;
    }

    const int range = mixDrawRange(row);
    const int drawn = range > 0 ? drawOneOf(random, range) : 0;
    if (mixHolds(row, game.block(level), game.shuffleticks, drawn)) {
        game.shuffledone = 1;
        return;
    }

    const auto& pool = row.shufflepool;
    const int r = drawOneOf(random, static_cast<int>(pool.size()));
    screen.turnTimer(level, pool[static_cast<std::size_t>(r - 1)]).setEnabled(true);
}

void shfswnd_Timer(Thegame& screen) {
    if (screen.soundOn()) screen.shfswndo().play();
}

}  // namespace tumbrix::game::shuffle
