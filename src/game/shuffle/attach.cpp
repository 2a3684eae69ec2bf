#include "game/shuffle/shuffle.h"
#include "game/thegame.h"

namespace tumbrix::game::shuffle {

void attach(Thegame& g) {
    g.shf->onTick = [&g] { shf_Timer(g); };
    g.shfswnd->onTick = [&g] { shfswnd_Timer(g); };
    g.showbuttons->onTick = [&g] { showbuttons_Timer(g); };
}

}  // namespace tumbrix::game::shuffle
