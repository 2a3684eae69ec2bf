#pragma once
// A sound server of the tests' own: PulseAudio with a sink that goes
// nowhere, kept rendering in real time by a silent stream so that quiet lies
// between the sounds, and what the sink hears, recorded from its monitor and
// told apart into bursts as a listener would. It can be stopped and started
// again at the same address, as a desktop's server restarts.

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace tumbrix::testkit {

class PrivateSoundServer {
public:
    // Starts the server (see start()).
    PrivateSoundServer();
    ~PrivateSoundServer();
    PrivateSoundServer(const PrivateSoundServer&) = delete;
    PrivateSoundServer& operator=(const PrivateSoundServer&) = delete;

    // Starts the server and waits until it takes connections, however slow
    // the machine, unless it stops first: then it cannot run here.
    void start();
    // Kills the server, as a crash would, with its silent stream and the
    // recorder.
    void stop();
    // Whether the server runs; if not, whether it could not run at all, and
    // what it said.
    bool up() const { return up_; }
    bool cannotRun() const { return cannotRun_; }
    std::string why() const;
    // Whether the silent stream still plays into the sink.
    bool rendering();
    // The server's address, as PulseAudio names it.
    std::string address() const { return "unix:" + socket(); }

    // Starts recording the sink; returns once the recorder is taking sound
    // in, or "" and why it never did.
    std::string record();
    // What the recorder has taken so far, and once it is stopped: mono,
    // 44100 Hz.
    const std::vector<std::int16_t>& heardSoFar();
    const std::vector<std::int16_t>& heard();
    // How many samples hold what the sink played until `moment`: the sink
    // plays in real time, and the recording began no sooner than the
    // recorder was started. A recorder that falls behind has fewer.
    std::size_t samplesUntil(std::chrono::steady_clock::time_point moment) const;

private:
    std::string socket() const { return dir_ + "/native"; }
    pid_t spawn(std::vector<std::string> args, const std::string& log, bool silentInput = false) const;
    std::string text(const std::string& file) const;

    std::string dir_;
    pid_t server_ = -1;
    pid_t silence_ = -1;
    pid_t recorder_ = -1;
    bool up_ = false;
    bool cannotRun_ = false;
    std::chrono::steady_clock::time_point recordedFrom_;
    std::ifstream recording_;
    std::vector<std::int16_t> samples_;
};

// A run of 10 ms windows with a sample louder than 300, apart from the next
// by more than `quietMs` of quiet: 50 ms tells sounds apart as a listener
// would; 0 parts two runs at any quiet window.
struct Burst {
    int startMs;
    int lengthMs;
};
std::vector<Burst> bursts(const std::vector<std::int16_t>& mono44100, int quietMs = 50);

}  // namespace tumbrix::testkit
