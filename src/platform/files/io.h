#pragma once
// Small POSIX helpers shared by the code that reads and writes the player's
// files: whole writes, syncing a folder, following links to the file they
// lead to, opening only plain files and never blocking on anything else,
// and the cause of a failure in words a player can act on.

#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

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

// Reads up to `size` bytes at offset `at`, going on after short reads: how
// many were read (fewer only at the end of the file), or -1 with errno set.
std::int64_t readFullyAt(int fd, char* bytes, std::size_t size, std::int64_t at);

// Ends the writing of a file of ours open at `fd`: when `written` (all its
// bytes went out) syncs it to the disk, then closes it either way. True
// when the whole file is on the disk; else errno tells why, from the first
// step that failed.
bool finishFile(int fd, bool written);

// Makes a name made or renamed in `folder` last; a folder that cannot be
// synced is no loss to the file itself.
void syncFolder(const std::filesystem::path& folder);

// Whether `a` and `b` describe one file (the same device and inode).
inline bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The folder a file lies in ("." for a bare name).
std::filesystem::path folderOf(const std::filesystem::path& file);

// The folder that `target`, what the name `file` stands for (or a file
// beside it), really lies in, whatever links the way there passes; none
// where it is the folder of `file` itself.
std::optional<std::filesystem::path> folderElsewhere(const std::filesystem::path& file,
                                                     const std::filesystem::path& target);
// The same in words: "this folder", or where it lies.
std::string folderInWords(const std::filesystem::path& file, const std::filesystem::path& target);

// The file that `file` stands for: `file` itself, or, when it is a link, the
// file at the end of its links (which need not exist yet). A link is
// followed only where the system would follow it for a program that opens
// it: in a folder that is sticky and that everyone may write, only a link
// of this run's user or of the folder's owner, at every step. None, with a
// reason in `error`, when the links go round in a circle or lead through
// a link that is not followed. Every name the game uses is found here.
std::optional<std::filesystem::path> followLinks(const std::filesystem::path& file, std::string& error);

// What the file `mode` describes is, in words, for what is no plain file:
// "a folder", "a pipe", "a socket", "a device".
const char* kindInWords(mode_t mode);
// What stands at `at` itself (a link is not followed), in words: "a link",
// or as kindInWords says; "nothing" where nothing stands.
std::string standingAt(const std::filesystem::path& at);

// What stands at the end of a name's links, looked at without opening it.
struct FoundFile {
    std::filesystem::path target;  // the name itself, or where its links lead
    bool linked = false;           // the name is a link
    bool exists = false;
    struct stat st {};  // when it exists
};

// Finds what `file` stands for, and refuses what can hold no file's bytes:
// links in a circle, a folder, pipe, socket or device at their end, and a
// place that cannot be looked at. A missing file is found, not refused. None, with a sentence in `error` that
// names `file` ("bestscores leads to a device, not a file"), when refused.
std::optional<FoundFile> findPlainFile(const std::filesystem::path& file, std::string& error);

// Opens the plain file that `file` stands for with `flags` (O_CREAT makes a
// missing one, mode 0666 less the umask). It never blocks on what stands
// there and never follows a link put there meanwhile: whatever is not a
// plain file once opened is refused too. The descriptor, with what was found
// in `found`; or -1 with a sentence in `error`, such as "bestscores cannot
// be <doing>: it belongs to another user", and errno set by the refusal.
int openPlainFile(const std::filesystem::path& file, int flags, const char* doing, std::string& error,
                  FoundFile* found = nullptr);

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

// Why a call failed with `err`, in plain words: "permission is denied",
// "the disk is full".
std::string causeInWords(int err);
// The same for a call on the file `st` describes: a permission denied on
// a file of another user is told as "it belongs to another user".
std::string causeInWords(int err, const struct stat& st);
// Whether a permission denied with `err` on that file is down to its owner.
bool ownedByAnother(int err, const struct stat& st);

}  // namespace tumbrix::platform
