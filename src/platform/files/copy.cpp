#include "platform/files/copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "platform/files/access.h"
#include "platform/files/temp_file.h"

namespace tumbrix::platform {

namespace fs = std::filesystem;

namespace {

// How many numbered copies are tried before giving up.
constexpr int kMostCopies = 1000;
constexpr std::size_t kChunk = 1 << 16;

std::string copyName(const FilePlace& place, int n) {
    std::string name = place.beside(".bak");
    if (n > 0) name += "." + std::to_string(n);
    return name;
}

// Where the disk keeps no links, or keeps none for this run.
bool noLinks(int err) { return err == EPERM || err == ENOTSUP || err == EOPNOTSUPP || err == EMLINK; }

// Gives the name `name` the first free copy name by `give` (a link or a
// rename, never replacing anything): that name, or none with errno set.
template <typename Give>
std::optional<std::string> firstFreeCopyName(const FilePlace& place, const std::string& name, Give give) {
    for (int n = 0; n < kMostCopies; ++n) {
        const std::string copy = copyName(place, n);
        if (give(place, name, copy)) return copy;
        if (errno != EEXIST) return std::nullopt;
    }
    errno = EEXIST;
    return std::nullopt;
}

std::string noCopy(const FilePlace& place, int why) {
    const std::string cause =
        why == EEXIST ? "every name for it up to " + copyName(place, kMostCopies - 1) + " is taken" : causeInWords(why);
    return "No copy of " + place.name() + " can be made: " + cause;
}

}  // namespace

namespace {

// The copy name before the first free one that holds just the bytes of the
// file open at `fd` (and is not that file itself); none where none does.
std::optional<std::string> copyHolding(const FilePlace& place, int fd) {
    struct stat file {};
    if (::fstat(fd, &file) != 0) return std::nullopt;
    for (int n = 0; n < kMostCopies; ++n) {
        const std::string copy = copyName(place, n);
        struct stat st {};
        if (place.look(copy, st) != 0) break;
        if (!S_ISREG(st.st_mode) || st.st_size != file.st_size || sameFile(st, file)) continue;
        const Descriptor held(place.open(copy, O_RDONLY));
        struct stat opened {};
        if (held.open() && ::fstat(held.get(), &opened) == 0 && sameFile(opened, st) &&
            sameData(held.get(), 0, fd, 0, file.st_size))
            return copy;
    }
    return std::nullopt;
}

}  // namespace

bool eachDataStretch(int fd, std::int64_t at, std::int64_t length,
                     const std::function<bool(std::int64_t from, const char* bytes, std::size_t size)>& seen) {
    const std::int64_t end = at + length;
    std::vector<char> buffer(kChunk);
    for (std::int64_t pos = at; pos < end;) {
        // Only the stretches that hold data; where the system cannot tell,
        // all of the file does.
        off_t data = ::lseek(fd, static_cast<off_t>(pos), SEEK_DATA);
        if (data < 0 && errno == ENXIO) break;  // nothing but a hole to the end
        if (data < 0 && errno != EINVAL && errno != ENOTSUP && errno != EOPNOTSUPP) return false;
        if (data < 0) data = static_cast<off_t>(pos);
        if (data >= end) break;
        off_t hole = ::lseek(fd, data, SEEK_HOLE);
        if (hole < 0 || hole > end) hole = static_cast<off_t>(end);
        for (std::int64_t from = data; from < hole;) {
            const std::size_t want = static_cast<std::size_t>(std::min<std::int64_t>(hole - from, kChunk));
            const std::int64_t got = readFullyAt(fd, buffer.data(), want, from);
            if (got < 0) return false;
            if (static_cast<std::size_t>(got) < want) {
                // The file is shorter than it said: it changed under the read.
                errno = EIO;
                return false;
            }
            if (!seen(from - at, buffer.data(), want)) return false;
            from += static_cast<std::int64_t>(want);
        }
        pos = hole;
    }
    return true;
}

bool copyData(int from, std::int64_t fromAt, int to, std::int64_t toAt, std::int64_t length) {
    const bool copied = eachDataStretch(from, fromAt, length, [&](std::int64_t at, const char* bytes, std::size_t size) {
        return writeFullyAt(to, bytes, size, toAt + at);
    });
    return copied && ::ftruncate(to, static_cast<off_t>(toAt + length)) == 0;
}

bool copyData(int from, int to) {
    struct stat st {};
    return ::fstat(from, &st) == 0 && copyData(from, 0, to, 0, st.st_size);
}

bool sameData(int a, std::int64_t aAt, int b, std::int64_t bAt, std::int64_t length) {
    struct stat sa {};
    struct stat sb {};
    if (::fstat(a, &sa) != 0 || ::fstat(b, &sb) != 0 || sa.st_size < aAt + length || sb.st_size < bAt + length)
        return false;
    // Where the next data of `fd` from `at` (counted from `base`) begins;
    // the end where only a hole is left, and `at` itself where the system
    // cannot tell.
    const auto nextData = [length](int fd, std::int64_t base, std::int64_t at) -> std::int64_t {
        const off_t data = ::lseek(fd, static_cast<off_t>(base + at), SEEK_DATA);
        if (data >= 0) return std::min<std::int64_t>(data - base, length);
        return errno == ENXIO ? length : at;
    };
    const auto holeFrom = [length](int fd, std::int64_t base, std::int64_t at) -> std::int64_t {
        const off_t hole = ::lseek(fd, static_cast<off_t>(base + at), SEEK_HOLE);
        return hole < 0 ? length : std::min<std::int64_t>(hole - base, length);
    };
    std::vector<char> x(kChunk), y(kChunk);
    for (std::int64_t at = 0; at < length;) {
        // The next stretch where either file holds data, to where both
        // are in a hole again; both read as zeros before it.
        const std::int64_t begin = std::min(nextData(a, aAt, at), nextData(b, bAt, at));
        if (begin >= length) break;
        const std::int64_t end = std::max(holeFrom(a, aAt, begin), holeFrom(b, bAt, begin));
        for (std::int64_t from = begin; from < end;) {
            const std::size_t want = static_cast<std::size_t>(std::min<std::int64_t>(end - from, kChunk));
            const std::int64_t got = readFullyAt(a, x.data(), want, aAt + from);
            if (got <= 0 || readFullyAt(b, y.data(), want, bAt + from) != got ||
                !std::equal(x.begin(), x.begin() + got, y.begin()))
                return false;
            from += got;
        }
        at = end;
    }
    return true;
}

bool linkWithoutReplacing(const FilePlace& place, const std::string& name, const std::string& as) {
    if (::linkat(place.folder(), name.c_str(), place.folder(), as.c_str(), 0) == 0) return true;
    if (!noLinks(errno)) return false;
    return ::renameat2(place.folder(), name.c_str(), place.folder(), as.c_str(), RENAME_NOREPLACE) == 0;
}

bool renameWithoutReplacing(const FilePlace& place, const std::string& name, const std::string& as) {
    if (::renameat2(place.folder(), name.c_str(), place.folder(), as.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A disk that cannot rename without replacing: the new name first,
    // then the old one goes. A run cut in between leaves both names.
    if (::linkat(place.folder(), name.c_str(), place.folder(), as.c_str(), 0) != 0) return false;
    ::unlinkat(place.folder(), name.c_str(), 0);
    return true;
}

std::optional<std::string> writeBeside(const FilePlace& place, const FileAccess& access,
                                       const std::function<bool(int to)>& fill,
                                       const std::function<std::optional<std::string>(const std::string& temp)>& name,
                                       Descriptor* made) {
    std::string temp;
    Descriptor to(makeTempBeside(place, 0600, temp));
    if (!to.open()) return std::nullopt;
    std::optional<std::string> named;
    // Exactly the file's access, before a byte of it is written.
    if (giveAccess(to.get(), access, Share::Copy) && fill(to.get()) && ::fsync(to.get()) == 0) named = name(temp);
    const int why = errno;
    // The temp name goes, where it still names this file.
    struct stat own {};
    struct stat at {};
    if (::fstat(to.get(), &own) == 0 && place.look(temp, at) == 0 && sameFile(own, at))
        ::unlinkat(place.folder(), temp.c_str(), 0);
    if (named) {
        place.sync();
        if (made) *made = std::move(to);
    }
    errno = why;
    return named;
}

std::optional<fs::path> keepCopy(int fd, const FoundFile& found, const FileAccess& access, std::string& error,
                                 bool& stoodAlready) {
    const FilePlace& place = found.place;
    stoodAlready = false;
    if (const std::optional<std::string> holding = copyHolding(place, fd)) {
        stoodAlready = true;
        return place.pathOf(*holding);
    }
    const std::optional<std::string> copy = writeBeside(
        place, access, [fd](int to) { return copyData(fd, to); },
        [&](const std::string& temp) { return firstFreeCopyName(place, temp, linkWithoutReplacing); });
    if (!copy) {
        error = noCopy(place, errno);
        return std::nullopt;
    }
    return place.pathOf(*copy);
}

std::optional<std::string> linkUnderCopyName(int fd, const FilePlace& place) {
    // The descriptor's own file: given a name straight where the system
    // lets this run, else through the name the system gives it.
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    const auto link = [&](const FilePlace&, const std::string&, const std::string& as) {
        if (::linkat(fd, "", place.folder(), as.c_str(), AT_EMPTY_PATH) == 0) return true;
        if (errno == EEXIST) return false;
        return ::linkat(AT_FDCWD, self.c_str(), place.folder(), as.c_str(), AT_SYMLINK_FOLLOW) == 0;
    };
    const std::optional<std::string> copy = firstFreeCopyName(place, "", link);
    if (copy) place.sync();
    return copy;
}

std::optional<fs::path> setAside(int fd, const FoundFile& found, std::string& error, bool& stoodAlready) {
    const FilePlace& place = found.place;
    stoodAlready = false;
    if (const std::optional<std::string> holding = copyHolding(place, fd)) {
        stoodAlready = true;
        return place.pathOf(*holding);
    }
    if (const std::optional<std::string> copy = linkUnderCopyName(fd, place)) return place.pathOf(*copy);
    // No links here, no name the system gives, or a file that has lost
    // every name of its own meanwhile: what it holds is copied.
    if (noLinks(errno) || errno == ENOENT) {
        const std::optional<FileAccess> access = FileAccess::of(fd);
        if (access) return keepCopy(fd, found, *access, error, stoodAlready);
    }
    error = noCopy(place, errno);
    return std::nullopt;
}

std::optional<fs::path> keepUnderCopyName(const FilePlace& place, const std::string& name, std::string& error) {
    const std::optional<std::string> copy = firstFreeCopyName(place, name, renameWithoutReplacing);
    if (!copy) {
        error = noCopy(place, errno);
        return std::nullopt;
    }
    place.sync();
    return place.pathOf(*copy);
}

std::vector<std::string> copyNames(const FilePlace& place) {
    std::vector<std::string> names;
    for (int n = 0; n < kMostCopies; ++n) {
        const std::string copy = copyName(place, n);
        struct stat at {};
        if (place.look(copy, at) != 0) break;
        names.push_back(copy);
    }
    return names;
}

std::optional<std::string> copyNameOf(const FilePlace& place, const struct stat& st) {
    for (int n = 0; n < kMostCopies; ++n) {
        const std::string copy = copyName(place, n);
        struct stat at {};
        if (place.look(copy, at) == 0 && sameFile(at, st)) return copy;
    }
    return std::nullopt;
}

}  // namespace tumbrix::platform
