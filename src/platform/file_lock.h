#pragma once
// A lock that lets one run at a time change a file that several runs of the
// game may share. It is an advisory lock on a file `<file>.lock` beside the
// file (at the end of its links); that file is made when missing, never
// written and never removed, so no run can take the lock while another
// holds it. The system lets the lock go when its holder ends, however it
// ends. Nothing that cannot hold a file's bytes (a folder, a pipe, a
// device) is locked, and no lock file is made beside it.

#include <chrono>
#include <filesystem>
#include <string>

namespace tumbrix::platform {

class FileLock {
public:
    FileLock() = default;
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Takes the lock of `file`, waiting up to `wait` (real time, in short
    // steps) while another run holds it. False, with a reason in error(),
    // when it cannot be had.
    [[nodiscard]] bool take(const std::filesystem::path& file, std::chrono::milliseconds wait);
    void release();
    bool held() const { return fd_ >= 0; }

    const std::string& error() const { return error_; }

private:
    bool fail(std::string message);

    int fd_ = -1;
    std::string error_;
};

}  // namespace tumbrix::platform
