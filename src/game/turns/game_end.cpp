#include "game/turns/game_end.h"

#include <algorithm>
#include <string>

#include "game/program.h"
#include "game/score_rules.h"
#include "game/faces/colour_codes.h"
#include "game/thegame.h"
#include "game/turn_button_table.h"

namespace tumbrix::game::turns {

namespace {

constexpr platform::Rgb kWellDone{255, 196, 196};

}  // namespace

void scoreAndTestWin(Thegame& screen, int level) {
    const int levelScore = screen.turnScoring();
    if (boardSolved(screen, level)) endWonGame(screen, level, levelScore);
}

bool boardSolved(const Thegame& screen, int level) {
    const GameScreenState& game = screen.gameState();
    const auto block = game.block(level);
    // A cleared board never counts as solved.
    return game.targetstate != 0 &&
           std::all_of(block.begin(), block.end(), [&](std::int16_t s) { return s == game.targetstate; });
}

void endWonGame(Thegame& screen, int level, int levelScore) {
    const LevelRow& row = levelRow(level);
    ProgramState& state = screen.programState();

    screen.shufnot().setVisible(true);
    screen.scoro().setEnabled(true);
    screen.shufnot().setForeColor(kWellDone);
    screen.shufnot().setCaption("Well done");

    // The face viewer goes silent on a cube board: colour by colour, the
    // cells column by column from the right, each column bottom up. A square
    // level has no colours and skips this.
    for (int c : row.colourset)
        for (int x = 4; x >= row.firstline; --x)
            for (int y = 4; y >= row.firstline; --y) screen.f(x, y)[faces::frontElement(c)].setEnabled(false);

    for (const std::string& name : wonGameHideOrder(level)) screen.turnButton(name).setVisible(false);

    const double total = levelScore >= state.levelrecord ? totalWithLevelScore(state, levelScore) : state.totalrecord;
    screen.yours().setCaption(wholeNumberText(total));

    screen.tcwnter().setEnabled(false);
    screen.gameState().clockseconds = 0;

    // The dialog holds the game screen until its Close gives it back; a
    // dialog that could not open leaves the screen usable.
    if (levelScore > state.scoretobeat) {
        Program& program = screen.program();
        if (program.showNewScoreDialog && program.showNewScoreDialog()) screen.screen().setEnabled(false);
    }
}

std::vector<std::string> wonGameHideOrder(int level) {
    const LevelRow& row = levelRow(level);
    static const std::vector<std::string> squarePairs{"ub14", "ub13", "lb4", "lb3", "ub12", "lb2", "ub11", "lb1"};
    std::vector<std::string> order;
    switch (row.hideorder) {
    case HideOrder::RevealOrder: return row.turnbuttons;
    case HideOrder::SquarePairs: order = squarePairs; break;
    case HideOrder::CubeOrder: order = disableList(ButtonFamily::R); break;
    }
    std::erase_if(order, [&](const std::string& name) { return !shownOnLevel(name, level); });
    return order;
}

}  // namespace tumbrix::game::turns
