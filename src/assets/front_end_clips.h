#pragma once
// The title screen's own sound: a typewriter key for each letter of the title.

#include "assets/synth.h"

namespace tumbrix::assets::detail {

Stereo synthTypingKey(int rate, int frames);

}  // namespace tumbrix::assets::detail
