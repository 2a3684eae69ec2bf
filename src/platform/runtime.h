#pragma once
// One run of the program: its timers, sound, random numbers, working folder
// and end, and the rule that every event handler runs to completion.

#include <filesystem>
#include <functional>
#include <vector>

#include "platform/scheduler.h"
#include "platform/services.h"

namespace tumbrix::platform {

class Runtime {
public:
    Runtime(TimeSource& time, SoundOutput& sound, RandomSource& random, ProgramEnd& end,
            std::filesystem::path workDir);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    Scheduler& scheduler() { return scheduler_; }
    SoundOutput& sound() { return sound_; }
    RandomSource& random() { return random_; }
    // Where the game keeps its files.
    const std::filesystem::path& workDir() const { return workDir_; }

    // Ends the program at once: no handler runs after this one.
    void endProgram();
    bool ended() const { return ended_; }

    // Runs one event handler to completion. Work deferred while it runs is
    // done once the outermost handler has returned.
    void dispatch(const std::function<void()>& handler);
    // Defers `work` until no handler is running (at once when none is).
    void deferUntilIdle(std::function<void()> work);
    bool inHandler() const { return depth_ > 0; }

private:
    void runDeferred();

    Scheduler scheduler_;
    SoundOutput& sound_;
    RandomSource& random_;
    ProgramEnd& end_;
    std::filesystem::path workDir_;
    bool ended_ = false;
    int depth_ = 0;
    std::vector<std::function<void()>> deferred_;
};

}  // namespace tumbrix::platform
