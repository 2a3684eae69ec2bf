/*
 * Low-level descriptor and I/O helpers, and failure causes turned into words that other messages
 * put after a colon. writeFully and writeFullyAt share one retry loop and differ only in the call
 * it makes. readFullyAt is its reading twin, which stops at the end of the file. finishFile syncs
 * and closes a written file, keeping the first cause in errno. The rest put a file's mode, an
 * owner or an errno into words.
 */
#include "platform/files/io.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <vector>

namespace tumbrix::platform {

// Used by the destructor and by move assignment: a close error is dropped, and the old descriptor
// is closed before the new one is held.
void Descriptor::reset(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
}

namespace {

// Writes all of `bytes` by `write`, which writes some of what it is given
// after the first `done` bytes, going on after short writes.
template <typename Write>
bool writeAll(const char* bytes, std::size_t size, Write write) {
    std::size_t done = 0;
    while (done < size) {
        // The third argument lets a positional write aim just past the bytes already written.
        const ssize_t n = write(bytes + done, size - done, done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        // A write that takes nothing would loop forever, so it fails as EIO.
        if (n == 0) {
            errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

bool writeFully(int fd, const char* bytes, std::size_t size) {
    return writeAll(bytes, size, [fd](const char* from, std::size_t count, std::size_t) {
        return ::write(fd, from, count);
    });
}

bool writeFullyAt(int fd, const char* bytes, std::size_t size, std::int64_t at) {
    return writeAll(bytes, size, [fd, at](const char* from, std::size_t count, std::size_t done) {
        return ::pwrite(fd, from, count, static_cast<off_t>(at) + static_cast<off_t>(done));
    });
}

std::int64_t readFullyAt(int fd, char* bytes, std::size_t size, std::int64_t at) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, bytes + done, size - done, static_cast<off_t>(at) + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        // End of file: asking for 4096 bytes at offset 0 of a 10-byte file returns 10.
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return static_cast<std::int64_t>(done);
}

bool finishFile(int fd, bool written) {
    // Saved so that, when `written` is false, the caller's cause of failure survives the close.
    int why = errno;
    bool whole = written;
    if (whole && ::fsync(fd) != 0) {
        whole = false;
        why = errno;
    }
    // A close that fails after an earlier failure does not replace the first cause.
    if (::close(fd) != 0 && whole) {
        whole = false;
        why = errno;
    }
    errno = why;
    return whole;
}

const char* kindInWords(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISLNK(mode)) return "a link";
    if (S_ISREG(mode)) return "a file";
    return "something else";
}

bool matchOwnership(int fd, const struct stat& st) {
    struct stat mine {};
    // Owner and group are changed only where they differ, so a player who already owns the file
    // with that group needs no right to give it away.
    if (::fstat(fd, &mine) != 0) return false;
    // Only root may give a file away; a member of a group may give it that group.
    if ((mine.st_uid != st.st_uid || mine.st_gid != st.st_gid) && ::fchown(fd, st.st_uid, st.st_gid) != 0)
        return false;
    // After the owner, as a change of owner drops the set-id bits.
    return ::fchmod(fd, st.st_mode & 07777) == 0;
}

bool ownedByAnother(int err, const struct stat& st) {
    return (err == EACCES || err == EPERM) && st.st_uid != ::geteuid();
}

std::string userInWords(uid_t user) {
    if (user == ::geteuid()) return "this player";
    struct passwd entry {};
    struct passwd* found = nullptr;
    std::vector<char> buffer(4096);
    // getpwuid_r says ERANGE when the entry does not fit: the buffer doubles from 4096 bytes to at
    // most 1 MiB, after which the user is told by number.
    while (::getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) == ERANGE && buffer.size() < (1u << 20))
        buffer.resize(buffer.size() * 2);
    if (found && found->pw_name && *found->pw_name) return found->pw_name;
    return "user " + std::to_string(user);
}

std::string causeInWords(int err, const struct stat& st) {
    return ownedByAnother(err, st) ? "it belongs to another user" : causeInWords(err);
}

bool diskFull(int err) {
#ifdef EDQUOT
    if (err == EDQUOT) return true;
#endif
    return err == ENOSPC;
}

std::string causeInWords(int err) {
    switch (err) {
    case EACCES:
    case EPERM: return "permission is denied";
    case EROFS: return "the disk is read-only";
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return "the disk is full";
    case EISDIR: return "it is a folder";
    case ELOOP: return "it is a link";
    case ENOENT: return "it does not exist";
    case ENOTDIR: return "a folder on its way is not a folder";
    case EEXIST: return "the name is taken";
    case EIO: return "the disk reports a fault";
    case EBUSY:
    case ETXTBSY: return "it is in use";
    case ENAMETOOLONG: return "its name is too long";
    default: break;
    }
    // A rarer cause: the system's own words, in small letters.
    std::string words = std::strerror(err);
    // A small first letter, so that the words read on after a colon like the other causes.
    if (!words.empty()) words[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(words[0])));
    return words;
}

}  // namespace tumbrix::platform
