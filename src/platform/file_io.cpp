/*
 * Low-level POSIX helpers for the file-writing code: a write loop that never stops after a partial
 * transfer, a best-effort directory sync, a symlink walk that resolves each hop itself and stops
 * at a fixed depth, and a mapping from errno values to short lowercase phrases that callers append
 * after a colon in their own messages. None of these keep state between calls.
 */
#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>

namespace tumbrix::platform {

namespace fs = std::filesystem;

bool writeFully(int fd, const char* bytes, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        // A write that returns 0 makes no progress; setting EIO ends the loop instead of spinning
        // and gives the caller an errno to report.
        if (n == 0) {
            errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

void syncFolder(const fs::path& folder) {
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that will not open is skipped silently; there is no result to report.
    if (dir < 0) return;
    ::fsync(dir);
    ::close(dir);
}

// For example, "save.dat" gives "." and "a/save.dat" gives "a".
fs::path folderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

std::optional<fs::path> followLinks(const fs::path& file, std::string& error) {
    // The system's own limit on links in a row.
    constexpr int kMostLinks = 40;
    fs::path at = file;
    // The loop runs 41 times, so a chain of 40 links resolves, while a 41st link ends in the
    // circle error.
    for (int links = 0; links <= kMostLinks; ++links) {
        struct stat st {};
        // Anything but a link (a missing file too) is where the links end;
        // whatever else is wrong with it shows when it is used.
        if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return at;
        std::error_code ec;
        const fs::path to = fs::read_symlink(at, ec);
        // A link that cannot be read is returned as it is; the failure shows when it is opened.
        if (ec) return at;
        // A relative target is taken from the link's own folder, not the working folder:
        // "saves/cur" leading to "slot1.dat" gives "saves/slot1.dat".
        at = to.is_absolute() ? to : folderOf(at) / to;
    }
    error = file.filename().string() + " is a link that leads round in a circle";
    return std::nullopt;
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
    // The first letter is lowered so the words read well after "cannot be written: ".
    if (!words.empty()) words[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(words[0])));
    return words;
}

}  // namespace tumbrix::platform
