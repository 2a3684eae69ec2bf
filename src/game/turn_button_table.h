#pragma once
// The twenty turn buttons: the turn each stands for, the levels that show it,
// and the buttons a click disables.

#include <string>
#include <vector>

#include "game/level_table.h"

namespace tumbrix::game {

enum class ButtonFamily { L, R, SquareU, CubeU, D };

struct TurnButtonInfo {
    std::string name;  // "lb1", "ub43"
    ButtonFamily family;
    Turn turn;
};

// All twenty, in the order lb1..lb4, rb1..rb4, ub11..ub14, ub41..ub44, db41..db44.
const std::vector<TurnButtonInfo>& turnButtonTable();

// The button named `name`, or null.
const TurnButtonInfo* findTurnButton(const std::string& name);

// The buttons a click of `family` disables, in the order it disables them.
const std::vector<std::string>& disableList(ButtonFamily family);

// True when `level`'s turnbuttons hold the button named `name`.
bool shownOnLevel(const std::string& name, int level);

}  // namespace tumbrix::game
