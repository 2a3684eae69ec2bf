#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <thread>

#include "platform/file_io.h"

namespace tumbrix::platform {

namespace fs = std::filesystem;

namespace {

constexpr std::chrono::milliseconds kStep{20};

// The lock file, opened without following a link and without blocking on
// anything odd standing there; -1 with errno set.
int openLockFile(const fs::path& path) {
    const int flags = O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = ::open(path.c_str(), O_RDWR | flags, 0666);
    // A lock file made earlier in a folder that is now read-only still locks.
    if (fd < 0 && (errno == EACCES || errno == EROFS)) {
        const int why = errno;
        fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT) errno = why;
    }
    return fd;
}

}  // namespace

FileLock::~FileLock() { release(); }

void FileLock::release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool FileLock::fail(std::string message) {
    release();
    error_ = std::move(message);
    return false;
}

bool FileLock::take(const fs::path& file, std::chrono::milliseconds wait) {
    release();
    // What cannot hold a file (a folder, a device) gets no lock file beside it.
    const std::optional<FoundFile> found = findPlainFile(file, error_);
    if (!found) return false;
    const std::string name = found->target.filename().string();
    fs::path path = found->target;
    path += ".lock";
    const std::string lockName = path.filename().string();

    fd_ = openLockFile(path);
    if (fd_ < 0) {
        const int why = errno;
        if (why == ELOOP || why == EISDIR || why == ENXIO)
            return fail(lockName + " stands in the way: " + (why == EISDIR ? "it is a folder" : "it is a link"));
        return fail("No file can be made beside " + name + ": " + causeInWords(why));
    }
    struct stat st {};
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode))
        return fail(lockName + " stands in the way: it is not a plain file");

    const auto until = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return true;
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return fail(name + " cannot be locked: " + causeInWords(errno));
        if (std::chrono::steady_clock::now() >= until) return fail("Another game is using " + name + " just now");
        std::this_thread::sleep_for(kStep);
    }
}

}  // namespace tumbrix::platform
