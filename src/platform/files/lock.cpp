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

namespace tumbrix::platform {

namespace {

constexpr std::chrono::milliseconds kStep{20};

// The lock file that stands, opened without following a link and without
// blocking on anything odd standing there; -1 with errno set. A lock file
// in a folder that is now read-only still locks.
int openStanding(const FilePlace& place, const std::string& name) {
    int fd = place.open(name, O_RDWR);
    if (fd < 0 && (errno == EACCES || errno == EROFS)) {
        const int why = errno;
        fd = place.open(name, O_RDONLY);
        if (fd < 0 && errno == ENOENT) errno = why;
    }
    return fd;
}

// The access of the file that `found` describes, read through the file
// opened to read; none, with a sentence in `error`, where it cannot be
// read or no longer stands at its place.
std::optional<FileAccess> accessOf(const FoundFile& found, std::string& error) {
    const FilePlace& place = found.place;
    const Descriptor fd(place.open(place.name(), O_RDONLY));
    struct stat st {};
    if (!fd.open() || ::fstat(fd.get(), &st) != 0) {
        const int why = errno;
        error = place.name() + " cannot be read: " + causeInWords(why, found.st);
        return std::nullopt;
    }
    std::optional<FileAccess> access;
    if (S_ISREG(st.st_mode) && sameFile(st, found.st)) access = FileAccess::of(fd.get());
    else errno = ESTALE;
    if (!access) {
        const int why = errno;
        error = place.beside(".lock") + " cannot be made: the access of " + place.name() + " cannot be read: " +
                causeInWords(why);
    }
    return access;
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

bool FileLock::open(const FilePlace& place, bool make) {
    release();
    failure_ = Failure::None;
    cause_.clear();
    // What cannot hold a file (a folder, a device) gets no lock file beside it.
    const std::optional<FoundFile> found = findPlainFile(place, error_);
    if (!found) return fail(Failure::Other, error_);
    name_ = place.name();
    folder_ = place.folderInWords();
    const std::string lockName = place.beside(".lock");

    fd_ = openStanding(place, lockName);
    // None stands: one is made whole under a temp name of ours with the
    // access the file's users need, and only then given its name, so that
    // no run ever opens a lock made too narrow. Where another run named its
    // own meanwhile, that one is used; a temp file taken away by a run
    // tidying leftovers is made again.
    constexpr int kTries = 10;
    for (int i = 0; make && fd_ < 0 && errno == ENOENT && i < kTries; ++i) {
        std::optional<FileAccess> access;
        if (found->exists) {
            std::string why;
            access = accessOf(*found, why);
            if (!access) return fail(Failure::Other, why);
        }
        std::string temp;
        const int fd = makeTempBeside(place, 0666, temp);
        if (fd < 0) break;
        if (access) giveAccess(fd, *access, Share::Lock);
        const bool named = linkWithoutReplacing(place, temp, lockName);
        const int why = errno;
        ::unlinkat(place.folder(), temp.c_str(), 0);
        if (named) {
            place.sync();
            fd_ = fd;
            break;
        }
        ::close(fd);
        fd_ = why == EEXIST ? openStanding(place, lockName) : -1;
        if (fd_ < 0 && why != EEXIST) errno = why;
    }
    if (fd_ < 0) {
        const int why = errno;
        struct stat st {};
        const bool stands = place.look(lockName, st) == 0;
        if (stands && !S_ISREG(st.st_mode))
            return fail(Failure::Other, lockName + " stands in the way: it is " + kindInWords(st.st_mode));
        if (!make)
            return fail(why == ENOENT ? Failure::Missing : Failure::Other,
                        lockName + " cannot be read: " + causeInWords(why));
        if (stands && (why == EACCES || why == EPERM))
            return fail(Failure::Other, lockName + " cannot be opened: it belongs to " + userInWords(st.st_uid) +
                                            ", and shuts this player out, which is not the game's doing");
        if (stands) return fail(Failure::Other, lockName + " cannot be opened: " + causeInWords(why));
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

bool FileLock::take(const FilePlace& place, std::chrono::milliseconds wait) {
    return open(place, true) && hold(LOCK_EX, wait);
}

bool FileLock::takeToRead(const FilePlace& place, std::chrono::milliseconds wait) {
    return open(place, false) && hold(LOCK_SH, wait);
}

bool FileLock::take(const std::filesystem::path& file, std::chrono::milliseconds wait) {
    const std::optional<FilePlace> place = FilePlace::find(file, error_);
    return place ? take(*place, wait) : fail(Failure::Other, error_);
}

bool FileLock::takeToRead(const std::filesystem::path& file, std::chrono::milliseconds wait) {
    const std::optional<FilePlace> place = FilePlace::find(file, error_);
    return place ? takeToRead(*place, wait) : fail(Failure::Other, error_);
}

}  // namespace tumbrix::platform
