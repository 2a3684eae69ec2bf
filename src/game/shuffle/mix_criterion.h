#pragma once
// When the shuffle has mixed a board enough: a minimum number of shuffle
// ticks, a bound on how many cells may share a state, and on some levels a
// further rule. Plain rules over the cell states, no screen.

#include <array>
#include <cstdint>
#include <span>

#include "game/level_table.h"

namespace tumbrix::game::shuffle {

// Rows of four states of the 24-state cubes; on levels 12 and 13 the states
// of one drawn row may each be held by two cells.
inline constexpr int kGroupRows = 24;
using GroupRow = std::array<int, 4>;
// Row 1..kGroupRows; any other row is a programming error.
const GroupRow& shuffleGroupRow(int row);

// How many values the level's test draws from before it decides: a state
// 1..statecount on the level whose one drawn state is raised, a group row
// 1..24 on the levels with the group table, 0 on levels that draw nothing.
int mixDrawRange(const LevelRow& row);

// Whether `block` (the level's cell states, block order) meets the level's
// criterion on the tick counted as `shuffleticks`. `drawn` is the value
// drawn for this test (1..mixDrawRange); ignored where the level draws none.
// States outside 1..statecount count for no state.
bool mixHolds(const LevelRow& row, std::span<const std::int16_t> block, std::int16_t shuffleticks, int drawn);

}  // namespace tumbrix::game::shuffle
