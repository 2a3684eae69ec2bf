#pragma once
// Runs part of a test in a child process of its own, for what cannot be
// undone in the test's process (mounts, system calls made to fail, a kill
// in the middle of a write).

#include <functional>
#include <optional>
#include <string>

namespace tumbrix::testkit {

// The exit status of a child that could not do what it needed here.
inline constexpr int kSkipped = 77;

// Runs `act` in a child and hands back what it says; none where the child
// ends otherwise, or with kSkipped.
std::optional<std::string> inAChild(const std::function<std::string()>& act);

}  // namespace tumbrix::testkit
