#pragma once
// Every open of a file that is written behind a rollback journal
// (journal.h) goes through openBehindJournal, which takes the file's lock
// (lock.h). Holding it alone, it puts right what a run cut short left
// before anything else: the game's own journal is put back into the file,
// as its write was never done, and removed (trust.h); a journal of the
// game's that does not fit what the file holds is kept aside under the
// first free copy name (copy.h), as a second name of it and never a copy,
// so that it is never put back into a later file and stands in no write's
// way; a set-aside cut short
// (a copy name still naming the file: copy.h) gives the file its one name
// back, and the game's temp files go, or are kept aside where they are not
// the game's (sweep.h). Removing the journal needs the right to remove
// names in the folder: where that is missing, the file is whole but the
// journal stays, and a change is refused until it is removed. Every name is
// looked up in the file's folder as its place holds it (place.h).

#include <sys/stat.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/files/io.h"
#include "platform/files/lock.h"
#include "platform/files/place.h"
#include "platform/files/replace.h"
#include "platform/files/sweep.h"

namespace tumbrix::platform {

// What an open found under the journal's name, and did with it.
enum class JournalFound {
    None,         // no journal stands: the file is whole
    PutBack,      // the file is as it was before the write that was cut short
    LeftAlone,    // what stands there is not the game's own (words say why)
    DoesNotFit,   // a journal of the game's that does not fit what the file holds could not be kept aside (words say why)
    KeptAside,    // such a journal was kept under a copy name (words name it), and is never put back
    ReadInstead,  // the game's own journal stands and could not be put back (words say why); it is read
    OfAGoneFile,  // the file has gone, and what stands there is kept as it is
};

enum class FileUse { Read, Change };

// The file to read, open, and what was done to get it so.
struct OpenedFile {
    // What to read the table from: the file, or where it could not be put
    // back, its journal, whose saved bytes are the `length` from `from`
    // (-1: to the end). Closed where no file stands.
    Descriptor fd;
    std::int64_t from = 0;
    std::int64_t length = -1;
    std::string name;  // of what fd reads
    JournalFound journal = JournalFound::None;
    // Why it was left alone, or could not be put back: "it is a link"; or
    // where it was kept aside: "bestscores.bak".
    std::string words;
    // Where a journal kept aside keeps its own name too, as this player may
    // not remove it, who may: "tbxa may remove it, ...".
    std::string keptNameStays;
    // Where the game's own journal stays, though the file holds what it
    // holds (it cannot be removed), why: "bestscores.journal cannot be
    // removed: permission is denied". Until it goes, no write may be made:
    // it would put the file back over it.
    std::string stays;
    // What fd reads cannot change while it is read: the lock is held, or
    // it is a journal. Else check with readStayedWhole after the read.
    bool steady = false;
    // The file, as found at its place when it was opened, and, opened for a
    // change, whether fd may write it, or why not (errno). A write goes
    // through fd: toReplace() hands it on.
    FoundFile found;
    bool writable = false;
    int writeRefused = 0;
    OpenFile toReplace() const { return {fd.get(), found, writable ? 0 : writeRefused}; }
    struct stat seen {};  // what fd was when opened
    // What stood under the journal's name then.
    bool journalStood = false;
    struct stat journalSeen {};
    // Temp files beside it that were not the game's own.
    std::vector<SweptAside> swept;
};

// Opens the file at `place` for `use`, under its lock: a change takes it
// alone, waiting up to `wait`, and fails without it; a read shares it, and
// takes it alone only to put things right. `whole` tells a file whole as
// the game writes it, among the temp files a run cut short left. A read that finds no lock file
// (none was ever made) or cannot open it reads all the same, but not one
// that waited in vain for another game's write. False, with a sentence in
// `error`, when the file cannot be read, when the lock cannot be had as
// `use` needs, when a journal that may be the game's own cannot be read,
// or, for a change, when it cannot be put back.
[[nodiscard]] bool openBehindJournal(const FilePlace& place, FileUse use, std::chrono::milliseconds wait,
                                     const WholeFile& whole, FileLock& lock, OpenedFile& opened, std::string& error);

// For a file read without its lock: true when no write in place began or
// ended while it was read, so what was read is what the file held.
bool readStayedWhole(const OpenedFile& opened);

// Tidies beside the file at `place`, holding its lock alone (waiting up to
// `wait`), where there is anything to tidy: sweeps the temp files that a
// run cut short left (sweep.h), and renews a lock of the game's that shuts
// out a user who may write the file (lock.h), taking `lock`, whose note()
// then tells of one that cannot be renewed. Where the lock cannot be had,
// all stays as it is. The temp files that were not the game's own.
std::vector<SweptAside> tidyBeside(const FilePlace& place, std::chrono::milliseconds wait, const WholeFile& whole,
                                   FileLock& lock);

}  // namespace tumbrix::platform
