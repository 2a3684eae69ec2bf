/*
 * Ties the runtime to the game-screen slot, whose factory builds each Thegame and runs its
 * Form_Load before returning it.
 */
#include "game/program.h"

#include "game/thegame.h"

namespace tumbrix::game {

Program::Program(platform::Runtime& rt)
    : runtime(rt), thegame(rt, [this] {
          auto screen = std::make_unique<Thegame>(*this);
          screen->Form_Load();
          return screen;
      }) {}

Program::~Program() = default;

}  // namespace tumbrix::game
