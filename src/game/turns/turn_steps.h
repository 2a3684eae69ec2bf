#pragma once
// Steps the square and cube turn ticks share.

#include "game/thegame.h"
#include "game/turns/turn_rows.h"

namespace tumbrix::game::turns {

platform::Timer& timerOf(Thegame& screen, const TurnRow& row);

// The state in `cell`: its word in the level's cell-state block.
std::int16_t stateOf(const Thegame& screen, const TurnRow& row, const LineCell& cell);

// Turns every cell of the line by its direction's table, in line order.
void turnLine(Thegame& screen, const TurnRow& row);

// Whether the line holds a game to draw: a target, and every cell in a state
// the piece has. A board cleared by leaving the game holds none.
bool lineInPlay(const Thegame& screen, const TurnRow& row);

// Enables the turn buttons the row hands back, in order.
void handBack(Thegame& screen, const TurnRow& row);

// Ends the turn of `row`, done or with nothing to draw: no turn half done,
// and its timer at rest.
void endTurn(Thegame& screen, const TurnRow& row);

// The square and cube ticks.
void squareTick(Thegame& screen, const TurnRow& row);
void cubeTick(Thegame& screen, const TurnRow& row);

}  // namespace tumbrix::game::turns
