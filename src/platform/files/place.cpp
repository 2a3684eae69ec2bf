#include "platform/files/place.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <deque>
#include <vector>

namespace tumbrix::platform {

namespace fs = std::filesystem;

namespace {

// The system's own limit on links in a row.
constexpr int kMostLinks = 40;

constexpr int kFolderFlags = O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// Whether the system lets this run follow the link that `link` describes,
// in the folder that `folder` describes: not where everyone may write the
// folder and only a name's owner may remove it (a shared folder such as
// /tmp), unless the link is this run's user's or the folder owner's.
bool followable(const struct stat& link, const struct stat& folder) {
    const bool shared = (folder.st_mode & (S_ISVTX | S_IWOTH)) == (S_ISVTX | S_IWOTH);
    return !shared || link.st_uid == ::geteuid() || link.st_uid == folder.st_uid;
}

// The parts of a path, in order; empty parts and "." go.
void pushParts(std::deque<std::string>& parts, const fs::path& path) {
    std::deque<std::string> own;
    for (const fs::path& part : path.relative_path()) {
        const std::string name = part.string();
        if (!name.empty() && name != ".") own.push_back(name);
    }
    parts.insert(parts.begin(), own.begin(), own.end());
}

// What the link `name` in `folder` holds; none with errno set.
std::optional<std::string> readLink(int folder, const std::string& name) {
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t n = ::readlinkat(folder, name.c_str(), buffer.data(), buffer.size());
        if (n < 0) return std::nullopt;
        if (static_cast<std::size_t>(n) < buffer.size()) return std::string(buffer.data(), static_cast<std::size_t>(n));
        if (buffer.size() >= (1u << 16)) {
            errno = ENAMETOOLONG;
            return std::nullopt;
        }
        buffer.resize(buffer.size() * 2);
    }
}

std::string notAFile(const FilePlace& place, mode_t mode) {
    return place.given() + (place.linked() ? " leads to " : " is ") + kindInWords(mode) + ", not a file";
}

}  // namespace

