/*
 * Synthesises a short, dry tick. Band-passed white noise that dies within about a millisecond is
 * laid over two decaying sine partials and written identically to both channels. The result is
 * then faded at both ends and scaled so its loudest sample is 0.6.
 */
#include "assets/score_clips.h"

#include <cmath>

namespace tumbrix::assets::detail {

Stereo synthTick(int rate, int frames) {
    constexpr double kTwoPi = 6.28318530717958647692;
    Stereo s(frames);
    WhiteNoise noise(61u);
    Filter air(rate, 5200.0, 1.5);
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / rate;
        air.feed(noise.next());
        // A pinch of bright noise on a small glassy ping.
        const double snap = air.band() * std::exp(-t / 0.0008);
        // The 4100 Hz partial decays with a 2 ms time constant, twice as fast as the 2600 Hz one,
        // so the ping ends on its lower tone.
        const double ping = 0.6 * std::sin(kTwoPi * 2600.0 * t) * std::exp(-t / 0.004) +
                            0.3 * std::sin(kTwoPi * 4100.0 * t) * std::exp(-t / 0.002);
        const double v = 1.2 * snap + ping;
        s.left[i] = static_cast<float>(v);
        s.right[i] = static_cast<float>(v);
    }
    fadeEdges(s, rate, 0.0002, 0.015);
    normalise(s, 0.6f);
    return s;
}

}  // namespace tumbrix::assets::detail
