#pragma once
// Small POSIX helpers shared by the code that reads and writes the player's
// files: descriptors, whole reads and writes, and the cause of a failure in
// words a player can act on. Where a file lies and how its names are found
// is place.h.

#include <sys/stat.h>
#include <sys/types.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <string>

namespace tumbrix::platform {

// An open file that is closed when its holder goes.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(Descriptor&& other) noexcept : fd_(other.release()) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) reset(other.release());
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    bool open() const { return fd_ >= 0; }
    // Hands the file on, to be closed by whoever takes it.
    int release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }
    // Closes the file held, and holds `fd` instead.
    void reset(int fd = -1);

private:
    int fd_ = -1;
};

// Writes all of `bytes` to `fd`, going on after short writes. On failure
// errno tells why.
bool writeFully(int fd, const char* bytes, std::size_t size);

// Writes all of `bytes` to `fd` at offset `at`. On failure errno tells why.
bool writeFullyAt(int fd, const char* bytes, std::size_t size, std::int64_t at);

// Reads up to `size` bytes at offset `at`, going on after short reads: how
// many were read (fewer only at the end of the file), or -1 with errno set.
std::int64_t readFullyAt(int fd, char* bytes, std::size_t size, std::int64_t at);

// Ends the writing of a file of ours open at `fd`: when `written` (all its
// bytes went out) syncs it to the disk, then closes it either way. True
// when the whole file is on the disk; else errno tells why, from the first
// step that failed.
bool finishFile(int fd, bool written);

// Whether `a` and `b` describe one file (the same device and inode).
inline bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// What the file `mode` describes is, in words, for what is no plain file:
// "a folder", "a pipe", "a socket", "a device".
const char* kindInWords(mode_t mode);

// Gives the file open at `fd`, one this run made, the owner, group and
// permissions of the file that `st` describes, so that whoever could use
// that file can use this one. False, with errno set, when it could not be
// given all three, and so cannot stand in for that file: the system lets
// only root give a file away, and a player give it only a group of their
// own. What was not given is left as it was (the permissions too, when the
// owner or group could not be given).
bool matchOwnership(int fd, const struct stat& st);

// Whether `err` says the disk (or the user's share of it) is full.
bool diskFull(int err);

// Whether `err`, from a swap of two names (renameat2 with RENAME_EXCHANGE),
// says the disk or system cannot swap names at all.
inline bool cannotSwap(int err) { return err == EINVAL || err == ENOSYS || err == ENOTSUP || err == EOPNOTSUPP; }

// Why a call failed with `err`, in plain words: "permission is denied",
// "the disk is full".
std::string causeInWords(int err);
// The same for a call on the file `st` describes: a permission denied on
// a file of another user is told as "it belongs to another user".
std::string causeInWords(int err, const struct stat& st);
// Whether a permission denied with `err` on that file is down to its owner.
bool ownedByAnother(int err, const struct stat& st);
// Who `user` is, in words: "this player", the user's login name, or
// "user 1234" where the system knows no name for them.
std::string userInWords(uid_t user);

}  // namespace tumbrix::platform
