#include "platform/files/lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <thread>

#include "platform/files/access.h"
#include "platform/files/copy.h"
#include "platform/files/io.h"
#include "platform/files/temp_file.h"
#include "platform/files/write_steps.h"

namespace tumbrix::platform {

namespace {

constexpr std::chrono::milliseconds kStep{10};
// How long a run waits before it takes the turn, so that a run that saves
// again and again beside runs that seldom wait long keeps its pace; and how
// long at most a run leaves the lock to another's turn, so that a run that
// stopped while it waited (one stopped from a terminal, or in a debugger),
// which holds its turn, keeps nobody waiting for more than a moment.
constexpr std::chrono::milliseconds kPatience{100};
constexpr std::chrono::milliseconds kMoment{250};
constexpr std::size_t kMarkSize = sizeof kLockMark - 1;

std::string lockNameOf(const FilePlace& place) { return place.beside(".lock"); }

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

// The access of the file that stands at `place` now, read through the
// file opened to read, for a lock made for it: none where no file stands.
// A file that another run swapped in since the file was found is the one
// read: the lock serves whatever file the name holds. False, with a
// sentence in `error`, where it cannot be read, or what stands there now
// is no plain file.
bool accessNow(const FilePlace& place, std::optional<FileAccess>& access, std::string& error) {
    access.reset();
    const std::string cannot = place.beside(".lock") + " cannot be made: ";
    const Descriptor fd(place.open(place.name(), O_RDONLY));
    struct stat st {};
    if (!fd.open() && errno == ENOENT) return true;
    if (!fd.open() || ::fstat(fd.get(), &st) != 0) {
        const int why = errno;
        error = place.name() + " cannot be read: " + (place.look(place.name(), st) == 0 ? causeInWords(why, st)
                                                                                         : causeInWords(why));
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        error = cannot + place.name() + " is " + kindInWords(st.st_mode) + " now";
        return false;
    }
    access = FileAccess::of(fd.get());
    if (access) return true;
    const int why = errno;
    error = cannot + "the access of " + place.name() + " cannot be read: " + causeInWords(why);
    return false;
}

// A new lock file under a temp name beside the file at `place`, holding
// the mark, with the access that `access` gives a lock where there is one
// (a file still to be made has none), synced: its descriptor, open to read
// and write, and its temp name in `temp`; or -1 with errno set, and then
// no temp file stays.
int makeLock(const FilePlace& place, const std::optional<FileAccess>& access, std::string& temp) {
    Descriptor fd(makeTempBeside(place, 0666, temp));
    if (!fd.open()) return -1;
    if ((access && !giveAccess(fd.get(), *access, Share::Lock)) || !writeFullyAt(fd.get(), kLockMark, kMarkSize, 0) ||
        ::fsync(fd.get()) != 0) {
        const int why = errno;
        ::unlinkat(place.folder(), temp.c_str(), 0);
        errno = why;
        return -1;
    }
    return fd.release();
}

// A run that has found the lock busy for a while takes the turn, so that a
// run that lets the lock go and takes it again at once cannot keep it from
// a run that waits: a lock of the lock file's first byte, of the kind an
// open file holds, which a flock never meets. A run that does not hold the
// turn leaves the lock alone for a moment while another holds it. The
// system lets the turn go with the file, however its holder ends; where
// the disk keeps no such locks, no turn is taken, and runs wait as they
// would without.
struct flock turnOf(short type) {
    struct flock turn {};
    turn.l_type = type;
    turn.l_whence = SEEK_SET;
    turn.l_start = 0;
    turn.l_len = 1;
    return turn;
}

bool takeTurn(int fd) {
    // A lock file open only to read is locked as a reader locks it.
    const int mode = ::fcntl(fd, F_GETFL);
    struct flock turn = turnOf(mode >= 0 && (mode & O_ACCMODE) != O_RDONLY ? F_WRLCK : F_RDLCK);
    return ::fcntl(fd, F_OFD_SETLK, &turn) == 0;
}

bool othersTurn(int fd) {
    struct flock turn = turnOf(F_WRLCK);
    return ::fcntl(fd, F_OFD_GETLK, &turn) == 0 && turn.l_type != F_UNLCK;
}

void letTurnGo(int fd) {
    struct flock turn = turnOf(F_UNLCK);
    ::fcntl(fd, F_OFD_SETLK, &turn);
}

// Where the lock file open at `fd` is one of the game's, alone under its
// name, that shuts out a user who may write the file at `place`: the
// access of that file, for the lock that replaces it; else none.
std::optional<FileAccess> wantsRenewing(const FilePlace& place, int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1 || !holdsLockMarkAlone(fd))
        return std::nullopt;
    // A renewal only mends the lock: where an access cannot be read, the
    // lock stands as it is.
    std::optional<FileAccess> file;
    std::string ignored;
    if (!accessNow(place, file, ignored) || !file) return std::nullopt;
    const std::optional<FileAccess> lock = FileAccess::of(fd);
    if (!lock || !shutsOutAWriter(*file, *lock)) return std::nullopt;
    return file;
}

}  // namespace

