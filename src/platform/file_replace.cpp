#include "platform/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <random>

#include "platform/file_io.h"

namespace tumbrix::platform {

namespace fs = std::filesystem;

namespace {

// Our temp files are named `<file>.tmp-` and six letters or digits.
constexpr const char* kTempInfix = ".tmp-";
constexpr std::size_t kTempLetters = 6;
constexpr const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::string randomLetters() {
    thread_local std::mt19937 draw(static_cast<unsigned>(std::random_device{}()) ^ static_cast<unsigned>(::getpid()) ^
                             static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    std::string letters;
    for (std::size_t i = 0; i < kTempLetters; ++i) letters += kLetters[pick(draw)];
    return letters;
}

bool isTempName(const std::string& name, const std::string& stem) {
    const std::string prefix = stem + kTempInfix;
    if (name.size() != prefix.size() + kTempLetters || name.compare(0, prefix.size(), prefix) != 0) return false;
    for (std::size_t i = prefix.size(); i < name.size(); ++i)
        if (std::string_view(kLetters).find(name[i]) == std::string_view::npos) return false;
    return true;
}

bool fail(std::string& error, std::string message) {
    error = std::move(message);
    return false;
}

// Whether the file `st` describes may be written: it has a write permission
// at all, and the system lets this run write it.
bool writable(const fs::path& target, const struct stat& st, int& why) {
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        why = EACCES;
        return false;
    }
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        why = errno;
        return false;
    }
    return true;
}

// A new temp file beside `target`, made exclusively; its descriptor, or -1
// with errno set.
int makeTemp(const fs::path& target, mode_t mode, fs::path& temp) {
    constexpr int kTries = 100;
    for (int i = 0; i < kTries; ++i) {
        temp = folderOf(target) / (target.filename().string() + kTempInfix + randomLetters());
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

}  // namespace

bool replaceFile(const fs::path& file, const std::vector<char>& bytes, std::string& error) {
    const std::optional<fs::path> found = followLinks(file, error);
    if (!found) return false;
    const fs::path& target = *found;
    const std::string name = target.filename().string();

    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (!exists && errno != ENOENT) return fail(error, name + " cannot be written: " + causeInWords(errno));
    if (exists && S_ISDIR(st.st_mode)) return fail(error, name + " cannot be written: it is a folder");
    if (exists && !S_ISREG(st.st_mode)) return fail(error, name + " cannot be written: it is not a plain file");
    int why = 0;
    if (exists && !writable(target, st, why))
        return fail(error, why == EROFS ? name + " cannot be written: the disk is read-only" : name + " is read-only");

    // The new file takes the old one's permissions; a first file, the usual ones.
    fs::path temp;
    const int fd = makeTemp(target, exists ? (st.st_mode & 07777) : 0666, temp);
    if (fd < 0) return fail(error, "No file can be made beside " + name + ": " + causeInWords(errno));
    if (exists) ::fchmod(fd, st.st_mode & 07777);

    bool written = writeFully(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    int writeWhy = written ? 0 : errno;
    if (::close(fd) != 0 && written) {
        written = false;
        writeWhy = errno;
    }
    if (!written) {
        ::unlink(temp.c_str());
        return fail(error, name + " cannot be written: " + causeInWords(writeWhy));
    }
    if (std::rename(temp.c_str(), target.c_str()) != 0) {
        const int renameWhy = errno;
        ::unlink(temp.c_str());
        return fail(error, name + " cannot be replaced: " + causeInWords(renameWhy));
    }
    syncFolder(folderOf(target));
    return true;
}

std::vector<fs::path> leftoverTemps(const fs::path& file) {
    std::string ignored;
    const std::optional<fs::path> target = followLinks(file, ignored);
    std::vector<fs::path> found;
    if (!target) return found;
    const std::string stem = target->filename().string();
    std::error_code ec;
    for (fs::directory_iterator it(folderOf(*target), ec), end; !ec && it != end; it.increment(ec)) {
        // symlink_status: a link named like ours is someone else's.
        if (isTempName(it->path().filename().string(), stem) && fs::is_regular_file(it->symlink_status()))
            found.push_back(it->path());
    }
    return found;
}

void removeLeftoverTemps(const fs::path& file) {
    // What cannot be removed stays; it harms nothing but the folder's looks.
    for (const fs::path& temp : leftoverTemps(file)) {
        struct stat st {};
        if (::lstat(temp.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(temp.c_str());
    }
}

}  // namespace tumbrix::platform
