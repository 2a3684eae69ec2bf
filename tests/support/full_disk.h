#pragma once
// A disk that fills up after `bytes`, for the code in its scope: a file size
// limit, under which a write past that size fails (with "file too large")
// as a write to a full disk does, instead of ending the program. The limit
// and the signal it raises are as they were when the scope ends.

#include <sys/resource.h>

#include <csignal>

namespace tumbrix::testkit {

class FullDisk {
public:
    explicit FullDisk(rlim_t bytes);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    struct rlimit was_ {};
    void (*handler_)(int) = SIG_DFL;
};

}  // namespace tumbrix::testkit
