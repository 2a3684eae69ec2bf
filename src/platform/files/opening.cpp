#include "platform/files/opening.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>

#include "platform/files/copy.h"
#include "platform/files/journal.h"
#include "platform/files/journal_format.h"
#include "platform/files/temp_file.h"

namespace tumbrix::platform {

namespace {

using Is = JournalStanding::Is;

// What an open found of the file and beside it.
struct Findings {
    FoundFile found;
    Descriptor file;                      // open to read; to write as well where asked and allowed
    bool writable = false;                // file is open to write
    int writeRefused = 0;                 // why it could not be opened to write, where asked
    std::optional<std::string> cutAside;  // a copy name that still names the file
    JournalStanding journal;
    bool putBack = false;
    std::string stays;  // why a journal put back could not be removed
    std::string journalKeptAs;         // where a journal that did not fit was kept
    std::string journalKeptNameStays;  // who may take its own name away, where it stays
    std::vector<SweptAside> swept;
};

// Opens the file at `place` to read, and to write as well when `write`
// and this run may, and looks at what a run cut short may have left beside
// it. False, with a sentence in `error`, when the file cannot be read, or
// a journal that may be the game's own cannot be.
bool look(const FilePlace& place, bool write, Findings& f, std::string& error) {
    std::optional<FoundFile> at = findPlainFile(place, error);
    if (!at) return false;
    f.found = *at;
    if (f.found.exists) {
        int fd = write ? openPlainFile(place, O_RDWR, "read", error, &f.found) : -1;
        f.writable = fd >= 0;
        if (write && fd < 0) f.writeRefused = errno;
        if (fd < 0) fd = openPlainFile(place, O_RDONLY, "read", error, &f.found);
        if (fd < 0 && errno != ENOENT) return false;
        f.found.exists = fd >= 0;
        f.file.reset(fd);
        error.clear();
    }
    if (f.found.exists && f.found.st.st_nlink == 2) f.cutAside = copyNameOf(place, f.found.st);
    f.journal = lookAtJournal(f.found, f.file.get());
    if (f.journal.is != Is::Unreadable) return true;
    error = f.journal.why;
    return false;
}

bool needsRepair(const Findings& f) {
    return f.cutAside || f.journal.is == Is::Ours || f.journal.is == Is::DoesNotFit || f.journal.is == Is::KeptAside;
}

// Keeps the journal of the game's that `f` found not to fit the file aside
// under the first free copy name, given to the very file judged as a second
// name, and takes its own name away where this player may. It is never
// copied: where it cannot be given a copy name, it is left as it is, and
// its words say why, and who may remove it.
void keepJournalAside(Findings& f) {
    const FilePlace& place = f.found.place;
    const std::optional<std::string> kept = linkUnderCopyName(f.journal.fd.get(), place);
    if (!kept) {
        const int why = errno;
        f.journal.why += ", and it cannot be kept aside: " + causeInWords(why);
        if (const std::string who = whoMayTakeItAway(place, f.journal); !who.empty()) f.journal.why += "; " + who;
        return;
    }
    f.journalKeptAs = place.shown(*kept);
    std::string ignored;
    if (dropJournal(place, &f.journal.st, ignored)) {
        f.journal = {};
        return;
    }
    f.journal.is = Is::KeptAside;
    f.journalKeptNameStays = whoMayTakeItAway(place, f.journal);
}

// Puts right what a run cut short left, holding the lock alone: the game's
// own journal is put back, and removed once the file is synced (where the
// file holds the saved bytes, nothing is written); a journal of the
// game's that does not fit is kept aside, and the journal's name of one
// kept aside goes; the copy name of a set-aside cut short goes, so that
// the file has its one name again; and the temp files are swept. False,
// with a sentence in `error`, when the journal could not be put back. Where
// the journal cannot be removed, it stays, and `f.stays` says why.
bool repair(Findings& f, const WholeFile& whole, std::string& error) {
    const FilePlace& place = f.found.place;
    std::string ignored;
    if (f.journal.is == Is::Ours) {
        const std::string cannot = place.name() + " cannot be put back as it was: ";
        if (f.journal.fit == JournalFit::CutShort && !f.writable) {
            error = cannot + causeInWords(EACCES, f.found.st);
            return false;
        }
        if (!putBack(f.journal, f.file.get(), f.putBack)) {
            const int why = errno;
            error = cannot + causeInWords(why);
            return false;
        }
        // Told only where the old bytes were written back: a write that
        // wrote nothing lost nothing.
        if (dropJournal(place, &f.journal.st, f.stays)) f.journal = {};
    }
    if (f.journal.is == Is::DoesNotFit) keepJournalAside(f);
    if (f.journal.is == Is::KeptAside && dropJournal(place, &f.journal.st, ignored)) f.journal = {};
    // Only where the folder allows; the file is whole either way.
    if (f.cutAside && ::unlinkat(place.folder(), f.cutAside->c_str(), 0) == 0) {
        place.sync();
        f.cutAside.reset();
    }
    f.swept = sweepLeftoverTemps(place, whole);
    return true;
}

// Hands the file that `f` opened on to be read.
void hand(Findings& f, bool steady, OpenedFile& opened) {
    const FilePlace& place = f.found.place;
    opened.name = place.name();
    opened.steady = steady;
    if (f.putBack) opened.journal = JournalFound::PutBack;
    opened.stays = f.stays;
    if (f.journal.is == Is::NotOurs || f.journal.is == Is::DoesNotFit) {
        opened.journal = f.journal.is == Is::NotOurs ? JournalFound::LeftAlone : JournalFound::DoesNotFit;
        opened.words = f.journal.why;
    }
    if (!f.journalKeptAs.empty()) {
        opened.journal = JournalFound::KeptAside;
        opened.words = f.journalKeptAs;
        opened.keptNameStays = f.journalKeptNameStays;
    }
    if (f.journal.is == Is::OfAGoneFile) opened.journal = JournalFound::OfAGoneFile;
    opened.found = f.found;
    opened.swept = std::move(f.swept);
    opened.writable = f.writable;
    opened.writeRefused = f.writeRefused;
    opened.fd = std::move(f.file);
    if (opened.fd.open()) ::fstat(opened.fd.get(), &opened.seen);
    opened.journalStood = place.look(place.beside(".journal"), opened.journalSeen) == 0;
}

// Hands the game's own journal that `f` found on to be read instead of the
// file, which it holds as it was; `why` it could not be put back. Where the
// file holds what the journal saved, the file is read.
void handJournal(Findings& f, const std::string& why, OpenedFile& opened) {
    if (f.journal.fit == JournalFit::Before) {
        hand(f, false, opened);
        return;
    }
    opened.name = f.found.place.beside(".journal");
    opened.from = kJournalHeaderSize;
    opened.length = static_cast<std::int64_t>(f.journal.mark.savedLength);
    opened.steady = true;
    opened.journal = JournalFound::ReadInstead;
    opened.words = why;
    opened.seen = f.journal.st;
    opened.found = f.found;
    opened.fd = std::move(f.journal.fd);
}

}  // namespace

bool openBehindJournal(const FilePlace& place, FileUse use, std::chrono::milliseconds wait, const WholeFile& whole,
                       FileLock& lock, OpenedFile& opened, std::string& error) {
    opened = OpenedFile{};
    Findings f;
    if (use == FileUse::Change) {
        if (!lock.take(place, wait)) {
            error = lock.error();
            return false;
        }
        if (!look(place, true, f, error) || !repair(f, whole, error)) return false;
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
    const bool locked = lock.takeToRead(place, wait);
    if (!locked && lock.busy()) {
        error = lock.error();
        return false;
    }
    if (!look(place, false, f, error)) return false;
    if (!needsRepair(f)) {
        hand(f, locked, opened);
        return true;
    }
    // Only one game at a time may put things right. Another that takes the
    // lock first is doing just that, or writes behind a journal of its
    // own: the journal found holds what the file held either way.
    lock.release();
    if (!lock.take(place, wait)) {
        if (f.journal.is == Is::Ours)
            handJournal(f, lock.error(), opened);
        else
            hand(f, false, opened);
        return true;
    }
    Findings now;
    if (!look(place, true, now, error)) return false;
    std::string why;
    if (!repair(now, whole, why) && now.journal.is == Is::Ours)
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
    const FilePlace& place = opened.found.place;
    struct stat journal {};
    const bool stands = place.look(place.beside(".journal"), journal) == 0;
    return stands == opened.journalStood && (!stands || sameFile(journal, opened.journalSeen));
}

std::vector<SweptAside> tidyBeside(const FilePlace& place, std::chrono::milliseconds wait, const WholeFile& whole,
                                   FileLock& lock) {
    if (leftoverTemps(place).empty() && !FileLock::shutsOutAWriter(place)) return {};
    // Only while no other game is saving: its temp file is not left over.
    if (!lock.take(place, wait)) return {};
    return sweepLeftoverTemps(place, whole);
}

}  // namespace tumbrix::platform
