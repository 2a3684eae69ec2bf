#include "platform/files/io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>

namespace tumbrix::platform {

namespace fs = std::filesystem;

void Descriptor::reset(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
}

bool writeFully(int fd, const char* bytes, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {
            errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::int64_t readFullyAt(int fd, char* bytes, std::size_t size, std::int64_t at) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, bytes + done, size - done, static_cast<off_t>(at) + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return static_cast<std::int64_t>(done);
}

bool finishFile(int fd, bool written) {
    int why = errno;
    bool whole = written;
    if (whole && ::fsync(fd) != 0) {
        whole = false;
        why = errno;
    }
    if (::close(fd) != 0 && whole) {
        whole = false;
        why = errno;
    }
    errno = why;
    return whole;
}

void syncFolder(const fs::path& folder) {
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return;
    ::fsync(dir);
    ::close(dir);
}

fs::path folderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

std::optional<fs::path> folderElsewhere(const fs::path& file, const fs::path& target) {
    std::error_code ec;
    const fs::path folder = fs::canonical(folderOf(target), ec);
    if (ec) return fs::absolute(folderOf(target), ec).lexically_normal();
    std::error_code homeEc;
    if (folder == fs::canonical(folderOf(file), homeEc) && !homeEc) return std::nullopt;
    return folder;
}

std::string folderInWords(const fs::path& file, const fs::path& target) {
    const std::optional<fs::path> folder = folderElsewhere(file, target);
    return folder ? folder->string() : "this folder";
}

namespace {

// Whether the system lets this run follow the link that `link` describes,
// in the folder that `folder` describes: not where everyone may write the
// folder and only a name's owner may remove it (a shared folder such as
// /tmp), unless the link is this run's user's or the folder owner's.
bool followable(const struct stat& link, const struct stat& folder) {
    const bool shared = (folder.st_mode & (S_ISVTX | S_IWOTH)) == (S_ISVTX | S_IWOTH);
    return !shared || link.st_uid == ::geteuid() || link.st_uid == folder.st_uid;
}

}  // namespace

std::optional<fs::path> followLinks(const fs::path& file, std::string& error) {
    // The system's own limit on links in a row.
    constexpr int kMostLinks = 40;
    fs::path at = file;
    for (int links = 0; links <= kMostLinks; ++links) {
        struct stat st {};
        // Anything but a link (a missing file too) is where the links end;
        // whatever else is wrong with it shows when it is used.
        if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return at;
        struct stat folder {};
        if (::stat(folderOf(at).c_str(), &folder) == 0 && !followable(st, folder)) {
            error = file.filename().string() + (links == 0 ? " is" : " leads through") +
                    " another user's link in a folder that everyone may write, which is not followed";
            return std::nullopt;
        }
        std::error_code ec;
        const fs::path to = fs::read_symlink(at, ec);
        if (ec) return at;
        at = to.is_absolute() ? to : folderOf(at) / to;
    }
    error = file.filename().string() + " is a link that leads round in a circle";
    return std::nullopt;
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

std::string standingAt(const fs::path& at) {
    struct stat st {};
    if (::lstat(at.c_str(), &st) != 0) return "nothing";
    return kindInWords(st.st_mode);
}

namespace {

std::string notAFile(const fs::path& file, bool linked, mode_t mode) {
    return file.filename().string() + (linked ? " leads to " : " is ") + kindInWords(mode) + ", not a file";
}

}  // namespace

std::optional<FoundFile> findPlainFile(const fs::path& file, std::string& error) {
    const std::optional<fs::path> target = followLinks(file, error);
    if (!target) return std::nullopt;
    FoundFile found;
    found.target = *target;
    found.linked = *target != file;
    if (::lstat(target->c_str(), &found.st) != 0) {
        const int why = errno;
        if (why == ENOENT) return found;
        error = file.filename().string() + " cannot be reached: " + causeInWords(why);
        return std::nullopt;
    }
    found.exists = true;
    if (!S_ISREG(found.st.st_mode)) {
        error = notAFile(file, found.linked, found.st.st_mode);
        return std::nullopt;
    }
    return found;
}

int openPlainFile(const fs::path& file, int flags, const char* doing, std::string& error, FoundFile* found) {
    std::optional<FoundFile> at = findPlainFile(file, error);
    if (!at) {
        errno = EINVAL;
        return -1;
    }
    const std::string cannot = file.filename().string() + " cannot be " + doing + ": ";
    // Without O_NONBLOCK a pipe put there meanwhile would hold the open
    // until someone writes to it.
    const int fd = ::open(at->target.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int why = errno;
        error = cannot + (at->exists ? causeInWords(why, at->st) : causeInWords(why));
        errno = why;
        return -1;
    }
    struct stat st {};
    const bool statted = ::fstat(fd, &st) == 0;
    const int statWhy = statted ? EINVAL : errno;
    if (!statted || !S_ISREG(st.st_mode)) {
        error = statted ? notAFile(file, at->linked, st.st_mode) : cannot + causeInWords(statWhy);
        ::close(fd);
        errno = statWhy;
        return -1;
    }
    // A plain file never blocks; its reads and writes go as usual.
    const int status = ::fcntl(fd, F_GETFL);
    if (status >= 0) ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
    at->exists = true;
    at->st = st;
    if (found) *found = *at;
    return fd;
}

bool matchOwnership(int fd, const struct stat& st) {
    struct stat mine {};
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
    case ENOTDIR: return "a folder on its way is a file";
    case EEXIST: return "the name is taken";
    case EIO: return "the disk reports a fault";
    case EBUSY:
    case ETXTBSY: return "it is in use";
    case ENAMETOOLONG: return "its name is too long";
    default: break;
    }
    // A rarer cause: the system's own words, in small letters.
    std::string words = std::strerror(err);
    if (!words.empty()) words[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(words[0])));
    return words;
}

}  // namespace tumbrix::platform
