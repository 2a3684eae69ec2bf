#pragma once
// Timers and the scheduler that delivers their ticks.
//
// The rules every timer follows:
//  - the first tick comes one interval after enabling, never inside the
//    handler that enabled it;
//  - enabling an enabled timer leaves its one pending tick where it is;
//  - setting the interval of an enabled timer restarts its count; on a
//    disabled timer it starts nothing;
//  - a tick may change its own interval or disable itself;
//  - ticks are delivered one at a time in due-time order (ties in the order
//    the timers were scheduled), each to completion.
// The scheduler runs over a time source: the toolkit's event loop in the
// game, a virtual clock in tests.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tumbrix::platform {

class Scheduler;

// Milliseconds since an arbitrary start.
using Millis = std::int64_t;

class TimeSource {
public:
    virtual ~TimeSource() = default;
    virtual Millis now() const = 0;
    // The scheduler's earliest tick is now due at `due` (or there is none);
    // the source should call Scheduler::runNext() once that time has come.
    virtual void wake(std::optional<Millis> due) = 0;
};

class Timer {
public:
    Timer(Scheduler& scheduler, std::string name, int intervalMs);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    const std::string& name() const { return name_; }
    int interval() const { return interval_; }
    void setInterval(int ms);
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);

    // Stops the timer for good: it never ticks again, whatever is set later.
    void retire();

    std::function<void()> onTick;

private:
    friend class Scheduler;
    Scheduler* scheduler_;
    std::string name_;
    int interval_;
    bool enabled_ = false;
    bool retired_ = false;
    Millis due_ = 0;
    std::uint64_t order_ = 0;
};

class Scheduler {
public:
    using Dispatch = std::function<void(const std::function<void()>&)>;

    explicit Scheduler(TimeSource& source);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Every tick is run through `dispatch`, so that it counts as one event.
    void setDispatch(Dispatch dispatch) { dispatch_ = std::move(dispatch); }

    Millis now() const { return source_.now(); }
    // Due time of the earliest pending tick.
    std::optional<Millis> nextDue() const;
    // Delivers the earliest tick if it is due; false when none was.
    bool runNext();

private:
    friend class Timer;
    void add(Timer* timer);
    void remove(Timer* timer);
    void schedule(Timer* timer);
    void changed();
    Timer* earliest() const;

    TimeSource& source_;
    Dispatch dispatch_;
    std::vector<Timer*> timers_;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace tumbrix::platform
