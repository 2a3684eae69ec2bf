#include "platform/files/journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <functional>

#include "platform/files/access.h"
#include "platform/files/copy.h"
#include "platform/files/temp_file.h"
#include "platform/files/trust.h"
#include "platform/files/write_steps.h"

namespace tumbrix::platform {

namespace fs = std::filesystem;

namespace {

std::string nameOf(const fs::path& path) { return path.filename().string(); }

// Empties the file open at `fd`, lets `fill` write it from its start, and
// syncs it. False with errno set.
bool rewrite(int fd, const std::function<bool(int)>& fill, WriteStep emptied, WriteStep written) {
    if (::ftruncate(fd, 0) != 0) return false;
    reached(emptied);
    if (::lseek(fd, 0, SEEK_SET) != 0 || !fill(fd) || ::fsync(fd) != 0) return false;
    reached(written);
    return true;
}

// Writes the journal open at `from` back into the file open at `to`.
bool copyBack(int from, int to) {
    return rewrite(
        to, [from](int fd) { return copyData(from, fd); }, WriteStep::PutBackEmptied, WriteStep::PutBackWritten);
}

// What stands under the journal's name.
struct Standing {
    enum class Is {
        Nothing,
        Ours,
        NotOurs,
        // Also under a copy name: a write that kept its journal as the old
        // file's copy, cut short between naming it so and dropping the
        // journal's name, where the disk cannot rename in one step. The
        // write was done.
        Done,
        // Not this run's own, beside a file that has gone: nothing is left
        // to ask who may write it.
        OfAGoneFile,
        Unreadable,
    } is = Is::Nothing;
    Descriptor fd;  // for one of ours: open to read
    struct stat st {};
    std::string why;  // why it is not ours ("it is a link"); for one that cannot be read, the sentence
};

// Why the journal open at `fd` (to read or only naming it), which `st`
// describes, beside the file that `found` describes, open at `fileFd`
// where it exists, is not the game's own; empty where it is.
std::string notOurs(const FoundFile& found, int fileFd, int fd, const struct stat& st) {
    if (found.exists) return whyNotAWritersOwn(found, FileAccess::of(fileFd), fd, st);
    // With the file gone, nobody is left who may write it but this run's
    // own user: a journal of theirs that lets no one else write it.
    const uid_t me = ::geteuid();
    return whyNotAWritersOwn(found, FileAccess::fromMode(me, static_cast<gid_t>(-1), 0600), fd, st);
}

// Looks at what stands under the journal's name of the file that `found`
// describes, open at `fileFd` where it exists, opening it once to read.
// What cannot be opened to read is looked at through a descriptor that
// only names it; nothing is followed, and nothing waited on.
Standing lookAtJournal(const FoundFile& found, int fileFd) {
    const fs::path journal = journalPath(found.target);
    Standing s;
    s.fd.reset(::open(journal.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    const int openWhy = errno;
    Descriptor named;
    if (!s.fd.open()) {
        if (openWhy == ENOENT) return s;
        named.reset(::open(journal.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (!named.open() && errno == ENOENT) return s;
    }
    const int looked = s.fd.open() ? s.fd.get() : named.get();
    if (looked < 0 || ::fstat(looked, &s.st) != 0) {
        s.is = Standing::Is::Unreadable;
        s.why = nameOf(journal) + " cannot be read: " + causeInWords(openWhy);
        return s;
    }
    if (!S_ISREG(s.st.st_mode)) {
        s.is = Standing::Is::NotOurs;
        s.why = std::string("it is ") + kindInWords(s.st.st_mode);
        s.fd.reset();
        return s;
    }
    if (s.st.st_nlink == 2 && copyNameOf(found.target, s.st)) {
        s.is = Standing::Is::Done;
        s.fd.reset();
        return s;
    }
    s.why = notOurs(found, fileFd, looked, s.st);
    if (!s.why.empty()) {
        s.is = found.exists ? Standing::Is::NotOurs : Standing::Is::OfAGoneFile;
        s.fd.reset();
    } else if (!s.fd.open()) {
        // It may be genuine, and this run cannot read what it holds.
        s.is = Standing::Is::Unreadable;
        s.why = nameOf(journal) + " cannot be read: " + causeInWords(openWhy, s.st);
    } else {
        s.is = Standing::Is::Ours;
    }
    return s;
}

// Removes the journal of `target`; where `journal` is given, only while
// its name still names that file.
bool dropJournal(const fs::path& target, const struct stat* journal, std::string& error) {
    const fs::path path = journalPath(target);
    struct stat at {};
    if (journal && ::lstat(path.c_str(), &at) == 0 && !sameFile(at, *journal)) return true;
    if (::unlink(path.c_str()) != 0 && (journal == nullptr || errno != ENOENT)) {
        const int why = errno;
        error = nameOf(path) + " cannot be removed: " + causeInWords(why);
        return false;
    }
    syncFolder(folderOf(target));
    return true;
}

// What an open found of the file and beside it.
struct Findings {
    FoundFile found;
    Descriptor file;                   // open to read; to write as well where asked and allowed
    bool writable = false;             // file is open to write
    int writeRefused = 0;              // why it could not be opened to write, where asked
    std::optional<fs::path> cutAside;  // a copy name that still names the file
    Standing journal;
    bool putBack = false;
    std::string stays;  // why a journal put back could not be removed
};

// Opens `file` to read, and to write as well when `write` and this run
// may, and looks at what a run cut short may have left beside it. False,
// with a sentence in `error`, when the file cannot be read, or a journal
// that may be genuine cannot be.
bool look(const fs::path& file, bool write, Findings& f, std::string& error) {
    std::optional<FoundFile> at = findPlainFile(file, error);
    if (!at) return false;
    f.found = *at;
    if (f.found.exists) {
        int fd = write ? openPlainFile(file, O_RDWR, "read", error, &f.found) : -1;
        f.writable = fd >= 0;
        if (write && fd < 0) f.writeRefused = errno;
        if (fd < 0) fd = openPlainFile(file, O_RDONLY, "read", error, &f.found);
        if (fd < 0 && errno != ENOENT) return false;
        f.found.exists = fd >= 0;
        f.file.reset(fd);
        error.clear();
    }
    if (f.found.exists && f.found.st.st_nlink == 2) f.cutAside = copyNameOf(f.found.target, f.found.st);
    f.journal = lookAtJournal(f.found, f.file.get());
    if (f.journal.is != Standing::Is::Unreadable) return true;
    error = f.journal.why;
    return false;
}

bool needsRepair(const Findings& f) {
    return f.cutAside || f.journal.is == Standing::Is::Ours || f.journal.is == Standing::Is::Done;
}

// Puts right what a run cut short left, holding the lock alone: the copy
// name of a set-aside cut short goes, so that the file has its one name
// again, and a trusted journal is put back (unless the file already holds
// what it holds) and removed. False, with a sentence in `error`, when the
// journal could not be put back. Where it was, but cannot be removed, it
// would put the file back again over the next write: `f.stays` says so.
bool repair(const fs::path& file, Findings& f, std::string& error) {
    // Only where the folder allows; the file is whole either way.
    if (f.cutAside && ::unlink(f.cutAside->c_str()) == 0) {
        syncFolder(folderOf(f.found.target));
        f.cutAside.reset();
    }
    if (f.journal.is == Standing::Is::Done) {
        // The write is done, and its copy keeps the old file: only the
        // journal's name goes, where the folder allows.
        std::string ignored;
        if (dropJournal(f.found.target, &f.journal.st, ignored)) f.journal = {};
        return true;
    }
    if (f.journal.is != Standing::Is::Ours) return true;
    if (!f.found.exists || !sameData(f.journal.fd.get(), f.file.get())) {
        const std::string cannot = nameOf(f.found.target) + " cannot be put back as it was: ";
        if (f.found.exists && !f.writable) {
            error = cannot + causeInWords(EACCES, f.found.st);
            return false;
        }
        if (!f.found.exists) {
            // A file that had gone is made anew as the journal holds it:
            // only a file made here is given the journal's access.
            const int fd = openPlainFile(file, O_RDWR | O_CREAT | O_EXCL, "put back as it was", error, &f.found);
            if (fd < 0) return false;
            f.file.reset(fd);
            f.writable = true;
            if (const std::optional<FileAccess> access = FileAccess::of(f.journal.fd.get()))
                giveAccess(fd, *access, Share::Copy);
        }
        if (!copyBack(f.journal.fd.get(), f.file.get())) {
            const int why = errno;
            error = cannot + causeInWords(why);
            return false;
        }
        f.putBack = true;
    }
    // A save was cut short either way; once its journal goes, that is told.
    if (dropJournal(f.found.target, &f.journal.st, f.stays)) {
        f.journal = {};
        f.putBack = true;
    }
    return true;
}

// Hands the file that `f` opened on to be read.
void hand(Findings& f, bool steady, OpenedFile& opened) {
    opened.name = f.found.target;
    opened.steady = steady;
    if (f.putBack) opened.journal = JournalFound::PutBack;
    opened.stays = f.stays;
    if (f.journal.is == Standing::Is::NotOurs) {
        opened.journal = JournalFound::LeftAlone;
        opened.words = f.journal.why;
    }
    if (f.journal.is == Standing::Is::OfAGoneFile) {
        opened.journal = JournalFound::OfAGoneFile;
        opened.words = f.journal.st.st_uid == ::geteuid() || f.journal.st.st_uid == 0 ? f.journal.why : "";
    }
    opened.found = f.found;
    opened.writable = f.writable;
    opened.writeRefused = f.writeRefused;
    opened.fd = std::move(f.file);
    if (opened.fd.open()) ::fstat(opened.fd.get(), &opened.seen);
    opened.journalStood = ::lstat(journalPath(f.found.target).c_str(), &opened.journalSeen) == 0;
}

// Hands the trusted journal that `f` found on to be read instead of the
// file, which it holds as it was; `why` it could not be put back.
void handJournal(Findings& f, const std::string& why, OpenedFile& opened) {
    opened.name = journalPath(f.found.target);
    opened.steady = true;
    opened.journal = JournalFound::ReadInstead;
    opened.words = why;
    opened.seen = f.journal.st;
    opened.fd = std::move(f.journal.fd);
}

}  // namespace

fs::path journalPath(const fs::path& target) {
    fs::path journal = target;
    journal += ".journal";
    return journal;
}

namespace {

bool makeJournal(int fd, const FoundFile& found, std::string& error) {
    const fs::path journal = journalPath(found.target);
    const std::optional<fs::path> made = copyBeside(fd, found, [&](const fs::path& temp) -> std::optional<fs::path> {
        if (!renameWithoutReplacing(temp, journal)) return std::nullopt;
        return journal;
    });
    if (made) return true;
    const int why = errno;
    if (why != EEXIST) {
        error = nameOf(journal) + " cannot be made: " + causeInWords(why);
        return false;
    }
    const Standing standing = lookAtJournal(found, fd);
    error = nameOf(journal) + " stands in the way: " +
            (standing.is == Standing::Is::NotOurs ? standing.why : std::string("it is ") + standingAt(journal));
    return false;
}

// Puts the journal this run made back into the file open at `fd` at once,
// and removes it. Whether the file is as it was.
bool putBackOwn(int fd, const FoundFile& found) {
    const Standing journal = lookAtJournal(found, fd);
    std::string ignored;
    return journal.is == Standing::Is::Ours && copyBack(journal.fd.get(), fd) &&
           dropJournal(found.target, &journal.st, ignored);
}

}  // namespace

bool writeBehindJournal(int fd, const FoundFile& found, const std::vector<char>& bytes, bool keep, std::string& error,
                        InPlaceWrite& done) {
    done = {};
    const std::string name = nameOf(found.target);
    if (!makeJournal(fd, found, error)) return false;
    reached(WriteStep::JournalMade);
    const auto fill = [&bytes](int to) { return writeFully(to, bytes.data(), bytes.size()); };
    if (!rewrite(fd, fill, WriteStep::FileEmptied, WriteStep::FileWritten)) {
        const int why = errno;
        error = name + " cannot be written: " + causeInWords(why);
        if (putBackOwn(fd, found)) return false;
        done.cutShort = true;
        error += diskFull(why) ? "; it is put back as it was once there is room on the disk"
                               : "; it is put back as it was when it is next opened";
        return false;
    }
    if (keep) {
        // The journal holds the old file whole: it becomes its copy.
        done.kept = keepAsCopy(journalPath(found.target), found.target, error);
        if (done.kept) {
            reached(WriteStep::CopyKept);
            return true;
        }
        done.notKept = true;
        // Nothing is written that could not be kept.
        done.cutShort = !putBackOwn(fd, found);
        return false;
    }
    // A journal that stays would put the old file back at the next open.
    if (!dropJournal(found.target, nullptr, error)) return false;
    reached(WriteStep::JournalRemoved);
    return true;
}

bool openBehindJournal(const fs::path& file, FileUse use, std::chrono::milliseconds wait, FileLock& lock,
                       OpenedFile& opened, std::string& error) {
    opened = OpenedFile{};
    Findings f;
    if (use == FileUse::Change) {
        if (!lock.take(file, wait)) {
            error = lock.error();
            return false;
        }
        if (!look(file, true, f, error) || !repair(file, f, error)) return false;
        if (!f.stays.empty()) {
            // Put back all the same: that is told with why nothing is saved.
            if (f.putBack) opened.journal = JournalFound::PutBack;
            error = f.stays;
            return false;
        }
        hand(f, true, opened);
        return true;
    }

    // A read shares the lock. It waits for a write under way, and says so
    // when the wait is in vain; without a lock file to take, no write has
    // begun yet, and the read is checked afterwards instead.
    const bool locked = lock.takeToRead(file, wait);
    if (!locked && lock.busy()) {
        error = lock.error();
        return false;
    }
    if (!look(file, false, f, error)) return false;
    if (!needsRepair(f)) {
        hand(f, locked, opened);
        return true;
    }
    // Only one game at a time may put things right. Another that takes the
    // lock first is doing just that, or writes behind a journal of its
    // own: the journal found holds what the file held either way.
    lock.release();
    if (!lock.take(file, wait)) {
        if (f.journal.is == Standing::Is::Ours)
            handJournal(f, lock.error(), opened);
        else
            hand(f, false, opened);
        return true;
    }
    Findings now;
    if (!look(file, true, now, error)) return false;
    std::string why;
    if (!repair(file, now, why) && now.journal.is == Standing::Is::Ours)
        handJournal(now, why, opened);
    else
        hand(now, true, opened);
    return true;
}

bool readStayedWhole(const OpenedFile& opened) {
    if (opened.steady) return true;
    // A write in place changes the file, and stands behind a journal while
    // it does.
    struct stat now {};
    if (opened.fd.open()) {
        if (::fstat(opened.fd.get(), &now) != 0) return false;
        const auto same = [](const struct timespec& a, const struct timespec& b) {
            return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
        };
        if (now.st_size != opened.seen.st_size || !same(now.st_mtim, opened.seen.st_mtim) ||
            !same(now.st_ctim, opened.seen.st_ctim))
            return false;
    }
    struct stat journal {};
    const bool stands = ::lstat(journalPath(opened.name).c_str(), &journal) == 0;
    return stands == opened.journalStood && (!stands || sameFile(journal, opened.journalSeen));
}

}  // namespace tumbrix::platform
