#pragma once
// The turn timers `tlLLdN` of every level: one kind, run with the row of
// its level, direction and line. A square turn is done in one tick, a cube
// turn rolls in two.

namespace tumbrix::game {
class Thegame;
}

namespace tumbrix::game::turns {

struct TurnRow;

// Puts the turn tick on every turn timer.
void attach(Thegame& screen);

// One tick of the turn timer of `row`.
void turnTick(Thegame& screen, const TurnRow& row);

}  // namespace tumbrix::game::turns
