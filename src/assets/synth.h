#pragma once
// Small building blocks for the synthesised sound clips. Samples are floats
// in -1..1, one vector per channel.

#include <cstdint>
#include <vector>

namespace tumbrix::assets::detail {

struct Stereo {
    explicit Stereo(int frames) : left(static_cast<std::size_t>(frames)), right(static_cast<std::size_t>(frames)) {}
    int frames() const { return static_cast<int>(left.size()); }
    std::vector<float> left;
    std::vector<float> right;
};

// White noise in [-1, 1) from a fixed seed, so every clip is repeatable.
class WhiteNoise {
public:
    explicit WhiteNoise(std::uint32_t seed) : state_(seed ? seed : 1u) {}
    float next();

private:
    std::uint32_t state_;
};

// A state-variable filter that stays stable up to the Nyquist frequency.
class Filter {
public:
    Filter(double rate, double frequency, double q) : rate_(rate) { tune(frequency, q); }
    void tune(double frequency, double q);
    // Feeds one sample; the three outputs are then ready.
    void feed(double in);
    double low() const { return low_; }
    double band() const { return band_; }
    double high() const { return high_; }

private:
    double rate_;
    double a1_ = 0, a2_ = 0, a3_ = 0, k_ = 1;
    double s1_ = 0, s2_ = 0;
    double low_ = 0, band_ = 0, high_ = 0;
};

// Scales both channels together so the loudest sample is `peak`.
void normalise(Stereo& s, float peak);

// Raised-cosine ramps at both ends, so a clip never starts or stops with a
// jump.
void fadeEdges(Stereo& s, int rate, double fadeIn, double fadeOut);

}  // namespace tumbrix::assets::detail
