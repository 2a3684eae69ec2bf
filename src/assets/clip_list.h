#pragma once
// The game's sound clips: one list, each under the file name its sound
// holders use (for example "Clk1.wav"; case matters), with its recipe. The
// art generator synthesises every clip on the list when the game is built;
// the game itself only reads the results (see store/clips.h).

#include <QByteArray>
#include <map>
#include <string>

#include "assets/synth.h"

namespace tumbrix::assets {

struct ClipRecipe {
    int rate;        // frames a second
    double seconds;  // length
    detail::Stereo (*synth)(int rate, int frames);
};

const std::map<std::string, ClipRecipe>& clipList();

// The complete WAV file of `recipe`: stereo, 16-bit PCM.
QByteArray synthesiseClip(const ClipRecipe& recipe);

}  // namespace tumbrix::assets
