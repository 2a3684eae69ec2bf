/*
 * Moves test time forward, running each due scheduler tick at its own moment.
 */
#include "platform/virtual_clock.h"

#include <algorithm>

namespace tumbrix::platform {

void VirtualClock::advance(Millis ms) {
    const Millis end = now_ + ms;
    while (scheduler_) {
        const std::optional<Millis> due = scheduler_->nextDue();
        if (!due || *due > end) break;
        // The max keeps time from stepping back for a tick that was already overdue.
        now_ = std::max(now_, *due);
        scheduler_->runNext();
    }
    now_ = end;
}

}  // namespace tumbrix::platform
