#pragma once
// The turn tables of the cubes: for each direction, the state a cube in
// state s takes when its line turns. Plain data, no toolkit. The
// two-sided square's flips live with the square (game/faces/two_sided_square.h).

#include <cstdint>
#include <span>

#include "game/level_table.h"

namespace tumbrix::game::turns {

// Entry s - 1 is the state after turning a cube in state s.
using TurnTable = std::span<const std::int16_t>;

// The table of `kind` for `direction`; empty where the kind has no such
// turn (the opposite-pair cube turns only l and u) and for the square.
TurnTable cubeTurnTable(PieceKind kind, Direction direction);

// The state after turning a piece of `kind` in `state`; a state the kind
// does not have (0 between games) stays as it is.
std::int16_t turnState(PieceKind kind, Direction direction, std::int16_t state);

}  // namespace tumbrix::game::turns
