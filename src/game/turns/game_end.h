#pragma once
// The end of every counted turn, square or cube: the move scored, the win
// test over the whole board and, on a win, the end of the game.

#include <string>
#include <vector>

namespace tumbrix::game {
class Thegame;
}

namespace tumbrix::game::turns {

// Scores the move on `level`, tests the board and ends a won game.
void scoreAndTestWin(Thegame& screen, int level);

// Whether every cell of `level`'s board holds the target state.
bool boardSolved(const Thegame& screen, int level);

// Ends a won game on `level` whose level score is `levelScore`: "Well done",
// the face viewer off on a cube board, the turn buttons hidden, the final
// score, the clock stopped and, above the score to beat, the new-score
// dialog holding the game screen.
void endWonGame(Thegame& screen, int level, int levelScore);

// The turn buttons a won game on `level` hides, in the order it hides them:
// the ones the reveal showed, not always in the reveal's order.
std::vector<std::string> wonGameHideOrder(int level);

}  // namespace tumbrix::game::turns
