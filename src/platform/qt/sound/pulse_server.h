#pragma once
// The connection to the sound server, through PulseAudio's client library.
// The library runs on a thread of its own, which sleeps until the server or
// one of our timers has something for it; the game's threads reach the
// library under its lock.

#include <pulse/pulseaudio.h>

#include <string>

namespace tumbrix::platform::detail {

class PulseServer {
public:
    PulseServer();
    ~PulseServer();
    PulseServer(const PulseServer&) = delete;
    PulseServer& operator=(const PulseServer&) = delete;

    // Connects to `address` ("" for the desktop's server) and waits for the
    // answer: true once the server answers within `withinMs` and has a sink
    // to play on. Called once; giveUp() ends the wait at once.
    bool connect(const std::string& address, int withinMs);
    // From any thread, before or during connect().
    void giveUp();
    // Whether the server still answers (under the lock).
    bool connected() const;

    pa_context* context() const { return context_; }

    // The library's lock, held for a scope; callbacks already hold it.
    class Lock {
    public:
        explicit Lock(const PulseServer& server) : loop_(server.loop_) { pa_threaded_mainloop_lock(loop_); }
        ~Lock() { pa_threaded_mainloop_unlock(loop_); }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        pa_threaded_mainloop* loop_;
    };

private:
    bool answers(const std::string& address, int withinMs);

    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    bool running_ = false;
    // Set under the lock; the wait in connect() ends once it is.
    bool givenUp_ = false;
};

}  // namespace tumbrix::platform::detail
