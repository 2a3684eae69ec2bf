#pragma once
// The shuffle and the reveal of the game screen: after the Start, `shf`
// turns random lines of the board until the level's board is mixed enough,
// `shfswnd` sounds while it runs, and `showbuttons` then draws the shuffled
// board, shows the turn buttons and starts the clock.

namespace tumbrix::game {
class Thegame;
struct LevelRow;
}

namespace tumbrix::game::shuffle {

// Puts the three timers' handlers on a built game screen.
void attach(Thegame& screen);

// The tick handlers.
void shf_Timer(Thegame& screen);
void shfswnd_Timer(Thegame& screen);
void showbuttons_Timer(Thegame& screen);

// The board drawn from the cell states at the reveal.
void drawSquareBoard(Thegame& screen, const LevelRow& row);
void drawCubeBoard(Thegame& screen, const LevelRow& row);

}  // namespace tumbrix::game::shuffle
