#include "platform/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/file_copy.h"
#include "platform/file_io.h"
#include "platform/file_journal.h"
#include "platform/temp_file.h"

namespace tumbrix::platform {

namespace fs = std::filesystem;

namespace {

void (*stepWatch)(InPlaceStep) = nullptr;

void reached(InPlaceStep step) {
    if (stepWatch) stepWatch(step);
}

bool fail(std::string& error, std::string message) {
    error = std::move(message);
    return false;
}

// Closes the file it holds when it goes.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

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
    const std::string name = found.target.filename().string();
    if (old.keep) {
        old.kept = keepCopy(fd, found, error);
        if (!old.kept) {
            old.notKept = true;
            return false;
        }
        reached(InPlaceStep::CopyKept);
    }
    if (!makeJournal(fd, found, error)) {
        dropKeptCopy(old, found.target);
        return false;
    }
    reached(InPlaceStep::JournalMade);
    bool written = ::ftruncate(fd, 0) == 0;
    if (written) reached(InPlaceStep::FileEmptied);
    written = written && ::lseek(fd, 0, SEEK_SET) == 0 && writeFully(fd, bytes.data(), bytes.size()) &&
              ::fsync(fd) == 0;
    if (!written) {
        const int why = errno;
        const std::string cause = name + " cannot be written: " + causeInWords(why);
        std::string ignored;
        if (copyJournalInto(journalPath(found.target), fd) && dropJournal(found.target, ignored)) {
            dropKeptCopy(old, found.target);
            return fail(error, cause);
        }
        old.cutShort = true;
        return fail(error, cause + "; it is put back as it was when it is next opened");
    }
    reached(InPlaceStep::FileWritten);
    // A journal that stays would put the old file back at the next open.
    if (!dropJournal(found.target, error)) {
        dropKeptCopy(old, found.target);
        return false;
    }
    reached(InPlaceStep::JournalRemoved);
    return true;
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
    }
    if (std::rename(temp.c_str(), found.target.c_str()) != 0) {
        const int why = errno;
        ::unlink(temp.c_str());
        dropKeptCopy(old, found.target);
        return fail(error, name + " cannot be replaced: " + causeInWords(why));
    }
    syncFolder(folderOf(found.target));
    return true;
}

}  // namespace

void watchInPlaceSteps(void (*watch)(InPlaceStep step)) { stepWatch = watch; }

bool replaceFile(const fs::path& file, const std::vector<char>& bytes, std::string& error, OldFile* asked) {
    OldFile unasked;
    OldFile& old = asked ? *asked : unasked;
    old.kept.reset();
    old.notKept = old.cutShort = false;
    const std::optional<FoundFile> at = findPlainFile(file, error);
    if (!at) return false;
    FoundFile found = *at;
    const std::string name = found.target.filename().string();

    // The old file is opened once, to read and write: what is checked,
    // copied and written in place is this one file.
    Descriptor opened;
    if (found.exists) {
        if ((found.st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return fail(error, name + " is read-only");
        opened.fd = openPlainFile(file, O_RDWR, "written", error, &found);
        if (opened.fd < 0) {
            const int why = errno;
            if (why != EINVAL) error = notWritable(name, why, at->st);
            return false;
        }
    }
    const struct stat& st = found.st;
    if (found.exists && (st.st_nlink > 1 || hasAccessList(opened.fd)))
        return writeInPlace(opened.fd, found, bytes, error, old);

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
        return writeInPlace(opened.fd, found, bytes, error, old);
    }
    return renameOver(tempFd, temp, opened.fd, found, bytes, error, old);
}

}  // namespace tumbrix::platform
