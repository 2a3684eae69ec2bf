/*
 * Draws uniform doubles in [0, 1) from a 64-bit Mersenne Twister that is seeded only once, at
 * construction, so later draws continue one stream.
 */
#include "platform/system_random.h"

#include <chrono>

namespace tumbrix::platform {

SystemRandom::SystemRandom() {
    std::random_device device;
    const auto ticks = static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    // Two device words and both 32-bit halves of the clock count go into the seed sequence.
    std::seed_seq seq{device(), device(), static_cast<unsigned>(ticks), static_cast<unsigned>(ticks >> 32)};
    engine_.seed(seq);
}

double SystemRandom::next() {
    // 53 random bits scaled into [0, 1): never 1.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

}  // namespace tumbrix::platform
