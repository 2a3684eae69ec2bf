#pragma once
// A sound server of the tests' own: PulseAudio with a sink that goes
// nowhere, kept rendering in real time by a silent stream so that quiet lies
// between the sounds, and what the sink hears, recorded from its monitor and
// told apart into bursts as a listener would.

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tumbrix::testkit {

class PrivateSoundServer {
public:
    PrivateSoundServer();
    ~PrivateSoundServer();
    PrivateSoundServer(const PrivateSoundServer&) = delete;
    PrivateSoundServer& operator=(const PrivateSoundServer&) = delete;

    // Whether the server runs; if not, what it said.
    bool up() const { return up_; }
    std::string why() const;
    // Whether the silent stream still plays into the sink.
    bool rendering();
    // The server's address and a runtime folder of the player's, as a
    // desktop gives them to the programs it starts.
    std::vector<std::string> environment() const;

    // Starts recording the sink; returns once the recorder is taking sound
    // in, or "" and why it never did.
    std::string record();
    // Stops the recorder and gives what it took: mono, 44100 Hz.
    std::vector<std::int16_t> heard();

private:
    pid_t spawn(std::vector<std::string> args, const std::string& log, bool silentInput = false) const;
    std::string text(const std::string& file) const;

    std::string dir_;
    pid_t server_ = -1;
    pid_t silence_ = -1;
    pid_t recorder_ = -1;
    bool up_ = false;
};

// A run of 10 ms windows with a sample louder than 300, apart from the next
// by more than 50 ms of quiet.
struct Burst {
    int startMs;
    int lengthMs;
};
std::vector<Burst> bursts(const std::vector<std::int16_t>& mono44100);

}  // namespace tumbrix::testkit
