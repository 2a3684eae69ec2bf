#pragma once
// The instructions tour: eighteen pages of text and red marker frames laid
// over a still of the game screen, in a frame that covers the whole game
// screen. It lives on the game screen and attaches itself to it.

namespace tumbrix::game {
class Thegame;
}

namespace tumbrix::frontend {

// Builds the tour's controls on a built game screen and its handlers,
// `instrctbton` among them.
void attach(game::Thegame& screen);

// Shows the tour's frame in front of everything on the game screen.
void showTour(game::Thegame& screen);

}  // namespace tumbrix::frontend
