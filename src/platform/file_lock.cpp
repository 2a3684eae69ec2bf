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

constexpr int kOpenFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

// The lock file, opened (and made when missing) without following a link
// and without blocking on anything odd standing there; -1 with errno set.
int makeLockFile(const fs::path& path) {
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | kOpenFlags, 0666);
    // A lock file made earlier in a folder that is now read-only still locks.
    if (fd < 0 && (errno == EACCES || errno == EROFS)) {
        const int why = errno;
        fd = ::open(path.c_str(), O_RDONLY | kOpenFlags);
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

bool FileLock::open(const fs::path& file, bool make) {
    release();
    // What cannot hold a file (a folder, a device) gets no lock file beside it.
    const std::optional<FoundFile> found = findPlainFile(file, error_);
    if (!found) return false;
    name_ = found->target.filename().string();
    fs::path path = found->target;
    path += ".lock";
    const std::string lockName = path.filename().string();

    fd_ = make ? makeLockFile(path) : ::open(path.c_str(), O_RDONLY | kOpenFlags);
    if (fd_ < 0) {
        const int why = errno;
        if (why == ELOOP || why == EISDIR || why == ENXIO)
            return fail(lockName + " stands in the way: " + (why == EISDIR ? "it is a folder" : "it is a link"));
        if (!make) return fail(lockName + " cannot be read: " + causeInWords(why));
        return fail("No file can be made beside " + name_ + ": " + causeInWords(why));
    }
    struct stat st {};
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode))
        return fail(lockName + " stands in the way: it is not a plain file");
    return true;
}

bool FileLock::hold(int operation, std::chrono::milliseconds wait) {
    const auto until = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (::flock(fd_, operation | LOCK_NB) == 0) return true;
        if (errno == EINTR) continue;
        const int why = errno;
        if (why != EWOULDBLOCK) return fail(name_ + " cannot be locked: " + causeInWords(why));
        if (std::chrono::steady_clock::now() >= until) return fail("Another game is using " + name_ + " just now");
        std::this_thread::sleep_for(kStep);
    }
}

bool FileLock::take(const fs::path& file, std::chrono::milliseconds wait) {
    return open(file, true) && hold(LOCK_EX, wait);
}

bool FileLock::takeToRead(const fs::path& file, std::chrono::milliseconds wait) {
    return open(file, false) && hold(LOCK_SH, wait);
}

}  // namespace tumbrix::platform