bool holdsLockMarkAlone(int fd) {
    struct stat st {};
    char bytes[kMarkSize];
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size == static_cast<off_t>(kMarkSize) &&
           readFullyAt(fd, bytes, kMarkSize, 0) == static_cast<std::int64_t>(kMarkSize) &&
           std::memcmp(bytes, kLockMark, kMarkSize) == 0;
}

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
    if (!findPlainFile(place, error_)) return fail(Failure::Other, error_);
    name_ = place.name();
    folder_ = place.folderInWords();
    const std::string lockName = lockNameOf(place);

    fd_ = openStanding(place, lockName);
    // None stands: one is made whole under a temp name of ours with the
    // access the file's users need, and only then given its name, so that
    // no run ever opens a lock made too narrow. Where another run named its
    // own meanwhile, that one is used; a temp file taken away by a run
    // tidying leftovers is made again.
    constexpr int kTries = 10;
    for (int i = 0; make && fd_ < 0 && errno == ENOENT && i < kTries; ++i) {
        std::optional<FileAccess> access;
        if (std::string why; !accessNow(place, access, why)) return fail(Failure::Other, why);
        std::string temp;
        const int fd = makeLock(place, access, temp);
        if (fd < 0) break;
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
        if (stands && (why == EACCES || why == EPERM)) {
            const std::string owner = userInWords(st.st_uid);
            return fail(Failure::Other, lockName + " cannot be opened: it belongs to " + owner +
                                            ", and shuts this player out. A lock that the game made is mended "
                                            "the next time " + owner + " plays here, where the disk can swap "
                                            "files; " + owner + " may also remove it while no game runs here");
        }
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

bool FileLock::stillNamed(const FilePlace& place) const {
    struct stat held {};
    struct stat named {};
    return ::fstat(fd_, &held) == 0 && place.look(lockNameOf(place), named) == 0 && sameFile(held, named);
}

bool FileLock::hold(const FilePlace& place, bool make, int operation, std::chrono::milliseconds wait) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point began = Clock::now();
    const Clock::time_point until = began + wait;
    bool turn = false;  // held on the lock file open now
    std::optional<Clock::time_point> leftSince;  // since when another's turn was let go first
    for (;;) {
        const Clock::time_point now = Clock::now();
        bool leave = !turn && othersTurn(fd_);
        if (leave && !leftSince) leftSince = now;
        leave = leave && now - *leftSince < kMoment;
        if (!leave) {
            if (::flock(fd_, operation | LOCK_NB) == 0) {
                if (turn) letTurnGo(fd_);
                // A lock renewed meanwhile: the new one is the lock now.
                if (stillNamed(place)) return true;
                if (!open(place, make)) return false;
                turn = false;  // it went with the file
                continue;
            }
            if (errno == EINTR) continue;
            const int why = errno;
            if (why != EWOULDBLOCK) return fail(Failure::Other, name_ + " cannot be locked: " + causeInWords(why));
            if (!turn && now - began >= kPatience) turn = takeTurn(fd_);
        }
        // The turn goes with the file as the wait ends.
        if (now >= until) return fail(Failure::Busy, "Another game is using " + name_ + " just now");
        std::this_thread::sleep_for(kStep);
    }
}

void FileLock::renew(const FilePlace& place) {
    const std::optional<FileAccess> access = wantsRenewing(place, fd_);
    if (!access) return;
    std::string ignored;
    std::string temp;
    Descriptor fresh(makeLock(place, access, temp));
    // Held before it has the lock's name, so that no other run takes it first.
    const bool held = fresh.open() && ::flock(fresh.get(), LOCK_EX | LOCK_NB) == 0;
    if (held) reached(WriteStep::NewLockMade);
    if (!held ||
        ::renameat2(place.folder(), temp.c_str(), place.folder(), lockNameOf(place).c_str(), RENAME_EXCHANGE) != 0) {
        // Nothing but a swap puts a new lock in its place: a rename could
        // take a name that another program gave a file of its own meanwhile.
        if (held && cannotSwap(errno))
            note_ = lockNameOf(place) + " shuts out players who may write " + place.name() +
                    ", and this disk cannot swap a new lock into its place. Remove it while no game runs here, "
                    "and the next game makes one that lets them in";
        if (fresh.open()) ::unlinkat(place.folder(), temp.c_str(), 0);
        return;
    }
    struct stat old {};
    struct stat out {};
    if (::fstat(fd_, &old) == 0 && place.look(temp, out) == 0 && sameFile(old, out)) {
        ::unlinkat(place.folder(), temp.c_str(), 0);
        place.sync();
        ::close(fd_);
        fd_ = fresh.release();
        return;
    }
    // Another program put something under the lock's name meanwhile: it
    // goes back there; where it cannot, it is kept aside, and the new lock
    // is the one held.
    if (::renameat2(place.folder(), temp.c_str(), place.folder(), lockNameOf(place).c_str(), RENAME_EXCHANGE) == 0) {
        ::unlinkat(place.folder(), temp.c_str(), 0);
    } else {
        (void)keepUnderCopyName(place, temp, ignored);
        ::close(fd_);
        fd_ = fresh.release();
    }
    place.sync();
}

bool FileLock::shutsOutAWriter(const FilePlace& place) {
    const Descriptor fd(place.open(lockNameOf(place), O_RDONLY));
    return fd.open() && wantsRenewing(place, fd.get()).has_value();
}

bool FileLock::take(const FilePlace& place, std::chrono::milliseconds wait) {
    note_.clear();
    if (!open(place, true) || !hold(place, true, LOCK_EX, wait)) return false;
    renew(place);
    // Whatever a renewal met, the lock held is the one under its name; where
    // it is not, the one that is named is taken, and the one held let go.
    return stillNamed(place) || (open(place, true) && hold(place, true, LOCK_EX, wait));
}

bool FileLock::takeToRead(const FilePlace& place, std::chrono::milliseconds wait) {
    return open(place, false) && hold(place, false, LOCK_SH, wait);
}

}  // namespace tumbrix::platform
