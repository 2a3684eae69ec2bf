/*
 * Makes and finds temp files beside a file, named by the file's name, ".tmp-" and six characters
 * drawn from kLetters. makeTempBeside creates one exclusively under fresh random characters and
 * retries when a name is taken. leftoverTemps lists the folder and returns the regular files whose
 * names match that pattern exactly.
 */
#include "platform/files/temp_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <random>
#include <string_view>

namespace tumbrix::platform {

namespace {

constexpr const char* kTempInfix = ".tmp-";
constexpr std::size_t kTempLetters = 6;
constexpr const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::string randomLetters() {
    // One generator per thread needs no lock. Mixing in the process id and the clock keeps the
    // seeds of separate processes apart.
    thread_local std::mt19937 draw(static_cast<unsigned>(std::random_device{}()) ^ static_cast<unsigned>(::getpid()) ^
                                   static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    // The array counts its closing NUL, so the last of its 62 characters is at sizeof - 2.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    std::string letters;
    for (std::size_t i = 0; i < kTempLetters; ++i) letters += kLetters[pick(draw)];
    return letters;
}

bool isTempName(const std::string& name, const std::string& stem) {
    const std::string prefix = stem + kTempInfix;
    // For "save.dat" the prefix is "save.dat.tmp-", so a match is exactly 19 characters long.
    if (name.size() != prefix.size() + kTempLetters || name.compare(0, prefix.size(), prefix) != 0) return false;
    for (std::size_t i = prefix.size(); i < name.size(); ++i)
        if (std::string_view(kLetters).find(name[i]) == std::string_view::npos) return false;
    return true;
}

}  // namespace

int makeTempBeside(const FilePlace& place, mode_t mode, std::string& temp) {
    constexpr int kTries = 100;
    for (int i = 0; i < kTries; ++i) {
        temp = place.name() + kTempInfix + randomLetters();
        // O_EXCL never opens a name that already exists, links included. Only EEXIST tries new
        // characters; any other error returns -1 with errno as it is.
        const int fd = place.open(temp, O_RDWR | O_CREAT | O_EXCL, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    // After every try has clashed, errno is set again so the caller can report why.
    errno = EEXIST;
    return -1;
}

std::vector<std::string> leftoverTemps(const FilePlace& place) {
    std::vector<std::string> found;
    const int fd = place.openToList();
    if (fd < 0) return found;
    // On success the directory stream owns fd and closedir closes it; on failure fd is closed
    // here.
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return found;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        struct stat st {};
        // Looked at without following: a link named like ours is someone else's.
        if (isTempName(name, place.name()) && place.look(name, st) == 0 && S_ISREG(st.st_mode))
            found.push_back(name);
    }
    ::closedir(dir);
    return found;
}

}  // namespace tumbrix::platform
