#include "assets/clips.h"

#include <algorithm>
#include <cmath>

namespace tumbrix::assets::detail {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

// Most clips are mixed to peak near -4 dBFS, leaving headroom for the mixer.
constexpr float kPeak = 0.63f;

double sine(double frequency, double t) { return std::sin(kTwoPi * frequency * t); }

// Equal-power pan: -1 is hard left, +1 hard right.
void addPanned(Stereo& s, int i, double v, double pan) {
    const double angle = (pan + 1.0) * kPi / 4.0;
    s.left[i] += static_cast<float>(v * std::cos(angle));
    s.right[i] += static_cast<float>(v * std::sin(angle));
}

}  // namespace

Stereo synthClick(int rate, int frames) {
    Stereo s(frames);
    WhiteNoise noise(17u);
    Filter bright(rate, 4200.0, 1.2);
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / rate;
        // A snap of noise for the edge, then a small woody knock.
        bright.feed(noise.next());
        const double snap = bright.band() * std::exp(-t / 0.0012);
        const double knock = 0.55 * sine(1750.0, t) * std::exp(-t / 0.006) +
                             0.30 * sine(3100.0, t) * std::exp(-t / 0.003) +
                             0.25 * sine(720.0, t) * std::exp(-t / 0.012);
        const double v = 1.4 * snap + knock;
        s.left[i] = static_cast<float>(v);
        s.right[i] = static_cast<float>(v);
    }
    fadeEdges(s, rate, 0.0003, 0.03);
    normalise(s, kPeak);
    return s;
}

Stereo synthChime(int rate, int frames) {
    Stereo s(frames);
    // A rising major arpeggio of small bells, drifting left to right, over a
    // soft breath of noise.
    const double notes[] = {523.25, 659.26, 783.99, 1046.50};
    const double onsets[] = {0.0, 0.11, 0.22, 0.33};
    WhiteNoise noise(29u);
    Filter air(rate, 600.0, 0.7);
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / rate;
        for (int n = 0; n < 4; ++n) {
            const double u = t - onsets[n];
            if (u < 0.0) continue;
            const double f = notes[n];
            const double attack = std::min(1.0, u / 0.004);
            const double bell = sine(f, u) * std::exp(-u / 0.42) + 0.35 * sine(2.76 * f, u) * std::exp(-u / 0.16) +
                                0.12 * sine(5.40 * f, u) * std::exp(-u / 0.07);
            addPanned(s, i, 0.55 * attack * bell, -0.6 + 0.4 * n);
        }
        air.tune(500.0 + 5000.0 * std::min(1.0, t / 0.5), 0.8);
        air.feed(noise.next());
        const double breath = t < 0.6 ? std::sin(kPi * t / 0.6) : 0.0;
        addPanned(s, i, 0.18 * breath * breath * air.band(), -0.8 + 1.6 * std::min(1.0, t / 0.6));
    }
    fadeEdges(s, rate, 0.002, 0.15);
    normalise(s, kPeak);
    return s;
}

Stereo synthSwell(int rate, int frames) {
    Stereo s(frames);
    // A wide C major chord with an added ninth. Each voice is a slightly
    // detuned pair, one per side, so the chord shimmers and fills the stereo.
    const double voices[] = {130.81, 196.00, 261.63, 329.63, 392.00, 587.33};
    const double weights[] = {0.9, 0.7, 0.8, 0.6, 0.55, 0.35};
    const double length = static_cast<double>(frames) / rate;
    double phaseL[6] = {};
    double phaseR[6] = {};
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / rate;
        // Swell in over 1.8 s, hold, then fade gently over the last 1.8 s.
        const double rise = std::min(1.0, t / 1.8);
        const double fall = std::min(1.0, (length - t) / 1.8);
        const double envelope = (0.5 - 0.5 * std::cos(kPi * rise)) * (0.5 - 0.5 * std::cos(kPi * fall));
        const double vibrato = 1.0 + 0.0018 * std::sin(kTwoPi * 4.8 * t);
        // Brightness grows with the swell: more overtones near the top.
        const double overtone = 0.15 + 0.25 * envelope;
        double left = 0.0;
        double right = 0.0;
        for (int v = 0; v < 6; ++v) {
            phaseL[v] += kTwoPi * voices[v] * 0.9985 * vibrato / rate;
            phaseR[v] += kTwoPi * voices[v] * 1.0015 * vibrato / rate;
            left += weights[v] * (std::sin(phaseL[v]) + overtone * std::sin(2.0 * phaseL[v]) +
                                  0.3 * overtone * std::sin(3.0 * phaseL[v]));
            right += weights[v] * (std::sin(phaseR[v]) + overtone * std::sin(2.0 * phaseR[v]) +
                                   0.3 * overtone * std::sin(3.0 * phaseR[v]));
        }
        s.left[i] = static_cast<float>(envelope * left);
        s.right[i] = static_cast<float>(envelope * right);
    }
    fadeEdges(s, rate, 0.01, 0.05);
    normalise(s, kPeak);
    return s;
}

Stereo synthSwish(int rate, int frames) {
    Stereo s(frames);
    WhiteNoise noise(41u);
    Filter sweep(rate, 1200.0, 2.0);
    for (int i = 0; i < frames; ++i) {
        const double x = static_cast<double>(i) / (frames - 1);
        // Air rushing past: a band of noise sliding upwards and across.
        sweep.tune(1200.0 + 4800.0 * x, 2.0);
        sweep.feed(noise.next());
        const double envelope = std::sin(kPi * x);
        addPanned(s, i, envelope * envelope * sweep.band(), -0.5 + x);
    }
    fadeEdges(s, rate, 0.001, 0.002);
    normalise(s, 0.55f);
    return s;
}

Stereo synthRattle(int rate, int frames) {
    Stereo s(frames);
    WhiteNoise noise(53u);
    Filter body(rate, 2600.0, 3.0);
    // Squares knocking together at uneven moments, hopping between sides.
    const double hits[] = {0.002, 0.010, 0.019, 0.029, 0.037, 0.048};
    const double levels[] = {0.9, 0.6, 1.0, 0.7, 0.85, 0.55};
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / rate;
        double excite = 0.0;
        double pan = 0.0;
        for (int h = 0; h < 6; ++h) {
            const double u = t - hits[h];
            if (u < 0.0) continue;
            excite += levels[h] * std::exp(-u / 0.0015);
            pan = (h % 2 == 0) ? -0.4 : 0.4;
        }
        body.feed(noise.next() * excite);
        addPanned(s, i, body.band(), pan);
    }
    fadeEdges(s, rate, 0.001, 0.008);
    normalise(s, kPeak);
    return s;
}

Stereo synthHoverBlip(int rate, int frames) {
    Stereo s(frames);
    double phase = 0.0;
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / rate;
        // A quiet upward glide, round and short.
        const double f = 660.0 + 330.0 * std::min(1.0, t / 0.04);
        phase += kTwoPi * f / rate;
        const double envelope = std::min(1.0, t / 0.008) * std::exp(-t / 0.03);
        const double v = envelope * (std::sin(phase) + 0.15 * std::sin(2.0 * phase));
        s.left[i] = static_cast<float>(v);
        s.right[i] = static_cast<float>(v);
    }
    fadeEdges(s, rate, 0.002, 0.02);
    // Heard at every hover, so well below the other clips.
    normalise(s, 0.35f);
    return s;
}

}  // namespace tumbrix::assets::detail
