/*
 * Implements the sound building blocks: a xorshift noise source, a trapezoidal state-variable
 * filter, peak normalisation and raised-cosine fades. The filter must be fed once per sample
 * before low, band or high are read.
 */
#include "assets/synth.h"

#include <algorithm>
#include <cmath>

namespace tumbrix::assets::detail {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

float WhiteNoise::next() {
    // xorshift32
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The top 24 bits, scaled by 2^-23 and shifted down by 1, land in [-1, 1); a zero state would
    // give exactly -1.
    return static_cast<float>(state_ >> 8) / 8388608.0f - 1.0f;
}

void Filter::tune(double frequency, double q) {
    // The cutoff is capped at 0.49 of the rate to keep tan below its pole; for example, 5200 Hz at
    // 22050 Hz gives g ≈ 0.91.
    const double g = std::tan(kPi * std::min(frequency, rate_ * 0.49) / rate_);
    k_ = 1.0 / q;
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

void Filter::feed(double in) {
    const double v3 = in - s2_;
    const double v1 = a1_ * s1_ + a2_ * v3;
    const double v2 = s2_ + a2_ * s1_ + a3_ * v3;
    // Each integrator keeps 2v - s as its memory for the next sample.
    s1_ = 2.0 * v1 - s1_;
    s2_ = 2.0 * v2 - s2_;
    low_ = v2;
    band_ = v1;
    high_ = in - k_ * v1 - v2;
}

void normalise(Stereo& s, float peak) {
    float loudest = 0.0f;
    for (float v : s.left) loudest = std::max(loudest, std::fabs(v));
    for (float v : s.right) loudest = std::max(loudest, std::fabs(v));
    // A silent clip is left as it is, avoiding a division by zero.
    if (loudest <= 0.0f) return;
    const float gain = peak / loudest;
    for (float& v : s.left) v *= gain;
    for (float& v : s.right) v *= gain;
}

void fadeEdges(Stereo& s, int rate, double fadeIn, double fadeOut) {
    const int frames = s.frames();
    // Both ramps are capped at the clip's length; on a short clip they overlap and both gains
    // apply.
    const int in = std::min(frames, static_cast<int>(std::lround(fadeIn * rate)));
    const int out = std::min(frames, static_cast<int>(std::lround(fadeOut * rate)));
    for (int i = 0; i < in; ++i) {
        // The gain rises from 0 at the first frame; with in = 4 it takes the values 0, 0.15, 0.5
        // and 0.85.
        const float g = static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / in));
        s.left[i] *= g;
        s.right[i] *= g;
    }
    for (int i = 0; i < out; ++i) {
        // The last frame lands exactly on silence.
        const float g = static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / out));
        s.left[frames - 1 - i] *= g;
        s.right[frames - 1 - i] *= g;
    }
}

}  // namespace tumbrix::assets::detail
