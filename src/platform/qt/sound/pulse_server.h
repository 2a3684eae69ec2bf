#pragma once
// The connection to the sound server, through PulseAudio's client library.
// The library runs on a thread of its own, which sleeps until the server or
// one of our timers has something for it; the game's thread reaches the
// library under its lock.

#include <pulse/pulseaudio.h>

#include <memory>

namespace tumbrix::platform::detail {

class PulseServer {
public:
    // Null unless a server answers in time and has a sink to play on.
    static std::unique_ptr<PulseServer> connect();
    ~PulseServer();
    PulseServer(const PulseServer&) = delete;
    PulseServer& operator=(const PulseServer&) = delete;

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
    PulseServer() = default;
    bool answers();

    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    bool running_ = false;
};

}  // namespace tumbrix::platform::detail
