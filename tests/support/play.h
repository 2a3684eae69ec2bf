#pragma once
// What tests that play whole games share: repeatable draws for the target
// and the shuffle, and the buttons that undo a shuffle's turns.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "game/level_table.h"
#include "support/fake_runtime.h"

namespace tumbrix::game {
class Thegame;
}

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

// `board` (a level's cell states, in block order) after one turn of
// `level`: the cells of its line turned by the piece's turn table.
std::vector<std::int16_t> turnedBoard(int level, std::span<const std::int16_t> board, game::Turn turn);

// The shortest run of `level`'s turns that brings every cell of `block` (the
// level's cell states, in block order) to `target`: a breadth-first search
// over the level's turns, each turning the cells of its line by the piece's
// turn table. Empty when the block is solved already; no way back fails the
// test. Meant for the small boards, whose states are few.
std::vector<game::Turn> shortestWayBack(int level, std::span<const std::int16_t> block, std::int16_t target);

// Plays the game on `screen` back to its target the shortest way, as a
// player would: each turn by its button, the clock run `turnMs` for the turn
// to end. The turns played; none when the board was solved already.
std::vector<game::Turn> playWayBack(game::Thegame& screen, FakeRuntime& rt, platform::Millis turnMs);

}  // namespace tumbrix::testkit
