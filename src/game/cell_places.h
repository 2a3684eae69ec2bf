#pragma once
// Where cell fXY stands on the game screen. Every board size uses the same
// places; a smaller board leaves out the first columns and rows.

#include "platform/types.h"

namespace tumbrix::game {

// Left of the cells of column x and Top of those of row y, 1..4.
constexpr platform::Twips cellLeft(int x) { return 795 + 1035 * (x - 1); }
constexpr platform::Twips cellTop(int y) { return 1020 + 1035 * (y - 1); }

}  // namespace tumbrix::game
