#pragma once
// The one way the game draws a number from a range.

#include "platform/services.h"

namespace tumbrix::game {

// A whole number 1..n, each equally likely: floor(n x r) + 1 for the
// source's next r in [0, 1), after seeding it afresh.
int drawOneOf(platform::RandomSource& random, int n);

}  // namespace tumbrix::game
