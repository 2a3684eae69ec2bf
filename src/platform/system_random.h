#pragma once

#include <cstdint>
#include <random>

#include "platform/services.h"

namespace tumbrix::platform {

// Seeded once from a high-resolution source; seed() keeps the stream going.
class SystemRandom final : public RandomSource {
public:
    SystemRandom();
    void seed() override {}
    double next() override;

private:
    std::mt19937_64 engine_;
};

}  // namespace tumbrix::platform
