// The square turn: the whole flip in one tick. Each square of the line is
// squeezed flat about its centre line and hidden, turned, and the square
// of its new state widens from narrow to full size.
#include "game/game_state.h"
#include "game/faces/two_sided_square.h"
#include "game/turns/game_end.h"
#include "game/turns/turn_steps.h"

namespace tumbrix::game::turns {

namespace {

using platform::Picture;
using platform::Twips;

// Left and Width for a column, Top and Height for a row; centred on the
// line's centre line.
void setSpan(Picture& picture, const TurnRow& row, Twips size) {
    const Twips position = row.full + (kCellSize - size) / 2;
    if (row.column()) {
        picture.setLeft(position);
        picture.setWidth(size);
    } else {
        picture.setTop(position);
        picture.setHeight(size);
    }
}

Picture& squareOf(Thegame& screen, const TurnRow& row, const LineCell& cell) {
    return screen.f(cell.x, cell.y)[faces::squareElement(stateOf(screen, row, cell))];
}

void flip(Thegame& screen, const TurnRow& row) {
    // Every step runs over the whole line before the next begins.
    auto each = [&](auto&& step) {
        for (const LineCell& cell : row.cells) step(squareOf(screen, row, cell));
    };
    each([&](Picture& old) { setSpan(old, row, 550); });
    each([&](Picture& old) { setSpan(old, row, 150); });
    each([](Picture& old) { old.setVisible(false); });
    each([&](Picture& old) { setSpan(old, row, kCellSize); });
    turnLine(screen, row);
    each([&](Picture& now) { setSpan(now, row, 450); });
    each([](Picture& now) { now.setVisible(true); });
    each([&](Picture& now) { setSpan(now, row, kCellSize); });
}

}  // namespace

void squareTick(Thegame& screen, const TurnRow& row) {
    if (screen.gameState().shuffleflag == 1) {
        turnLine(screen, row);
    } else if (lineInPlay(screen, row)) {
        flip(screen, row);
        scoreAndTestWin(screen, row.level);
    } else {
        endTurn(screen, row);
        return;
    }
    timerOf(screen, row).setEnabled(false);
    handBack(screen, row);
}

}  // namespace tumbrix::game::turns
