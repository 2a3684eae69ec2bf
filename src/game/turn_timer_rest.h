#pragma once
// A turn timer at rest: stopped, with the interval its first tick waits for.
// The screen core builds the timers at rest and puts them back there when a
// game is left; each turn puts its own timer back when it is done.

#include "platform/scheduler.h"

namespace tumbrix::game {

// A turn timer's interval at rest, in ms: its first tick comes this long
// after a turn button or the shuffle enables it.
inline constexpr int kTurnRestInterval = 10;

// Stops `timer`, then sets its interval back to the interval at rest.
inline void restTurnTimer(platform::Timer& timer) {
    timer.setEnabled(false);
    timer.setInterval(kTurnRestInterval);
}

}  // namespace tumbrix::game
