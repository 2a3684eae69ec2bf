#include "platform/files/trust.h"

#include "platform/files/temp_file.h"

namespace tumbrix::platform {

namespace fs = std::filesystem;

namespace {

// Whether the second name of the file `st` describes is a temp name of
// ours beside `target`.
bool secondNameIsATemp(const fs::path& target, const struct stat& st) {
    if (st.st_nlink != 2) return false;
    for (const fs::path& temp : leftoverTemps(target)) {
        struct stat at {};
        if (::lstat(temp.c_str(), &at) == 0 && sameFile(at, st)) return true;
    }
    return false;
}

}  // namespace

std::string whyNotAWritersOwn(const FoundFile& found, const std::optional<FileAccess>& file, int fd,
                              const struct stat& st) {
    const std::string name = found.target.filename().string();
    if (found.exists && sameFile(st, found.st)) return "it is " + name + " itself";
    if (st.st_nlink > 1 && !secondNameIsATemp(found.target, st)) return "it has more than one name";
    const std::optional<FileAccess> made = FileAccess::of(fd);
    if (!file || !made) return "it cannot be checked";
    return whoElseCouldWrite(*file, *made, name);
}

}  // namespace tumbrix::platform
