/*
 * Names each game sound after its file and pairs it with a rate, a length and a synth function.
 * synthesiseClip turns one recipe into a complete WAV file.
 */
#include "assets/clip_list.h"

#include <cmath>

#include "assets/clips.h"
#include "assets/front_end_clips.h"
#include "assets/score_clips.h"
#include "assets/wav_writer.h"

namespace tumbrix::assets {

using namespace detail;

const std::map<std::string, ClipRecipe>& clipList() {
    // Built once, on the first call; later calls return the same map.
    static const std::map<std::string, ClipRecipe> list = {
        {"Clk1.wav", {44100, 0.118, synthClick}},    {"Dhkool2.wav", {22050, 1.263, synthChime}},
        {"dkhool.wav", {44100, 4.070, synthSwell}},  {"Seetch.wav", {22050, 0.032, synthSwish}},
        {"shf2.wav", {22050, 0.063, synthRattle}},   {"over.wav", {44100, 0.118, synthHoverBlip}},
        {"TYPEshort2.wav", {22050, 0.052, synthTypingKey}},
        {"Click.wav", {22050, 0.052, synthTick}},
    };
    return list;
}

QByteArray synthesiseClip(const ClipRecipe& recipe) {
    // Rounded to the nearest frame: 44100 × 0.118 = 5203.8 gives 5204 frames, and 22050 × 0.052 =
    // 1146.6 gives 1147.
    const int frames = static_cast<int>(std::lround(recipe.rate * recipe.seconds));
    return wavFile(recipe.synth(recipe.rate, frames), recipe.rate);
}

}  // namespace tumbrix::assets
