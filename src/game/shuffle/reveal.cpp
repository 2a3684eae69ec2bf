// The reveal: one tick 600 ms after the shuffle's end that opens play. It
// starts the clock, gives back the level-select button, shows the level's
// turn buttons and draws the shuffled board.
#include "game/faces/two_sided_square.h"
#include "game/game_state.h"
#include "game/program.h"
#include "game/shuffle/shuffle.h"
#include "game/thegame.h"

namespace tumbrix::game::shuffle {

void showbuttons_Timer(Thegame& screen) {
    const LevelRow& row = levelRow(screen.programState().currentlevel);
    screen.tcwnter().setEnabled(true);
    if (screen.soundOn()) screen.bigdkhool().play();
    screen.gameState().shuffleflag = 0;
    screen.slctlev().setEnabled(true);

    for (const std::string& name : row.turnbuttons) screen.turnButton(name).setVisible(true);
    if (row.isCube()) drawCubeBoard(screen, row);
    else drawSquareBoard(screen, row);

    screen.showbuttons().setEnabled(false);
}

void drawSquareBoard(Thegame& screen, const LevelRow& row) {
    const GameScreenState& game = screen.gameState();
    auto isState = [&](int s) { return s >= 1 && s <= row.statecount; };
    // Every cell of the board with its state, row by row from the top.
    auto eachCell = [&](auto&& step) {
        for (int y = row.firstline; y <= 4; ++y)
            for (int x = row.firstline; x <= 4; ++x) step(screen.f(x, y), game.cell(row.level, x, y));
    };

    // Every cell shows the target's square; hide them all before showing any,
    // so cells that share a state each keep their own picture.
    // A cell whose word is no state is left as it stands.
    const int target = game.targetstate;
    eachCell([&](platform::PictureArray& cell, int state) {
        if (isState(state) && isState(target)) cell[faces::squareElement(target)].setVisible(false);
    });
    eachCell([&](platform::PictureArray& cell, int state) {
        if (isState(state)) cell[faces::squareElement(state)].setVisible(true);
    });
}

}  // namespace tumbrix::game::shuffle
