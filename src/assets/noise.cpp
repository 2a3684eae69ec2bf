/*
 * Repeatable noise in three layers: lattice hashes a grid point and seed to [0, 1), valueNoise
 * blends the four lattice values around a point, and fractalNoise takes a weighted mean of
 * valueNoise octaves.
 */
#include "assets/noise.h"

#include <cmath>

namespace tumbrix::assets::detail {

float lattice(int x, int y, std::uint32_t seed) {
    // Integer hash; no library generator, so the output never depends on the
    // standard library in use.
    std::uint32_t h = seed * 0x9E3779B9u;
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA6Bu;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    // Keeping the top 24 bits makes the largest value (2^24 − 1) / 2^24, which a float holds
    // exactly and which stays below 1.
    return static_cast<float>(h >> 8) / 16777216.0f;
}

float valueNoise(float x, float y, std::uint32_t seed) {
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    float tx = x - fx;
    float ty = y - fy;
    // Smoothstep 3t² − 2t³ flattens the blend at cell edges so cells meet without a crease; t =
    // 0.25 becomes 0.15625.
    tx = tx * tx * (3.0f - 2.0f * tx);
    ty = ty * ty * (3.0f - 2.0f * ty);
    const float a = lattice(ix, iy, seed);
    const float b = lattice(ix + 1, iy, seed);
    const float c = lattice(ix, iy + 1, seed);
    const float d = lattice(ix + 1, iy + 1, seed);
    const float top = a + (b - a) * tx;
    const float bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

float fractalNoise(float x, float y, std::uint32_t seed, int octaves) {
    float sum = 0.0f;
    float weight = 0.5f;
    float total = 0.0f;
    for (int i = 0; i < octaves; ++i) {
        sum += valueNoise(x, y, seed + static_cast<std::uint32_t>(i) * 101u) * weight;
        total += weight;
        x *= 2.0f;
        y *= 2.0f;
        weight *= 0.5f;
    }
    // The weighted mean keeps the result in [0, 1): three octaves weigh 0.5 + 0.25 + 0.125 =
    // 0.875.
    return sum / total;
}

}  // namespace tumbrix::assets::detail
