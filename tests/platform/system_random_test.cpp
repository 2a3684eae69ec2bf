#include <gtest/gtest.h>

#include <set>

#include "platform/system_random.h"

namespace tumbrix::platform {
namespace {

TEST(SystemRandom, DrawsStayInTheUnitIntervalAndReseedingDoesNotRepeatThem) {
    SystemRandom random;
    std::set<double> seen;
    for (int i = 0; i < 10000; ++i) {
        // The game seeds before every draw; two draws in one clock tick must differ.
        random.seed();
        const double r = random.next();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        seen.insert(r);
    }
    EXPECT_EQ(seen.size(), 10000u);
}

TEST(SystemRandom, TwoRunsDrawDifferentStreams) {
    SystemRandom a, b;
    EXPECT_NE(a.next(), b.next());
}

}  // namespace
}  // namespace tumbrix::platform
