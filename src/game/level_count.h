#pragma once
// How many levels the game has: the level table holds one row for each, and
// whatever is sized by the levels (the level chooser's buttons, the fields
// of a score record, the rows of the score window) counts them by this name.

namespace tumbrix::game {

inline constexpr int kLevelCount = 13;

}  // namespace tumbrix::game
