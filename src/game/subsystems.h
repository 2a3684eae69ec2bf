#pragma once
// The parts of the game that put their own handlers on the game screen: the
// Start buttons, the shuffle and reveal, the turn timers and the face viewer,
// then whatever the front end attaches (the instructions tour). Each attaches
// itself to the screen as built, before the load step runs; the screen core
// knows none of their handlers.

namespace tumbrix::game {

class Thegame;

// Installs one subsystem's handlers on the controls of a built game screen.
using AttachStep = void (*)(Thegame& screen);

// Runs every subsystem's attach step, in the order of the list.
void attachSubsystems(Thegame& screen);

}  // namespace tumbrix::game
