// The cube turn, in two ticks 250 ms apart. The first turns the line and
// shows each new front face rolling in as a narrow band at the edge it
// comes from; the second shows the faces whole, brings the strips of an
// edge line up to date, scores the move and hands the buttons back.
#include <vector>

#include "game/game_state.h"
#include "game/faces/colour_codes.h"
#include "game/faces/face_tables.h"
#include "game/turn_timer_rest.h"
#include "game/turns/game_end.h"
#include "game/turns/turn_steps.h"

namespace tumbrix::game::turns {

namespace {

using platform::Picture;

// The wait, in ms, for the second tick of a cube turn; after it the timer
// goes back to rest.
constexpr int kRollInterval = 250;

faces::FaceRow facesOf(const Thegame& screen, const TurnRow& row, const LineCell& cell) {
    return faces::requireFaceRow(row.piece, stateOf(screen, row, cell));
}

Picture& frontOf(Thegame& screen, const TurnRow& row, const LineCell& cell) {
    return screen.f(cell.x, cell.y)[faces::frontElement(facesOf(screen, row, cell).front)];
}

// l and u faces come in at the far edge of the cell, r and d at the near one.
bool entersAtFarEdge(const TurnRow& row) {
    return row.turn.direction == Direction::Left || row.turn.direction == Direction::Up;
}

// Size first, then the place.
void narrowToBand(Picture& picture, const TurnRow& row) {
    if (row.column()) {
        picture.setWidth(kBandSize);
        if (entersAtFarEdge(row)) picture.setLeft(row.band);
    } else {
        picture.setHeight(kBandSize);
        if (entersAtFarEdge(row)) picture.setTop(row.band);
    }
}

// The place first, then the size.
void restoreFull(Picture& picture, const TurnRow& row) {
    if (row.column()) {
        if (entersAtFarEdge(row)) picture.setLeft(row.full);
        picture.setWidth(kCellSize);
    } else {
        if (entersAtFarEdge(row)) picture.setTop(row.full);
        picture.setHeight(kCellSize);
    }
}

void firstTick(Thegame& screen, const TurnRow& row) {
    turnLine(screen, row);
    timerOf(screen, row).setInterval(kRollInterval);
    std::vector<Picture*> fronts;
    for (const LineCell& cell : row.cells) fronts.push_back(&frontOf(screen, row, cell));
    // All bands are cut before any comes to the front.
    for (Picture* front : fronts) narrowToBand(*front, row);
    for (Picture* front : fronts) front->bringToFront();
    screen.gameState().rollphase = 1;
}

void bringStripsUpToDate(Thegame& screen, const TurnRow& row) {
    if (row.strips.empty()) return;
    for (const EdgeStrip& strip : row.strips) {
        const faces::FaceRow faces = facesOf(screen, row, row.cells[strip.cell]);
        if (strip.family == StripFamily::Top) screen.u(strip.place)[faces::stripElement(faces.top)].bringToFront();
        else screen.r(strip.place)[faces::stripElement(faces.right)].bringToFront();
    }
    screen.repar()[row.cornerpiece].bringToFront();
}

void secondTick(Thegame& screen, const TurnRow& row) {
    for (const LineCell& cell : row.cells) restoreFull(frontOf(screen, row, cell), row);
    bringStripsUpToDate(screen, row);
    scoreAndTestWin(screen, row.level);

    handBack(screen, row);
    endTurn(screen, row);
}

}  // namespace

void cubeTick(Thegame& screen, const TurnRow& row) {
    // The shuffle only turns the states, in one tick.
    if (screen.gameState().shuffleflag == 1) {
        turnLine(screen, row);
        restTurnTimer(timerOf(screen, row));
        return;
    }
    if (!lineInPlay(screen, row)) {
        endTurn(screen, row);
        return;
    }
    if (screen.gameState().rollphase == 1) secondTick(screen, row);
    else firstTick(screen, row);
}

}  // namespace tumbrix::game::turns
