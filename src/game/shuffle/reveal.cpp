// The reveal: one tick 600 ms after the shuffle's end that opens play. It
// starts the clock, gives back the level-select button, shows the level's
// turn buttons and draws the shuffled board.
#include "game/faces/two_sided_square.h"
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
    const auto states = game.block(row.level);
    const int n = row.boardsize;
    auto isState = [&](int s) { return s >= 1 && s <= row.statecount; };
    auto cell = [&](std::size_t k) -> platform::PictureArray& {
        const int i = static_cast<int>(k);
        return screen.f(row.firstline + i % n, row.firstline + i / n);
    };

    // Every cell shows the target's square; hide them all before showing any,
    // so cells that share a state each keep their own picture.
    // A cell whose word is no state is left as it stands.
    const int target = game.targetstate;
    for (std::size_t k = 0; k < states.size(); ++k)
        if (isState(states[k]) && isState(target)) cell(k)[faces::squareElement(target)].setVisible(false);
    for (std::size_t k = 0; k < states.size(); ++k)
        if (isState(states[k])) cell(k)[faces::squareElement(states[k])].setVisible(true);
}

}  // namespace tumbrix::game::shuffle
