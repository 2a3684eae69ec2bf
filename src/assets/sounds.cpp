/*
 * Builds each named sound clip on demand. A table maps the file name to a sample rate, a length in
 * seconds and a synth function; clip() renders the samples, wraps them as a WAV file and caches
 * the bytes by name.
 */
#include "assets/sounds.h"

#include <cmath>
#include <map>

#include "assets/clips.h"
#include "assets/score_clips.h"
#include "assets/wav_writer.h"

namespace tumbrix::assets {

namespace {

using namespace detail;

struct Recipe {
    int rate;
    double seconds;
    Stereo (*synth)(int rate, int frames);
};

// Built once on first call as a function-local static.
const std::map<std::string, Recipe>& recipes() {
    static const std::map<std::string, Recipe> table = {
        {"Clk1.wav", {44100, 0.118, synthClick}},    {"Dhkool2.wav", {22050, 1.263, synthChime}},
        {"dkhool.wav", {44100, 4.070, synthSwell}},  {"Seetch.wav", {22050, 0.032, synthSwish}},
        {"shf2.wav", {22050, 0.063, synthRattle}},   {"over.wav", {44100, 0.118, synthHoverBlip}},
        {"Click.wav", {22050, 0.052, synthTick}},
    };
    return table;
}

}  // namespace

QByteArray clip(const std::string& name) {
    static std::map<std::string, QByteArray> cache;
    // Unknown names are never cached, so each request for one searches both maps again and returns
    // empty.
    if (auto found = cache.find(name); found != cache.end()) return found->second;
    const auto recipe = recipes().find(name);
    if (recipe == recipes().end()) return {};
    const Recipe& r = recipe->second;
    // Rounded rather than truncated: for example, 22050 × 0.052 = 1146.6 gives 1147 frames.
    const int frames = static_cast<int>(std::lround(r.rate * r.seconds));
    QByteArray bytes = wavFile(r.synth(r.rate, frames), r.rate);
    cache.emplace(name, bytes);
    return bytes;
}

}  // namespace tumbrix::assets
