#include "platform/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>

#include "platform/file_copy.h"
#include "platform/file_io.h"
#include "platform/temp_file.h"

namespace tumbrix::platform {

namespace fs = std::filesystem;

namespace {

bool fail(std::string& error, std::string message) {
    error = std::move(message);
    return false;
}

// Whether the file `st` describes may be written: it has a write permission
// at all, and the system lets this run write it. When not, `error` says why.
bool writable(const fs::path& target, const struct stat& st, std::string& error) {
    const std::string name = target.filename().string();
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return fail(error, name + " is read-only");
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0) return true;
    const int why = errno;
    if (ownedByAnother(why, st)) return fail(error, name + " belongs to another user");
    // The player's own file, with a write permission for others only.
    if (why == EACCES || why == EPERM) return fail(error, name + " is read-only");
    return fail(error, name + " cannot be written: " + causeInWords(why));
}

// Writes `bytes` over the file itself, which keeps its owner, group and
// permissions. A whole copy of it is kept first, unless the caller's copy
// serves; one kept here is removed once the file is whole again, or when
// the file was never touched.
bool writeInPlace(const fs::path& target, const std::vector<char>& bytes, const std::optional<fs::path>& keptCopy,
                  std::string& error, OldFile& left) {
    const std::string name = target.filename().string();
    std::optional<fs::path> ownCopy;
    if (!keptCopy) {
        ownCopy = keepCopy(target, error);
        if (!ownCopy) return false;
    }
    const fs::path& copy = keptCopy ? *keptCopy : *ownCopy;
    const auto dropOwnCopy = [&] {
        if (!ownCopy) return;
        ::unlink(ownCopy->c_str());
        syncFolder(folderOf(target));
    };
    const int fd = openPlainFile(target, O_WRONLY, "written", error);
    if (fd < 0) {
        dropOwnCopy();
        return false;
    }
    if (::ftruncate(fd, 0) != 0) {
        const int why = errno;
        ::close(fd);
        dropOwnCopy();
        return fail(error, name + " cannot be written: " + causeInWords(why));
    }
    bool written = writeFully(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    int why = written ? 0 : errno;
    if (::close(fd) != 0 && written) {
        written = false;
        why = errno;
    }
    if (!written) {
        left = OldFile::CutShort;
        return fail(error, name + " cannot be written: " + causeInWords(why) + "; a copy of it as it was is kept as " +
                               copy.filename().string());
    }
    dropOwnCopy();
    return true;
}

}  // namespace

bool replaceFile(const fs::path& file, const std::vector<char>& bytes, std::string& error,
                 const std::optional<fs::path>& keptCopy, OldFile* left) {
    OldFile ignored = OldFile::AsItWas;
    OldFile& oldFile = left ? *left : ignored;
    oldFile = OldFile::AsItWas;
    const std::optional<FoundFile> found = findPlainFile(file, error);
    if (!found) return false;
    const fs::path& target = found->target;
    const std::string name = target.filename().string();
    const struct stat& st = found->st;
    if (found->exists && !writable(target, st, error)) return false;

    // The new file takes the old one's permissions; a first file, the usual ones.
    fs::path temp;
    const int fd = makeTempBeside(target, found->exists ? (st.st_mode & 07777) : 0666, temp);
    if (fd < 0) {
        const int why = errno;
        return fail(error, "No file can be made beside " + name + ": " + causeInWords(why));
    }
    if (found->exists && !matchOwnership(fd, st)) {
        ::close(fd);
        ::unlink(temp.c_str());
        return writeInPlace(target, bytes, keptCopy, error, oldFile);
    }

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

}  // namespace tumbrix::platform
