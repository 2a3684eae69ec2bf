#include "platform/files/copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <vector>

#include "platform/files/access.h"
#include "platform/files/temp_file.h"

namespace tumbrix::platform {

namespace fs = std::filesystem;

namespace {

// How many numbered copies are tried before giving up.
constexpr int kMostCopies = 1000;

fs::path copyName(const fs::path& target, int n) {
    fs::path name = target;
    name += ".bak";
    if (n > 0) name += "." + std::to_string(n);
    return name;
}

// Where the disk keeps no links, or keeps none for this run.
bool noLinks(int err) { return err == EPERM || err == ENOTSUP || err == EOPNOTSUPP || err == EMLINK; }

// Copies the bytes of `from` between `begin` and `end` to the same place
// of `to`.
bool copyRange(int from, int to, off_t begin, off_t end, std::vector<char>& buffer) {
    for (off_t at = begin; at < end;) {
        const std::size_t want = static_cast<std::size_t>(std::min<off_t>(end - at, static_cast<off_t>(buffer.size())));
        const std::int64_t got = readFullyAt(from, buffer.data(), want, at);
        if (got < 0) return false;
        if (static_cast<std::size_t>(got) < want) {
            // The file is shorter than it said: it changed under the copy.
            errno = EIO;
            return false;
        }
        if (::lseek(to, at, SEEK_SET) < 0 || !writeFully(to, buffer.data(), want)) return false;
        at += static_cast<off_t>(want);
    }
    return true;
}

// Gives `file` the first free name for a copy of `target` by `give`
// (a link or a rename, never replacing anything): its path, or none with
// errno set.
template <typename Give>
std::optional<fs::path> firstFreeCopyName(const fs::path& file, const fs::path& target, Give give) {
    for (int n = 0; n < kMostCopies; ++n) {
        const fs::path copy = copyName(target, n);
        if (give(file, copy)) return copy;
        if (errno != EEXIST) return std::nullopt;
    }
    errno = EEXIST;
    return std::nullopt;
}

std::string noCopy(const fs::path& target, int why) {
    const std::string cause = why == EEXIST ? "every name for it up to " +
                                                  copyName(target, kMostCopies - 1).filename().string() + " is taken"
                                            : causeInWords(why);
    return "No copy of " + target.filename().string() + " can be made: " + cause;
}

}  // namespace

bool copyData(int from, int to) {
    struct stat st {};
    if (::fstat(from, &st) != 0) return false;
    const off_t size = st.st_size;
    std::vector<char> buffer(1 << 16);
    for (off_t at = 0; at < size;) {
        // Only the stretches that hold data; where the system cannot tell,
        // all of the file does.
        off_t data = ::lseek(from, at, SEEK_DATA);
        if (data < 0 && errno == ENXIO) break;  // nothing but a hole to the end
        if (data < 0 && errno != EINVAL && errno != ENOTSUP && errno != EOPNOTSUPP) return false;
        if (data < 0) data = at;
        off_t hole = ::lseek(from, data, SEEK_HOLE);
        if (hole < 0 || hole > size) hole = size;
        if (!copyRange(from, to, data, hole, buffer)) return false;
        at = hole;
    }
    return ::ftruncate(to, size) == 0;
}

bool sameData(int a, int b) {
    struct stat sa {};
    struct stat sb {};
    if (::fstat(a, &sa) != 0 || ::fstat(b, &sb) != 0 || sa.st_size != sb.st_size) return false;
    const off_t size = sa.st_size;
    // Where the next data of `fd` from `at` begins; the end where only a
    // hole is left, and `at` itself where the system cannot tell.
    const auto nextData = [size](int fd, off_t at) {
        const off_t data = ::lseek(fd, at, SEEK_DATA);
        if (data >= 0) return std::min(data, size);
        return errno == ENXIO ? size : at;
    };
    const auto holeFrom = [size](int fd, off_t at) {
        const off_t hole = ::lseek(fd, at, SEEK_HOLE);
        return hole < 0 ? size : std::min(hole, size);
    };
    std::vector<char> x(1 << 16), y(1 << 16);
    for (off_t at = 0; at < size;) {
        // The next stretch where either file holds data, to where both
        // are in a hole again; both read as zeros before it.
        const off_t begin = std::min(nextData(a, at), nextData(b, at));
        if (begin >= size) break;
        const off_t end = std::max(holeFrom(a, begin), holeFrom(b, begin));
        for (off_t from = begin; from < end;) {
            const std::size_t want = static_cast<std::size_t>(std::min<off_t>(end - from, static_cast<off_t>(x.size())));
            const std::int64_t got = readFullyAt(a, x.data(), want, from);
            if (got <= 0 || readFullyAt(b, y.data(), want, from) != got ||
                !std::equal(x.begin(), x.begin() + got, y.begin()))
                return false;
            from += static_cast<off_t>(got);
        }
        at = end;
    }
    return true;
}

bool linkWithoutReplacing(const fs::path& file, const fs::path& name) {
    if (::link(file.c_str(), name.c_str()) == 0) return true;
    if (!noLinks(errno)) return false;
    return ::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0;
}

bool renameWithoutReplacing(const fs::path& file, const fs::path& name) {
    if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A disk that cannot rename without replacing: the new name first,
    // then the old one goes. A run cut in between leaves both names.
    if (::link(file.c_str(), name.c_str()) != 0) return false;
    ::unlink(file.c_str());
    return true;
}

std::optional<fs::path> copyBeside(int from, const FoundFile& found,
                                   const std::function<std::optional<fs::path>(const fs::path& temp)>& name) {
    fs::path temp;
    const int to = makeTempBeside(found.target, 0600, temp);
    if (to < 0) return std::nullopt;
    // Exactly the file's access, or none beyond this run's own.
    if (const std::optional<FileAccess> access = FileAccess::of(from)) giveAccess(to, *access, Share::Copy);
    std::optional<fs::path> copy;
    if (finishFile(to, copyData(from, to))) copy = name(temp);
    const int why = errno;
    ::unlink(temp.c_str());
    if (copy) syncFolder(folderOf(found.target));
    errno = why;
    return copy;
}

std::optional<fs::path> keepCopy(int fd, const FoundFile& found, std::string& error) {
    const std::optional<fs::path> copy = copyBeside(
        fd, found, [&](const fs::path& temp) { return firstFreeCopyName(temp, found.target, linkWithoutReplacing); });
    if (!copy) error = noCopy(found.target, errno);
    return copy;
}

std::optional<fs::path> keepCopy(const fs::path& file, std::string& error) {
    FoundFile found;
    const int fd = openPlainFile(file, O_RDONLY, "read", error, &found);
    if (fd < 0) return std::nullopt;
    std::optional<fs::path> copy = keepCopy(fd, found, error);
    ::close(fd);
    return copy;
}

std::optional<fs::path> setAside(int fd, const FoundFile& found, std::string& error) {
    // The descriptor's own file, through the name the system gives it;
    // where the system gives none, the name, while it still names that file.
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    const auto link = [&](const fs::path&, const fs::path& name) {
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
        if (errno != ENOENT || ::access("/proc/self/fd", F_OK) == 0) return false;
        struct stat now {};
        if (::lstat(found.target.c_str(), &now) != 0 || !sameFile(now, found.st)) {
            errno = ESTALE;
            return false;
        }
        return ::link(found.target.c_str(), name.c_str()) == 0;
    };
    const std::optional<fs::path> copy = firstFreeCopyName(found.target, found.target, link);
    if (copy) {
        syncFolder(folderOf(found.target));
        return copy;
    }
    if (noLinks(errno)) return keepCopy(fd, found, error);
    error = noCopy(found.target, errno);
    return std::nullopt;
}

std::optional<fs::path> keepAsCopy(const fs::path& file, const fs::path& target, std::string& error) {
    const std::optional<fs::path> copy = firstFreeCopyName(file, target, renameWithoutReplacing);
    if (!copy) {
        error = noCopy(target, errno);
        return copy;
    }
    syncFolder(folderOf(target));
    return copy;
}

std::optional<fs::path> copyNameOf(const fs::path& target, const struct stat& st) {
    for (int n = 0; n < kMostCopies; ++n) {
        const fs::path copy = copyName(target, n);
        struct stat at {};
        if (::lstat(copy.c_str(), &at) == 0 && sameFile(at, st)) return copy;
    }
    return std::nullopt;
}

}  // namespace tumbrix::platform
