#pragma once
// What tests that play whole games share: repeatable draws for the target
// and the shuffle, and the buttons that undo a shuffle's turns.

#include <string>

#include "game/level_table.h"
#include "support/fake_runtime.h"

namespace tumbrix::testkit {

// Appends `count` repeatable, well spread draws to the script, in steps of
// 1 / `steps`; a different `seed` gives a different run.
void addSpreadDraws(ScriptedRandom& random, int count, unsigned seed, unsigned steps = 1000);

// The turn that undoes `turn` on pieces of `kind`: squares and opposite-pair
// cubes undo themselves, the others turn back the other way.
game::Turn undoingTurn(game::Turn turn, game::PieceKind kind);

// The turn button that starts `turn` on a level of pieces of `kind` (square
// levels have row buttons of their own).
std::string turnButtonFor(game::Turn turn, game::PieceKind kind);

}  // namespace tumbrix::testkit
