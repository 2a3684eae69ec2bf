#pragma once
// The recipes of the game's six sounds. Each fills exactly `frames` frames
// at `rate` Hz.

#include "assets/synth.h"

namespace tumbrix::assets::detail {

Stereo synthClick(int rate, int frames);         // a button press
Stereo synthChime(int rate, int frames);         // a short rising entrance
Stereo synthSwell(int rate, int frames);         // the long entrance chord
Stereo synthSwish(int rate, int frames);         // a row or column turning
Stereo synthRattle(int rate, int frames);        // the board being shuffled
Stereo synthHoverBlip(int rate, int frames);     // the pointer entering a button

}  // namespace tumbrix::assets::detail
