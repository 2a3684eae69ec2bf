/*
 * Keeps a list of timers and delivers their ticks one at a time over a TimeSource. Each timer
 * registers itself when constructed, and schedule() stamps its due time and a rising order number.
 * earliest() picks the enabled timer with the lowest due time, with ties going to the lower order,
 * and changed() tells the source when that tick falls. runNext() reschedules the timer before its
 * handler runs, so the handler may change its interval or disable it.
 */
#include "platform/scheduler.h"

#include <algorithm>

namespace tumbrix::platform {

Timer::Timer(Scheduler& scheduler, std::string name, int intervalMs)
    : scheduler_(&scheduler), name_(std::move(name)), interval_(intervalMs) {
    scheduler_->add(this);
}

Timer::~Timer() {
    // Null when the scheduler was destroyed first or the timer was retired.
    if (scheduler_) scheduler_->remove(this);
}

void Timer::setInterval(int ms) {
    interval_ = ms;
    if (enabled_ && !retired_) {
        scheduler_->schedule(this);
        scheduler_->changed();
    }
}

void Timer::setEnabled(bool on) {
    // Enabling an enabled timer returns here, so its pending tick keeps its due time.
    if (retired_ || on == enabled_) return;
    enabled_ = on;
    if (on) scheduler_->schedule(this);
    scheduler_->changed();
}

void Timer::retire() {
    if (retired_) return;
    enabled_ = false;
    retired_ = true;
    scheduler_->remove(this);
    // Null from here on, so the destructor does not remove the timer again.
    scheduler_ = nullptr;
}

Scheduler::Scheduler(TimeSource& source) : source_(source) {}

Scheduler::~Scheduler() {
    // Timers that outlive the scheduler must not call back into it.
    for (Timer* t : timers_) t->scheduler_ = nullptr;
}

void Scheduler::add(Timer* timer) { timers_.push_back(timer); }

void Scheduler::remove(Timer* timer) {
    timers_.erase(std::remove(timers_.begin(), timers_.end(), timer), timers_.end());
    changed();
}

void Scheduler::schedule(Timer* timer) {
    // With now at 1000 and an interval of 250, the tick falls due at 1250.
    timer->due_ = source_.now() + timer->interval_;
    timer->order_ = nextOrder_++;
}

Timer* Scheduler::earliest() const {
    Timer* best = nullptr;
    for (Timer* t : timers_) {
        if (!t->enabled_ || t->interval_ <= 0) continue;  // an interval of 0 never ticks
        if (!best || t->due_ < best->due_ || (t->due_ == best->due_ && t->order_ < best->order_)) best = t;
    }
    return best;
}

std::optional<Millis> Scheduler::nextDue() const {
    if (Timer* t = earliest()) return t->due_;
    return std::nullopt;
}

void Scheduler::changed() { source_.wake(nextDue()); }

bool Scheduler::runNext() {
    Timer* timer = earliest();
    // Nothing is due yet, so the source is told again when to come back.
    if (!timer || timer->due_ > source_.now()) {
        changed();
        return false;
    }
    // The next tick is counted from this one; the handler may change that.
    schedule(timer);
    auto tick = [timer] {
        if (timer->onTick) timer->onTick();
    };
    if (dispatch_) dispatch_(tick);
    else tick();
    changed();
    return true;
}

}  // namespace tumbrix::platform
