#pragma once
// The one instance of a screen kind: built when first needed (its load step
// running inside the caller), discarded on request and built afresh later.

#include <functional>
#include <memory>

#include "platform/runtime.h"

namespace tumbrix::platform {

template <class T>
class ScreenSlot {
public:
    // `build` makes the screen and runs its load step.
    ScreenSlot(Runtime& runtime, std::function<std::unique_ptr<T>()> build)
        : runtime_(runtime), build_(std::move(build)) {}

    bool exists() const { return screen_ != nullptr; }
    T* find() const { return screen_.get(); }

    // The screen, built first when it does not exist.
    T& get() {
        if (!screen_) screen_ = build_();
        return *screen_;
    }

    // Shows the screen, building it first when it does not exist.
    T& show() {
        T& s = get();
        s.screen().show();
        return s;
    }

    // Stops its timers and drops its controls now; the object goes once the
    // running handler has returned.
    void discard() {
        if (!screen_) return;
        screen_->screen().discard();
        std::shared_ptr<T> gone(std::move(screen_));
        runtime_.deferUntilIdle([gone] {});
    }

private:
    Runtime& runtime_;
    std::function<std::unique_ptr<T>()> build_;
    std::unique_ptr<T> screen_;
};

}  // namespace tumbrix::platform
