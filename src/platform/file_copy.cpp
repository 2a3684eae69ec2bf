#include "platform/file_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "platform/file_io.h"
#include "platform/temp_file.h"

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

// Copies everything from `from` to `to`; on failure errno tells why.
bool copyAll(int from, int to) {
    std::vector<char> buffer(1 << 16);
    for (;;) {
        const ssize_t n = ::read(from, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        if (!writeFully(to, buffer.data(), static_cast<std::size_t>(n))) return false;
    }
}

// The copy open at `fd` shared as the file `st` describes is: its owner's
// and group's where the system allows. Else it stays this run's, and keeps
// the file's group, or else gives no group any access, so that no user
// reads the copy who could not read the file.
void shareAsTheFile(int fd, struct stat st) {
    st.st_mode &= 0666;
    if (matchOwnership(fd, st)) return;
    if (::fchown(fd, static_cast<uid_t>(-1), st.st_gid) != 0) st.st_mode &= ~static_cast<mode_t>(S_IRWXG);
    ::fchmod(fd, st.st_mode);
}

// Gives the whole copy at `temp` the first free name for a copy of
// `target`, replacing nothing: its path, or none with errno set.
std::optional<fs::path> nameCopy(const fs::path& temp, const fs::path& target) {
    for (int n = 0; n < kMostCopies; ++n) {
        const fs::path copy = copyName(target, n);
        if (::link(temp.c_str(), copy.c_str()) == 0) return copy;
        if (errno == EEXIST) continue;
        // Where the disk has no links (FAT), a rename that replaces nothing.
        if (errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP) return std::nullopt;
        if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, copy.c_str(), RENAME_NOREPLACE) == 0) return copy;
        if (errno != EEXIST) return std::nullopt;
    }
    errno = EEXIST;
    return std::nullopt;
}

}  // namespace

std::optional<fs::path> keepCopy(const fs::path& file, std::string& error) {
    FoundFile found;
    const int from = openPlainFile(file, O_RDONLY, "read", error, &found);
    if (from < 0) return std::nullopt;
    const fs::path& target = found.target;
    auto failed = [&](const std::string& why) {
        error = "No copy of " + target.filename().string() + " can be made: " + why;
        return std::nullopt;
    };

    fs::path temp;
    const int to = makeTempBeside(target, found.st.st_mode & 0600, temp);
    if (to < 0) {
        const int why = errno;
        ::close(from);
        return failed(causeInWords(why));
    }
    shareAsTheFile(to, found.st);
    bool copied = copyAll(from, to) && ::fsync(to) == 0;
    int why = copied ? 0 : errno;
    ::close(from);
    if (::close(to) != 0 && copied) {
        copied = false;
        why = errno;
    }
    std::optional<fs::path> copy;
    if (copied) {
        copy = nameCopy(temp, target);
        why = errno;
    }
    ::unlink(temp.c_str());
    if (!copy) {
        if (why == EEXIST)
            return failed("every name for it up to " + copyName(target, kMostCopies - 1).filename().string() +
                          " is taken");
        return failed(causeInWords(why));
    }
    syncFolder(folderOf(target));
    return copy;
}

}  // namespace tumbrix::platform
