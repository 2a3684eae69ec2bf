#pragma once
// Repeatable noise for the drawn textures. Everything is keyed by a seed so a
// picture comes out the same on every run and every machine.

#include <cstdint>

namespace tumbrix::assets::detail {

// A pseudo-random value in [0, 1) for one lattice point.
float lattice(int x, int y, std::uint32_t seed);

// Smoothly interpolated lattice noise in [0, 1).
float valueNoise(float x, float y, std::uint32_t seed);

// `octaves` layers of value noise, each twice as fine and half as strong;
// stays in [0, 1).
float fractalNoise(float x, float y, std::uint32_t seed, int octaves);

}  // namespace tumbrix::assets::detail
