#include "platform/files/temp_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "platform/files/io.h"

namespace tumbrix::platform {

namespace fs = std::filesystem;

namespace {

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

}  // namespace

int makeTempBeside(const fs::path& target, mode_t mode, fs::path& temp) {
    constexpr int kTries = 100;
    for (int i = 0; i < kTries; ++i) {
        temp = folderOf(target) / (target.filename().string() + kTempInfix + randomLetters());
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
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
