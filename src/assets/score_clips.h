#pragma once
// The sound of the new-score dialog's buttons.

#include "assets/synth.h"

namespace tumbrix::assets::detail {

Stereo synthTick(int rate, int frames);  // a light, dry tick, shorter than the click

}  // namespace tumbrix::assets::detail
