#include "platform/file_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/file_io.h"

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

}  // namespace

std::optional<fs::path> keepCopy(const fs::path& file, std::string& error) {
    const std::optional<fs::path> found = followLinks(file, error);
    if (!found) return std::nullopt;
    const fs::path& target = *found;
    const std::string name = target.filename().string();
    auto failed = [&](const std::string& why) {
        error = "No copy of " + name + " can be made: " + why;
        return std::nullopt;
    };

    const int from = ::open(target.c_str(), O_RDONLY | O_CLOEXEC);
    if (from < 0) return failed(causeInWords(errno));
    struct stat st {};
    const bool statted = ::fstat(from, &st) == 0;
    const int statWhy = errno;
    if (!statted || !S_ISREG(st.st_mode)) {
        ::close(from);
        if (!statted) return failed(causeInWords(statWhy));
        return failed(S_ISDIR(st.st_mode) ? "it is a folder" : "it is not a plain file");
    }

    // A copy as private as the file it keeps.
    fs::path copy;
    int to = -1;
    for (int n = 0; n < kMostCopies && to < 0; ++n) {
        copy = copyName(target, n);
        to = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, st.st_mode & 0666);
        if (to < 0 && errno != EEXIST) break;
    }
    if (to < 0) {
        const int why = errno;
        ::close(from);
        return failed(why == EEXIST ? "every name for it up to " + copyName(target, kMostCopies - 1).filename().string() +
                                          " is taken"
                                    : causeInWords(why));
    }

    bool copied = copyAll(from, to) && ::fsync(to) == 0;
    int why = copied ? 0 : errno;
    ::close(from);
    if (::close(to) != 0 && copied) {
        copied = false;
        why = errno;
    }
    if (!copied) {
        ::unlink(copy.c_str());
        return failed(causeInWords(why));
    }
    syncFolder(folderOf(target));
    return copy;
}

}  // namespace tumbrix::platform
