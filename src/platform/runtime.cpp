/*
 * Runs event handlers one at a time. Every scheduler tick goes through dispatch(), which counts
 * how deeply handlers nest. When the outermost handler returns, the work deferred meanwhile is
 * run. Once endProgram() has run, dispatch() drops every handler.
 */
#include "platform/runtime.h"

namespace tumbrix::platform {

Runtime::Runtime(TimeSource& time, SoundOutput& sound, RandomSource& random, ProgramEnd& end,
                 std::filesystem::path workDir)
    : scheduler_(time), sound_(sound), random_(random), end_(end), workDir_(std::move(workDir)) {
    scheduler_.setDispatch([this](const std::function<void()>& tick) { dispatch(tick); });
}

void Runtime::endProgram() {
    if (ended_) return;
    ended_ = true;
    end_.end();
}

void Runtime::dispatch(const std::function<void()>& handler) {
    if (ended_) return;
    ++depth_;
    // The guard lowers the depth even if the handler throws, and the last one out runs the
    // deferred work.
    struct Leave {
        Runtime& rt;
        ~Leave() {
            if (--rt.depth_ == 0) rt.runDeferred();
        }
    } leave{*this};
    handler();
}

void Runtime::deferUntilIdle(std::function<void()> work) {
    deferred_.push_back(std::move(work));
    if (depth_ == 0) runDeferred();
}

void Runtime::runDeferred() {
    while (!deferred_.empty()) {
        auto work = std::move(deferred_.front());
        // Taken off the front before it runs, and with the depth raised, so work it defers is
        // queued behind it and run by this same loop.
        deferred_.erase(deferred_.begin());
        ++depth_;
        work();
        --depth_;
    }
}

}  // namespace tumbrix::platform
