/*
 * Runs a Unix-domain stream socket in a fresh temporary directory, with a background thread that
 * accepts connections. The thread records each arrival time under the mutex, then either keeps the
 * descriptor open or closes it, and never reads or writes. The destructor wakes the thread through
 * a pipe, joins it, then closes the held connections and removes the directory.
 */
#include "assets/unanswering_socket.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace tumbrix::testkit {

UnansweringSocket::UnansweringSocket(Then then) : then_(then) {
    char dir[] = "/tmp/tumbrix-socket-XXXXXX";
    if (!::mkdtemp(dir)) std::abort();
    dir_ = dir;
    path_ = dir_ + "/native";
    listening_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address was zero-filled and at most size − 1 bytes are copied, so the path stays
    // terminated.
    std::strncpy(address.sun_path, path_.c_str(), sizeof address.sun_path - 1);
    if (listening_ < 0 || ::bind(listening_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listening_, 16) != 0 || ::pipe2(stopPipe_, O_CLOEXEC) != 0)
        std::abort();
    taker_ = std::thread([this] { take(); });
}

UnansweringSocket::~UnansweringSocket() {
    (void)!::write(stopPipe_[1], "", 1);
    taker_.join();
    for (int fd : held_) ::close(fd);
    for (int fd : {listening_, stopPipe_[0], stopPipe_[1]}) ::close(fd);
    std::filesystem::remove_all(dir_);
}

std::vector<std::chrono::steady_clock::time_point> UnansweringSocket::connections() const {
    std::lock_guard lock(mutex_);
    return connections_;
}

void UnansweringSocket::take() {
    for (;;) {
        pollfd waiting[2] = {{listening_, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
        if (::poll(waiting, 2, -1) < 0) continue;
        // The stop pipe is checked before accepting, so a connection pending at shutdown is left
        // unaccepted.
        if (waiting[1].revents) return;
        const int connection = ::accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        {
            std::lock_guard lock(mutex_);
            connections_.push_back(std::chrono::steady_clock::now());
        }
        // held_ is touched only by this thread until the destructor's join, so it needs no lock.
        if (then_ == Then::hold) held_.push_back(connection);
        else ::close(connection);
    }
}

}  // namespace tumbrix::testkit
