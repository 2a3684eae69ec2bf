// The load step: turns the screen as built into the blank board of the
// level being played; and the delayed discard after leaving a game.
#include "game/cell_places.h"
#include "game/faces/colour_codes.h"
#include "game/program.h"
#include "game/thegame.h"

namespace tumbrix::game {

bool Thegame::soundOn() const { return state_.soundoff != 1; }

void Thegame::Form_Load() {
    if (soundOn()) bigdkhool_->play();
    // A blank stands where a minus sign would.
    lvlind_->setCaption(" " + std::to_string(state_.currentlevel));

    const int level = state_.currentlevel;
    if (level >= 1 && level <= kLevelCount) {
        const LevelRow& row = levelRow(level);
        state_.movesscore = static_cast<std::int16_t>(row.moves.max);
        state_.timescore = static_cast<std::int16_t>(row.time.max);
        layOutBoard(row);
        // strt lies in front as built; another level's own Start takes its place.
        if (row.startbutton != StartButton::Strt) {
            strt_->setVisible(false);
            startButton(row.startbutton).bringToFront();
        }
    }

    // The sound button shows the true state of the sound.
    if (state_.soundoff == 1) swnd_->bringToFront();
}

void Thegame::layOutBoard(const LevelRow& row) {
    shadow(row.shadow).setVisible(true);
    const int first = row.firstline;
    const int blank = row.isCube() ? faces::kBlankCube : faces::kBlankSquare;
    for (int x = first; x <= 4; ++x)
        for (int y = first; y <= 4; ++y) f(x, y)[blank].setVisible(true);
    if (!row.isCube()) return;

    for (int n = first; n <= 4; ++n) {
        u(n)[faces::kBlankStrip].setVisible(true);
        r(n)[faces::kBlankStrip].setVisible(true);
    }
    // Corner pieces of the board: the top-right one is the level's corner
    // piece; 2, 3, 4 close the right edge, 5, 6, 7 the top edge.
    for (int m = row.cornerpiece; m <= 4; ++m) repar()[m].setVisible(true);
    for (int m = 5; m <= 4 + (4 - first); ++m) repar()[m].setVisible(true);

    // On a smaller board the top strips and the top edge's corner pieces
    // stand on the board's top row, a strip's height above its cells.
    if (first == 1) return;
    const int stripTop = cellTop(first) - 570;
    for (int x = first; x <= 4; ++x)
        for (const auto& [element, picture] : u(x).elements()) picture->setTop(stripTop);
    for (int m = 5; m <= 4 + (4 - first); ++m) repar()[m].setTop(stripTop + 15);
}

void Thegame::ideunload_Timer() { program_.thegame.discard(); }

}  // namespace tumbrix::game
