#pragma once
// The outside services a run of the game uses besides screens and timers:
// sound output, random numbers and the end of the program. Each has a real
// implementation for the game and a scripted one for tests.

#include <string>

namespace tumbrix::platform {

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Starts `clip` on the sound holder `holder` ("Thegame.clk") and returns
    // at once; a holder already playing starts over.
    virtual void play(const std::string& holder, const std::string& clip) = 0;
    // The holder plays `clip`: an output that needs time to get a holder
    // ready does it now, so that its first play starts at once.
    virtual void prepare(const std::string& /*holder*/, const std::string& /*clip*/) {}
};

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Called before draws; a source seeded once keeps its stream going, so
    // that two draws in the same clock tick never repeat.
    virtual void seed() = 0;
    // Uniform in [0, 1).
    virtual double next() = 0;
};

class ProgramEnd {
public:
    virtual ~ProgramEnd() = default;
    virtual void end() = 0;
};

}  // namespace tumbrix::platform
