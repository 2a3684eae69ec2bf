#include "platform/files/replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/files/access.h"
#include "platform/files/copy.h"
#include "platform/files/io.h"
#include "platform/files/journal.h"
#include "platform/files/temp_file.h"
#include "platform/files/write_steps.h"

namespace tumbrix::platform {

namespace fs = std::filesystem;

namespace {

bool fail(std::string& error, std::string message) {
    error = std::move(message);
    return false;
}

// A copy kept for this replace goes again when the old file stays.
void dropKeptCopy(OldFile& old, const fs::path& target) {
    if (!old.kept) return;
    ::unlink(old.kept->c_str());
    old.kept.reset();
    syncFolder(folderOf(target));
}

// Why the file `st` describes could not be opened for writing, for `why`.
std::string notWritable(const std::string& name, int why, const struct stat& st) {
    if (ownedByAnother(why, st)) return name + " belongs to another user";
    // The player's own file, with a write permission for others only.
    if (why == EACCES || why == EPERM) return name + " is read-only";
    return name + " cannot be written: " + causeInWords(why);
}

// Writes `bytes` over the file open at `fd` itself, which keeps its owner,
// group, permissions, names and access list, behind a journal.
bool writeInPlace(int fd, const FoundFile& found, const std::vector<char>& bytes, std::string& error, OldFile& old) {
    InPlaceWrite done;
    const bool written = writeBehindJournal(fd, found, bytes, old.keep, error, done);
    old.kept = done.kept;
    old.notKept = done.notKept;
    old.cutShort = done.cutShort;
    return written;
}

// Whether the name of the file that `found` describes still names it (or,
// for a file that was missing, still names nothing); where not, a sentence
// in `error`.
bool stillAtItsName(const FoundFile& found, std::string& error) {
    struct stat now {};
    const bool stands = ::lstat(found.target.c_str(), &now) == 0;
    if (found.exists ? stands && sameFile(now, found.st) : !stands) return true;
    error = found.target.filename().string() + (found.exists ? " was replaced" : " was made") +
            " by another program while it was saved, and is left as it is";
    return false;
}

// Writes `bytes` to the new file open at `temp`, and renames it over the
// file that `found` describes, open at `fd` when it exists.
bool renameOver(int tempFd, const fs::path& temp, int fd, const FoundFile& found, const std::vector<char>& bytes,
                std::string& error, OldFile& old) {
    const std::string name = found.target.filename().string();
    if (!finishFile(tempFd, writeFully(tempFd, bytes.data(), bytes.size()))) {
        const int why = errno;
        ::unlink(temp.c_str());
        return fail(error, name + " cannot be written: " + causeInWords(why));
    }
    if (old.keep && found.exists) {
        old.kept = setAside(fd, found, error);
        if (!old.kept) {
            ::unlink(temp.c_str());
            old.notKept = true;
            return false;
        }
        reached(WriteStep::SetAside);
    }
    // A first file takes a name that is still free; a file put in place of
    // the old one meanwhile is not renamed over.
    const bool named = found.exists ? stillAtItsName(found, error) && std::rename(temp.c_str(), found.target.c_str()) == 0
                                    : renameWithoutReplacing(temp, found.target);
    if (!named) {
        const int why = errno;
        ::unlink(temp.c_str());
        if (why == EEXIST && !found.exists) stillAtItsName(found, error);
        if (!error.empty() && old.kept) {
            // The copy now holds the only bytes of the file that was there.
            error += "; what it held is kept as " + old.kept->filename().string();
            return false;
        }
        dropKeptCopy(old, found.target);
        if (error.empty()) error = name + " cannot be replaced: " + causeInWords(why);
        return false;
    }
    syncFolder(folderOf(found.target));
    return true;
}

}  // namespace

bool replaceFile(const fs::path& file, const std::vector<char>& bytes, std::string& error, OldFile* old) {
    const std::optional<FoundFile> at = findPlainFile(file, error);
    if (!at) return false;
    OpenFile open{-1, *at};
    // The old file is opened once, to read and write: what is checked,
    // copied and written in place is this one file.
    Descriptor opened;
    if (at->exists && (at->st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0) {
        opened.reset(openPlainFile(file, O_RDWR, "written", error, &open.found));
        if (!opened.open()) {
            open.writeRefused = errno;
            if (open.writeRefused == EINVAL) return false;
        }
        error.clear();
        open.fd = opened.get();
    }
    return replaceFile(open, bytes, error, old);
}

bool replaceFile(const OpenFile& file, const std::vector<char>& bytes, std::string& error, OldFile* asked) {
    OldFile unasked;
    OldFile& old = asked ? *asked : unasked;
    old.kept.reset();
    old.notKept = old.cutShort = false;
    error.clear();
    const FoundFile& found = file.found;
    const std::string name = found.target.filename().string();
    const struct stat& st = found.st;
    if (found.exists) {
        if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return fail(error, name + " is read-only");
        if (file.writeRefused != 0 || file.fd < 0) return fail(error, notWritable(name, file.writeRefused, st));
        const std::optional<FileAccess> access = FileAccess::of(file.fd);
        if (st.st_nlink > 1 || !access || access->listsMore())
            return writeInPlace(file.fd, found, bytes, error, old);
    }

    // The new file takes the old one's permissions; a first file, the usual ones.
    fs::path temp;
    const int tempFd = makeTempBeside(found.target, found.exists ? (st.st_mode & 07777) : 0666, temp);
    if (tempFd < 0) {
        const int why = errno;
        return fail(error, "No file can be made beside " + name + ": " + causeInWords(why));
    }
    if (found.exists && !matchOwnership(tempFd, st)) {
        ::close(tempFd);
        ::unlink(temp.c_str());
        return writeInPlace(file.fd, found, bytes, error, old);
    }
    return renameOver(tempFd, temp, file.fd, found, bytes, error, old);
}

}  // namespace tumbrix::platform
