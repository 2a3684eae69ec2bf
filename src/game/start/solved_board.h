#pragma once
// The level step of every Start: draw the target state, set every cell of
// the level to it, and lay the board out solved with the target picture.

#include "game/level_table.h"
#include "platform/services.h"

namespace tumbrix::game {
class Thegame;
}

namespace tumbrix::game::start {

// The target state: one of the level's states 1..statecount, each equally
// likely (drawOneOf).
int drawTargetState(platform::RandomSource& random, int statecount);

// Squares: the target square in every cell, the target square picture.
// Cubes: every colour picture of the level stacked Visible on every board
// place, the target's colours brought forward, the target cube picture, and
// the corner piece over the strips.
void layOutSolvedBoard(Thegame& screen, const LevelRow& row);

}  // namespace tumbrix::game::start
