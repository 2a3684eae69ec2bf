/*
 * Binds the three shuffle timers' ticks to their handlers; each lambda holds a reference, so the
 * screen must outlive its timers.
 */
#include "game/shuffle/shuffle.h"
#include "game/thegame.h"

namespace tumbrix::game::shuffle {

void attach(Thegame& screen) {
    screen.shf().onTick = [&screen] { shf_Timer(screen); };
    screen.shfswnd().onTick = [&screen] { shfswnd_Timer(screen); };
    screen.showbuttons().onTick = [&screen] { showbuttons_Timer(screen); };
}

}  // namespace tumbrix::game::shuffle
