#include "platform/files/lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <thread>

#include "platform/files/access.h"
#include "platform/files/copy.h"
#include "platform/files/io.h"
#include "platform/files/temp_file.h"
#include "platform/files/trust.h"

namespace tumbrix::platform {

namespace fs = std::filesystem;

namespace {

constexpr std::chrono::milliseconds kStep{20};

constexpr int kOpenFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

// The lock file that stands, opened without following a link and without
// blocking on anything odd standing there; -1 with errno set. A lock file
// in a folder that is now read-only still locks.
int openStanding(const fs::path& path) {
    int fd = ::open(path.c_str(), O_RDWR | kOpenFlags);
    if (fd < 0 && (errno == EACCES || errno == EROFS)) {
        const int why = errno;
        fd = ::open(path.c_str(), O_RDONLY | kOpenFlags);
        if (fd < 0 && errno == ENOENT) errno = why;
    }
    return fd;
}

// The lock file, made whole first when none stands: under a temp name of
// ours it gets the access the file's users need, and only then its name,
// so that no run ever opens a lock made too narrow. Where another run
// named its own meanwhile, that one is used. -1 with errno set; `made`
// says whether this run made it.
int openOrMake(const fs::path& path, const FoundFile& found, const std::optional<FileAccess>& access, bool& made) {
    made = false;
    // A temp file taken away by a run tidying leftovers is made again.
    constexpr int kTries = 10;
    for (int i = 0; i < kTries; ++i) {
        const int standing = openStanding(path);
        if (standing >= 0 || errno != ENOENT) return standing;
        fs::path temp;
        const int fd = makeTempBeside(found.target, 0666, temp);
        if (fd < 0) return -1;
        if (access) giveAccess(fd, *access, Share::Lock);
        const bool named = linkWithoutReplacing(temp, path);
        const int why = errno;
        ::unlink(temp.c_str());
        if (named) {
            syncFolder(folderOf(path));
            made = true;
            return fd;
        }
        ::close(fd);
        errno = why;
        if (why != EEXIST && why != ENOENT) return -1;
    }
    errno = EEXIST;
    return -1;
}

// The access of the file that `found` describes, read through a
// descriptor that names that file without opening it (so that neither
// reading it nor a pipe put there meanwhile is needed); none where it
// cannot be told, or the name no longer names it.
std::optional<FileAccess> accessOf(const FoundFile& found) {
    if (!found.exists) return std::nullopt;
    const Descriptor named(::open(found.target.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    if (!named.open() || ::fstat(named.get(), &st) != 0 || !sameFile(st, found.st)) return std::nullopt;
    return FileAccess::of(named.get());
}

}  // namespace

FileLock::~FileLock() { release(); }

void FileLock::release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool FileLock::fail(Failure failure, std::string message) {
    release();
    failure_ = failure;
    error_ = std::move(message);
    return false;
}

bool FileLock::open(const fs::path& file, bool make) {
    release();
    failure_ = Failure::None;
    cause_.clear();
    // What cannot hold a file (a folder, a device) gets no lock file beside it.
    const std::optional<FoundFile> found = findPlainFile(file, error_);
    if (!found) return fail(Failure::Other, error_);
    name_ = found->target.filename().string();
    folder_ = folderInWords(file, found->target);
    fs::path path = found->target;
    path += ".lock";
    const std::string lockName = path.filename().string();

    bool made = false;
    const std::optional<FileAccess> access = make ? accessOf(*found) : std::nullopt;
    fd_ = make ? openOrMake(path, *found, access, made) : ::open(path.c_str(), O_RDONLY | kOpenFlags);
    if (fd_ < 0) {
        const int why = errno;
        const std::string standing = standingAt(path);
        if (standing != "a file" && standing != "nothing")
            return fail(Failure::Other, lockName + " stands in the way: it is " + standing);
        if (!make)
            return fail(why == ENOENT ? Failure::Missing : Failure::Other,
                        lockName + " cannot be read: " + causeInWords(why));
        if (standing == "a file") return fail(Failure::Other, lockName + " cannot be opened: " + causeInWords(why));
        cause_ = causeInWords(why);
        return fail(Failure::CannotBeMade, lockName + " cannot be made in " + folder_ + ": " + cause_);
    }
    struct stat st {};
    if (::fstat(fd_, &st) != 0) {
        const int why = errno;
        return fail(Failure::Other, lockName + " cannot be opened: " + causeInWords(why));
    }
    if (!S_ISREG(st.st_mode))
        return fail(Failure::Other, lockName + " stands in the way: it is " + kindInWords(st.st_mode));
    // A lock made before follows the file's access as it is now, where it
    // is this run's user's own and nobody but a writer of the file could
    // have written it. Any other is used as it stands.
    if (make && !made && access && st.st_uid == ::geteuid() && whyNotAWritersOwn(*found, access, fd_, st).empty())
        giveAccess(fd_, *access, Share::Lock);
    return true;
}

bool FileLock::hold(int operation, std::chrono::milliseconds wait) {
    const auto until = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (::flock(fd_, operation | LOCK_NB) == 0) return true;
        if (errno == EINTR) continue;
        const int why = errno;
        if (why != EWOULDBLOCK) return fail(Failure::Other, name_ + " cannot be locked: " + causeInWords(why));
        if (std::chrono::steady_clock::now() >= until)
            return fail(Failure::Busy, "Another game is using " + name_ + " just now");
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
