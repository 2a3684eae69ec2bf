#pragma once
// A time source that moves only when told to: a test advances it by
// milliseconds and every tick due on the way runs, in order, at its own time.

#include "platform/scheduler.h"

namespace tumbrix::platform {

class VirtualClock final : public TimeSource {
public:
    Millis now() const override { return now_; }
    void wake(std::optional<Millis>) override {}

    void attach(Scheduler& scheduler) { scheduler_ = &scheduler; }

    // Runs every tick due within the next `ms` milliseconds, then stands at
    // the end of that span.
    void advance(Millis ms);

private:
    Millis now_ = 0;
    Scheduler* scheduler_ = nullptr;
};

}  // namespace tumbrix::platform
