#pragma once
// The rollback journal of a file written in place (replace.h), and
// every open of such a file.
//
// The journal is a whole copy of the file as it was, under the one name
// `<file>.journal` beside it (at the end of its links). It is written under
// a temp name of ours and given its name in one step that fails where the
// name is taken, so it stands only once it is whole and synced, before the
// file is touched; it goes once the file is whole and synced again, or,
// where the old file is to be kept, it becomes that copy (copy.h).
// While it stands, the file may be cut short, and the journal holds it as
// it was. It has exactly the file's access, with a line for the file's
// owner where another user made it (access.h), so that every user
// who may write the file may read it and put it back.
//
// Only a journal that nobody but a writer of the file could have written
// is trusted (trust.h): a plain file with one name (or with a second that
// is a temp name of ours, which a run cut short while naming it leaves
// where the disk cannot rename in one step), that is not the file itself,
// whose owner may write the file and whose own access lets nobody else
// write it. Where the file has gone, only a journal of this run's user
// that lets nobody else write it is. It is opened once, without following
// a link and without blocking, checked through that descriptor, and copied
// and read through it alone. Anything else under its name is left alone:
// never put back, never read, never removed. A journal that is also under
// a copy name is the copy a write kept, cut short between naming it so and
// dropping the journal's name: that write was done, and only the journal's
// name goes.
//
// Every open of the file goes through openBehindJournal, which takes the
// file's lock. Holding it alone, it puts a trusted journal back before
// anything else, and undoes a set-aside cut short (a copy name still naming
// the file: copy.h). Removing the journal afterwards needs the right
// to remove names in the folder: where that is missing, the file is whole
// but the journal stays, and a change is refused until it is removed.

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/io.h"
#include "platform/files/lock.h"
#include "platform/files/replace.h"

namespace tumbrix::platform {

// The journal's name for the file `target` (at the end of its links).
std::filesystem::path journalPath(const std::filesystem::path& target);

// What a write in place left beside the file.
struct InPlaceWrite {
    std::optional<std::filesystem::path> kept;  // the old file's copy, where one was asked for
    bool notKept = false;                       // no copy could be kept, so the file is as it was
    bool cutShort = false;                      // it failed part-way and the journal could not be put back at once
};

// Writes `bytes` over the file open at `fd`, which `found` describes,
// behind its journal; with `keep`, the journal stays as the copy of the old
// file. A write that fails puts the journal back at once. False, with a
// sentence in `error` and what it left in `done`, on failure.
[[nodiscard]] bool writeBehindJournal(int fd, const FoundFile& found, const std::vector<char>& bytes, bool keep,
                                      std::string& error, InPlaceWrite& done);

// What an open found under the journal's name, and did with it.
enum class JournalFound {
    None,         // no journal stands: the file is whole
    PutBack,      // the file is as it was before the write that was cut short
    LeftAlone,    // what stands there is not the game's own (words say why)
    ReadInstead,  // a journal stands that could not be put back (words say why); it is read
    // The file has gone, and the journal is not this run's own: it is left
    // as it is. Words say why where it is this run's user's all the same.
    OfAGoneFile,
};

enum class FileUse { Read, Change };

// The file to read, open, and what was done to get it so.
struct OpenedFile {
    // What to read the table from: the file, or where it could not be put
    // back, its journal. Closed where no file stands.
    Descriptor fd;
    std::filesystem::path name;  // of what fd reads
    JournalFound journal = JournalFound::None;
    std::string words;  // why it was left alone, or could not be put back: "it is a link"
    // Where a trusted journal stays, though the file holds what it holds
    // (it cannot be removed), why: "bestscores.journal cannot be removed:
    // permission is denied". Until it goes, no write may be made: it would
    // put the file back over it.
    std::string stays;
    // What fd reads cannot change while it is read: the lock is held, or
    // it is a journal. Else check with readStayedWhole after the read.
    bool steady = false;
    // The file, as found at its name when it was opened, and, opened for a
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
};

// Opens `file` (at the end of its links) for `use`, under its lock: a
// change takes it alone, waiting up to `wait`, and fails without it; a read
// shares it, and takes it alone only to put a journal back. A read that
// finds no lock file (none was ever made) or cannot open it reads all the
// same, but not one that waited in vain for another game's write. False,
// with a sentence in `error`, when the file cannot be read, when the lock
// cannot be had as `use` needs, when a journal that may be genuine cannot
// be read, or, for a change, when it cannot be put back.
[[nodiscard]] bool openBehindJournal(const std::filesystem::path& file, FileUse use, std::chrono::milliseconds wait,
                                     FileLock& lock, OpenedFile& opened, std::string& error);

// For a file read without its lock: true when no write in place began or
// ended while it was read, so what was read is what the file held.
bool readStayedWhole(const OpenedFile& opened);

}  // namespace tumbrix::platform
