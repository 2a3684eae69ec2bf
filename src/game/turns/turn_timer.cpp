// The one turn-timer kind and the steps its two variants share.
#include "game/game_state.h"
#include "game/faces/face_tables.h"
#include "game/turn_timer_rest.h"
#include "game/turns/turn_steps.h"
#include "game/turns/turn_tables.h"
#include "game/turns/turns.h"

namespace tumbrix::game::turns {

// Each lambda holds a pointer into turnRows' static vector, which is never rebuilt, and a
// reference to the screen, so the screen must outlive its timers.
void attach(Thegame& screen) {
    for (const TurnRow& row : turnRows()) {
        const TurnRow* r = &row;
        timerOf(screen, row).onTick = [&screen, r] { turnTick(screen, *r); };
    }
}

void turnTick(Thegame& screen, const TurnRow& row) {
    // Only the two-sided square takes the one-tick path; every cube kind rolls in two ticks.
    if (row.square()) squareTick(screen, row);
    else cubeTick(screen, row);
}

platform::Timer& timerOf(Thegame& screen, const TurnRow& row) { return screen.turnTimer(row.level, row.turn); }

std::int16_t stateOf(const Thegame& screen, const TurnRow& row, const LineCell& cell) {
    return screen.gameState().block(row.level)[cell.word];
}

void turnLine(Thegame& screen, const TurnRow& row) {
    const auto block = screen.gameState().block(row.level);
    for (const LineCell& cell : row.cells) {
        // The reference writes the turned state straight back into the level's block.
        std::int16_t& state = block[cell.word];
        // A state the kind does not have is left unchanged by turnState.
        state = turnState(row.piece, row.turn.direction, state);
    }
}

bool lineInPlay(const Thegame& screen, const TurnRow& row) {
    // A target of 0 means no game is under way.
    if (screen.gameState().targetstate == 0) return false;
    const int states = faces::stateCount(row.piece);
    for (const LineCell& cell : row.cells) {
        const int state = stateOf(screen, row, cell);
        // One cell outside 1..stateCount is enough to skip drawing the whole line.
        if (state < 1 || state > states) return false;
    }
    return true;
}

void handBack(Thegame& screen, const TurnRow& row) {
    for (const std::string& name : row.handBack) screen.turnButton(name).setEnabled(true);
}

void endTurn(Thegame& screen, const TurnRow& row) {
    // Resetting rollphase makes the next cube turn begin with its first tick.
    screen.gameState().rollphase = 0;
    restTurnTimer(timerOf(screen, row));
}

}  // namespace tumbrix::game::turns
