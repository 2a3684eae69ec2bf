#pragma once
// Where a sound server would listen, a socket that never answers: it takes
// each connection and either holds it without a word or closes it at once,
// and notes when each came.

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tumbrix::testkit {

class UnansweringSocket {
public:
    enum class Then { hold, close };
    explicit UnansweringSocket(Then then);
    ~UnansweringSocket();
    UnansweringSocket(const UnansweringSocket&) = delete;
    UnansweringSocket& operator=(const UnansweringSocket&) = delete;

    // As PulseAudio names a server.
    std::string address() const { return "unix:" + path_; }
    // When each connection came.
    std::vector<std::chrono::steady_clock::time_point> connections() const;

private:
    void take();

    Then then_;
    std::string dir_;
    std::string path_;
    int listening_ = -1;
    int stopPipe_[2] = {-1, -1};
    std::vector<int> held_;
    mutable std::mutex mutex_;
    std::vector<std::chrono::steady_clock::time_point> connections_;
    std::thread taker_;
};

}  // namespace tumbrix::testkit
