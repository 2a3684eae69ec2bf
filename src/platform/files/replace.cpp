#include "platform/files/replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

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
void dropKeptCopy(OldFile& old, const FilePlace& place) {
    if (!old.kept || old.keptAlready) return;
    ::unlinkat(place.folder(), old.kept->filename().c_str(), 0);
    old.kept.reset();
    place.sync();
}

// Why the file `st` describes could not be opened for writing, for `why`.
std::string notWritable(const std::string& name, int why, const struct stat& st) {
    if (ownedByAnother(why, st)) return name + " belongs to another user";
    // The player's own file, with a write permission for others only.
    if (why == EACCES || why == EPERM) return name + " is read-only";
    return name + " cannot be written: " + causeInWords(why);
}

// Gives the new file open at `fd` exactly the access `access` of the old
// file that `st` describes, which carries no access list: its owner, group
// and permissions, and no list either, though the folder handed one down.
// Whether it has just that now.
bool sameAccessAs(int fd, const struct stat& st, const FileAccess& access) {
    if (!dropAccessList(fd) || !matchOwnership(fd, st)) return false;
    const std::optional<FileAccess> now = FileAccess::of(fd);
    return now && *now == access;
}

// Writes `bytes` over the file open at `fd` itself, which keeps its owner,
// group, permissions, names and access list, behind a journal.
bool writeInPlace(int fd, const FoundFile& found, const FileAccess& access, const std::vector<char>& bytes,
                  std::string& error, OldFile& old) {
    InPlaceWrite done;
    const bool written = writeBehindJournal(fd, found, access, bytes, old.keep, error, done);
    old.kept = done.kept;
    old.keptAlready = done.keptAlready;
    old.notKept = done.notKept;
    old.cutShort = done.cutShort;
    return written;
}

// Whether the name of the file that `found` describes still names it (or,
// for a file that was missing, still names nothing); where not, a sentence
// in `error`.
bool stillAtItsName(const FoundFile& found, std::string& error) {
    struct stat now {};
    const bool stands = found.place.look(found.place.name(), now) == 0;
    if (found.exists ? stands && sameFile(now, found.st) : !stands) return true;
    error = found.place.name() + (found.exists ? " was replaced" : " was made") +
            " by another program while it was saved, and is left as it is";
    return false;
}

// Puts the new file `temp` in the place of the file that `found` describes:
// swapped with whatever the name holds, where the system can swap, and
// what came out goes, or is kept under a copy name where it is not that
// file. False, with errno or a sentence in `error`, where the name keeps
// what it holds.
bool putInPlace(const std::string& temp, const FoundFile& found, std::string& error, OldFile& old) {
    const FilePlace& place = found.place;
    const std::string& name = place.name();
    // A first file takes a name that is still free.
    if (!found.exists) {
        if (renameWithoutReplacing(place, temp, name)) return true;
        if (errno == EEXIST) stillAtItsName(found, error);
        return false;
    }
    if (::renameat2(place.folder(), temp.c_str(), place.folder(), name.c_str(), RENAME_EXCHANGE) == 0) {
        reached(WriteStep::Swapped);
        struct stat out {};
        if (place.look(temp, out) != 0 || sameFile(out, found.st)) {
            ::unlinkat(place.folder(), temp.c_str(), 0);
            return true;
        }
        // Another program put something in its place meanwhile: it is kept.
        std::string why;
        old.displacedKind = kindInWords(out.st_mode);
        old.displaced = keepUnderCopyName(place, temp, why);
        if (old.displaced) return true;
        // Where it cannot be, it goes back to its name, as it was.
        if (::renameat2(place.folder(), temp.c_str(), place.folder(), name.c_str(), RENAME_EXCHANGE) == 0)
            stillAtItsName(found, error);
        else
            error = name + " was replaced by another program while it was saved; " + why;
        return false;
    }
    const int why = errno;
    // The name has gone meanwhile: the new file takes it while it is free.
    if (why == ENOENT) {
        if (renameWithoutReplacing(place, temp, name)) return true;
        if (errno == EEXIST) error = name + " was made by another program while it was saved, and is left as it is";
        return false;
    }
    if (!cannotSwap(why)) return false;
    // A disk that cannot swap: the name is looked at, then renamed over.
    return stillAtItsName(found, error) &&
           ::renameat(place.folder(), temp.c_str(), place.folder(), name.c_str()) == 0;
}

// Writes `bytes` to the new file open at `tempFd`, named `temp`, and puts it
// in the place of the file that `found` describes, open at `fd` when it
// exists.
bool renameOver(int tempFd, const std::string& temp, int fd, const FoundFile& found, const std::vector<char>& bytes,
                std::string& error, OldFile& old) {
    const FilePlace& place = found.place;
    const std::string name = place.name();
    if (!finishFile(tempFd, writeFully(tempFd, bytes.data(), bytes.size()))) {
        const int why = errno;
        ::unlinkat(place.folder(), temp.c_str(), 0);
        return fail(error, name + " cannot be written: " + causeInWords(why));
    }
    reached(WriteStep::NewFileWritten);
    if (old.keep && found.exists) {
        old.kept = setAside(fd, found, error, old.keptAlready);
        if (!old.kept) {
            ::unlinkat(place.folder(), temp.c_str(), 0);
            old.notKept = true;
            return false;
        }
        reached(WriteStep::SetAside);
    }
    if (!putInPlace(temp, found, error, old)) {
        const int why = errno;
        ::unlinkat(place.folder(), temp.c_str(), 0);
        if (!error.empty() && old.kept) {
            // The copy now holds the only bytes of the file that was there.
            error += "; what it held is kept as " + old.kept->filename().string();
            return false;
        }
        dropKeptCopy(old, place);
        if (error.empty()) error = name + " cannot be replaced: " + causeInWords(why);
        return false;
    }
    place.sync();
    return true;
}

}  // namespace

bool replaceFile(const OpenFile& file, const std::vector<char>& bytes, std::string& error, OldFile* asked) {
    OldFile unasked;
    OldFile& old = asked ? *asked : unasked;
    old.kept.reset();
    old.displaced.reset();
    old.displacedKind.clear();
    old.notKept = old.cutShort = old.keptAlready = false;
    error.clear();
    const FoundFile& found = file.found;
    const std::string name = found.place.name();
    const struct stat& st = found.st;
    std::optional<FileAccess> access;
    if (found.exists) {
        if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return fail(error, name + " is read-only");
        if (file.writeRefused != 0 || file.fd < 0) return fail(error, notWritable(name, file.writeRefused, st));
        access = FileAccess::of(file.fd);
        // Without it, neither way can be told right: a new file might not
        // carry a list the file carries, and a journal could not be judged.
        if (!access) {
            const int why = errno;
            return fail(error, "The access of " + name + " cannot be read: " + causeInWords(why));
        }
        if (st.st_nlink > 1 || access->listsMore()) return writeInPlace(file.fd, found, *access, bytes, error, old);
    }

    // The new file takes the old one's permissions; a first file, the usual ones.
    std::string temp;
    const int tempFd = makeTempBeside(found.place, found.exists ? (st.st_mode & 07777) : 0666, temp);
    if (tempFd < 0) {
        const int why = errno;
        return fail(error, "No file can be made beside " + name + ": " + causeInWords(why));
    }
    if (access && !sameAccessAs(tempFd, st, *access)) {
        ::close(tempFd);
        ::unlinkat(found.place.folder(), temp.c_str(), 0);
        return writeInPlace(file.fd, found, *access, bytes, error, old);
    }
    return renameOver(tempFd, temp, file.fd, found, bytes, error, old);
}

}  // namespace tumbrix::platform
