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

// The permissions of the lock of a file with permissions `mode`: read and
// write for whoever may write the file, read for whoever may only read it
// (reading is all a lock needs; the lock file is never written).
mode_t lockMode(mode_t mode) {
    mode_t lock = 0;
    for (const int shift : {6, 3, 0}) {
        const mode_t read = static_cast<mode_t>(S_IROTH << shift);
        const mode_t write = static_cast<mode_t>(S_IWOTH << shift);
        if ((mode & write) != 0) lock |= read | write;
        else if ((mode & read) != 0) lock |= read;
    }
    return lock;
}

// Lets every user of the file `file` describes use the lock file open at
// `fd`, as far as the system allows: the file's group (and owner, which
// only root may give) and lockMode's permissions, whatever the umask of
// the run that made it. Only the lock file's owner may change them.
void shareLock(int fd, const struct stat& file) {
    struct stat lock {};
    if (::fstat(fd, &lock) != 0 || (lock.st_uid != ::geteuid() && ::geteuid() != 0)) return;
    if ((lock.st_uid != file.st_uid || lock.st_gid != file.st_gid) && ::fchown(fd, file.st_uid, file.st_gid) != 0)
        (void)::fchown(fd, static_cast<uid_t>(-1), file.st_gid);
    const mode_t wanted = lockMode(file.st_mode);
    if ((lock.st_mode & 07777) != wanted) (void)::fchmod(fd, wanted);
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
        const std::string standing = standingAt(path);
        if (standing != "a file" && standing != "nothing") return fail(lockName + " stands in the way: it is " + standing);
        if (!make) return fail(lockName + " cannot be read: " + causeInWords(why));
        if (standing == "a file") return fail(lockName + " cannot be opened: " + causeInWords(why));
        return fail("No file can be made beside " + name_ + ": " + causeInWords(why));
    }
    struct stat st {};
    if (::fstat(fd_, &st) != 0) {
        const int why = errno;
        return fail(lockName + " cannot be opened: " + causeInWords(why));
    }
    if (!S_ISREG(st.st_mode)) return fail(lockName + " stands in the way: it is " + kindInWords(st.st_mode));
    if (make && found->exists) shareLock(fd_, found->st);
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
