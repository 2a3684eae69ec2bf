#pragma once
// A runtime for tests: virtual time, recorded sounds, scripted random draws,
// a recorded program end and a fresh working folder.

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/runtime.h"
#include "platform/virtual_clock.h"

namespace tumbrix::testkit {

struct PlayedSound {
    std::string holder;  // "Thegame.clk"
    std::string clip;    // "Clk1.wav"
    platform::Millis at;
};

class RecordingSound final : public platform::SoundOutput {
public:
    explicit RecordingSound(const platform::VirtualClock& clock) : clock_(clock) {}
    void play(const std::string& holder, const std::string& clip) override {
        played.push_back({holder, clip, clock_.now()});
    }
    std::vector<PlayedSound> played;

private:
    const platform::VirtualClock& clock_;
};

class ScriptedRandom final : public platform::RandomSource {
public:
    void seed() override { ++seeds; }
    // The scripted draws first, then 0.5 for ever.
    double next() override;
    std::deque<double> draws;
    int seeds = 0;
    int drawn = 0;
};

class RecordingEnd final : public platform::ProgramEnd {
public:
    void end() override { ++ends; }
    int ends = 0;
};

class FakeRuntime {
public:
    FakeRuntime();
    ~FakeRuntime();

    platform::Runtime& runtime() { return runtime_; }
    // Advances virtual time and lets the toolkit tidy up after it.
    void advance(platform::Millis ms);

    platform::VirtualClock clock;
    RecordingSound sound{clock};
    ScriptedRandom random;
    RecordingEnd end;
    std::filesystem::path workDir;

private:
    platform::Runtime runtime_;
};

// Deletes toolkit objects whose deletion was put off.
void settle();

}  // namespace tumbrix::testkit
