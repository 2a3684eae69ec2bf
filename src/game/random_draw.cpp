#include "game/random_draw.h"

#include <cmath>

namespace tumbrix::game {

int drawOneOf(platform::RandomSource& random, int n) {
    random.seed();
    const int r = static_cast<int>(std::floor(n * random.next())) + 1;
    // A rounding at the very top of [0, 1) would name a value past the end.
    return r > n ? n : (r < 1 ? 1 : r);
}

}  // namespace tumbrix::game