std::optional<FilePlace> FilePlace::find(const fs::path& file, std::string& error) {
    FilePlace place;
    place.given_ = file.filename().string();
    const std::string cannot = place.given_ + " cannot be reached: ";
    const auto failed = [&](int why) {
        error = cannot + causeInWords(why);
        return std::nullopt;
    };
    // A folder on the way that is something else: "a file", "a link".
    const auto onTheWay = [&](const std::string& is) {
        error = cannot + "a folder on its way is " + is;
        return std::nullopt;
    };

    const auto startAt = [&](bool atRoot) {
        Descriptor start(::open(atRoot ? "/" : ".", kFolderFlags));
        if (atRoot) {
            place.real_ = "/";
        } else {
            std::error_code ec;
            place.real_ = fs::current_path(ec);
            if (ec) place.real_ = ".";
        }
        return start;
    };
    Descriptor folder = startAt(file.is_absolute());
    if (!folder.open()) return failed(errno);
    place.spelled_ = file.parent_path();
    fs::path home;  // where the name asked for lies

    std::deque<std::string> parts;
    pushParts(parts, file);
    // The name asked for, until a link takes its place.
    bool asked = true;
    int links = 0;
    // A part that another program changes between the look and the open
    // is looked at again, a few times.
    int changes = 0;
    const auto lookAgain = [&](const std::string& part) {
        parts.push_front(part);
        return ++changes <= kMostLinks;
    };
    while (!parts.empty()) {
        const std::string part = parts.front();
        parts.pop_front();
        const bool last = parts.empty();
        if (last && asked) home = place.real_;
        struct stat st {};
        if (part == ".." && !last) {
            folder.reset(::openat(folder.get(), "..", kFolderFlags));
            if (!folder.open()) return failed(errno);
            place.real_ = place.real_.parent_path();
            continue;
        }
        if (::fstatat(folder.get(), part.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            const int why = errno;
            // Nothing at the end is a file still to be made.
            if (last && why == ENOENT) {
                place.name_ = part;
                break;
            }
            if (why == ENOENT) {
                error = cannot + "a folder on its way does not exist";
                return std::nullopt;
            }
            return failed(why);
        }
        if (S_ISLNK(st.st_mode)) {
            struct stat in {};
            if (::fstat(folder.get(), &in) != 0) return failed(errno);
            if (!followable(st, in)) {
                error = place.given_ + (last && asked ? " is" : " leads through") +
                        " another user's link in a folder that everyone may write, which is not followed";
                return std::nullopt;
            }
            if (++links > kMostLinks) {
                error = place.given_ + " is a link that leads round in a circle";
                return std::nullopt;
            }
            const std::optional<std::string> to = readLink(folder.get(), part);
            if (!to && errno == EINVAL) {
                if (lookAgain(part)) continue;
                error = cannot + "a folder on its way keeps changing";
                return std::nullopt;
            }
            if (!to) return failed(errno);
            const fs::path leadsTo(*to);
            if (last) place.spelled_ = (leadsTo.is_absolute() ? leadsTo : place.spelled_ / leadsTo).parent_path();
            if (leadsTo.is_absolute()) {
                folder = startAt(true);
                if (!folder.open()) return failed(errno);
            }
            pushParts(parts, leadsTo);
            if (parts.empty()) parts.push_back(".");  // a link to "/" or "."
            place.linked_ = true;
            asked = false;
            continue;
        }
        if (last) {
            place.name_ = part;
            break;
        }
        if (!S_ISDIR(st.st_mode)) return onTheWay(kindInWords(st.st_mode));
        // Opened without following: a link put there since is refused.
        Descriptor next(::openat(folder.get(), part.c_str(), kFolderFlags));
        if (!next.open()) {
            const int why = errno;
            if (why != ENOTDIR && why != ELOOP) return failed(why);
            if (lookAgain(part)) continue;
            error = cannot + "a folder on its way keeps changing";
            return std::nullopt;
        }
        folder = std::move(next);
        place.real_ /= part;
    }
    if (place.name_.empty()) place.name_ = ".";
    place.elsewhere_ = place.real_.lexically_normal() != home.lexically_normal();
    place.folder_ = std::make_shared<const Descriptor>(std::move(folder));
    return place;
}

std::string FilePlace::folderInWords() const { return elsewhere_ ? real_.string() : "this folder"; }

std::string FilePlace::shown(const std::string& name) const { return elsewhere_ ? (real_ / name).string() : name; }

int FilePlace::look(const std::string& name, struct stat& st) const {
    return ::fstatat(folder(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 ? 0 : errno;
}

int FilePlace::open(const std::string& name, int flags, mode_t mode) const {
    // Without O_NONBLOCK a pipe put there would hold the open until someone
    // writes to it.
    const int fd = ::openat(folder(), name.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, mode);
    if (fd < 0 || (flags & O_PATH) != 0) return fd;
    struct stat st {};
    // A plain file never blocks; its reads and writes go as usual.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && (flags & O_NONBLOCK) == 0) {
        const int status = ::fcntl(fd, F_GETFL);
        if (status >= 0) ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
    }
    return fd;
}

std::string FilePlace::standing(const std::string& name) const {
    struct stat st {};
    if (look(name, st) != 0) return "nothing";
    return kindInWords(st.st_mode);
}

int FilePlace::openToList() const { return ::openat(folder(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC); }

void FilePlace::sync() const {
    const Descriptor dir(openToList());
    if (dir.open()) ::fsync(dir.get());
}

std::optional<FoundFile> findPlainFile(const FilePlace& place, std::string& error) {
    FoundFile found;
    found.place = place;
    if (const int why = place.look(place.name(), found.st); why != 0) {
        if (why == ENOENT) return found;
        error = place.given() + " cannot be reached: " + causeInWords(why);
        return std::nullopt;
    }
    found.exists = true;
    if (!S_ISREG(found.st.st_mode)) {
        error = notAFile(place, found.st.st_mode);
        return std::nullopt;
    }
    return found;
}

int openPlainFile(const FilePlace& place, int flags, const char* doing, std::string& error, FoundFile* found) {
    std::optional<FoundFile> at = findPlainFile(place, error);
    if (!at) {
        errno = EINVAL;
        return -1;
    }
    const std::string cannot = place.given() + " cannot be " + doing + ": ";
    const int fd = place.open(place.name(), flags, 0666);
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
        error = statted ? notAFile(place, st.st_mode) : cannot + causeInWords(statWhy);
        ::close(fd);
        errno = statWhy;
        return -1;
    }
    at->exists = true;
    at->st = st;
    if (found) *found = *at;
    return fd;
}

}  // namespace tumbrix::platform
