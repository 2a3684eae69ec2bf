#pragma once
// The face viewer: while a cube level is played, the pointer over a cube of
// the board shows that cube's six faces in the face display, with the hover
// sound when the pointer comes onto another cube. A cube turn button empties
// the display.

namespace tumbrix::game {
class Thegame;
}

namespace tumbrix::game::viewer {

// Puts the one mouse-move handler on the front pictures of all sixteen cells,
// and puts forgetPointer before the click of every cube turn button.
void attach(Thegame& screen);

// The mouse-move handler of cell fXY (column x, row y, 1..4 each).
void cell_MouseMove(Thegame& screen, int x, int y);

// Empties the face display and clears every hover flag, so that the next
// pointer move over any cube counts as coming onto it.
void forgetPointer(Thegame& screen);

}  // namespace tumbrix::game::viewer
