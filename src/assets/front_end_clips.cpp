#include "assets/front_end_clips.h"

#include <cmath>

namespace tumbrix::assets::detail {

Stereo synthTypingKey(int rate, int frames) {
    Stereo s(frames);
    WhiteNoise noise(83u);
    Filter strike(rate, 3000.0, 1.5);
    Filter body(rate, 900.0, 4.0);
    constexpr double kTwoPi = 6.283185307179586;
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / rate;
        // The type bar hits the platen: a sharp tick of noise, a short
        // wooden thump under it, and the key bottoming out a moment later.
        strike.feed(noise.next());
        body.feed(noise.next());
        const double tick = strike.band() * std::exp(-t / 0.0016);
        const double thump = 0.6 * std::sin(kTwoPi * 310.0 * t) * std::exp(-t / 0.008);
        const double u = t - 0.018;
        const double bottom = u > 0 ? 0.5 * body.band() * std::exp(-u / 0.004) : 0.0;
        const double v = 1.3 * tick + thump + bottom;
        // A typewriter sits a little left of the listener.
        s.left[i] = static_cast<float>(v);
        s.right[i] = static_cast<float>(0.8 * v);
    }
    fadeEdges(s, rate, 0.0002, 0.006);
    normalise(s, 0.6f);
    return s;
}

}  // namespace tumbrix::assets::detail
