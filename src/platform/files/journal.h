#pragma once
// The rollback journal of a file written in place (replace.h).
//
// The journal is a whole copy of the file as it was and of the bytes the
// write puts in its place, behind a header that marks and sums them
// (journal_format.h), under the one name `<file>.journal` beside it. It is
// written under a temp name of ours and given its name in one step that
// fails where the name is taken, so it stands only once it is whole and
// synced, before the file is touched; it goes once the file is whole and
// synced again. While it stands, the file may be cut short, and the journal
// holds it as it was. It has exactly the file's access, with a line for the
// file's owner where another user made it (access.h), so that every user
// who may write the file may read it and put it back. Before the file is
// touched, the journal just made is judged as the next open would judge it
// (trust.h): a write whose journal could not be put back after a cut is not
// made. The write keeps the journal it made open, and puts back only that
// very file; it removes the journal's name where a look just before finds
// it naming that file: one that another program moves away or puts in its
// place before that look is left alone. A write that fails, or is cut
// short, leaves the file as it was: the saved bytes are written back and
// synced at once, or the journal stays for the next open.
//
// Where the old file is to be kept, a whole copy of it is kept first
// (copy.h), and nothing is written where it cannot be.
//
// Only the game's own journal of the file is put back or read (trust.h).
// It is opened once, without following a link and without blocking,
// judged through that descriptor, and read and kept aside through it alone.
// Anything else under its name is left alone: never put back, never read,
// never removed. Nothing is ever put back where the file has gone.

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/access.h"
#include "platform/files/io.h"
#include "platform/files/journal_format.h"
#include "platform/files/place.h"

namespace tumbrix::platform {

// What a write in place left beside the file.
struct InPlaceWrite {
    std::optional<std::filesystem::path> kept;  // the old file's copy, where one was asked for
    bool keptAlready = false;                   // that copy stood already
    bool notKept = false;                       // no copy could be kept, so the file is as it was
    bool cutShort = false;                      // it failed part-way and the journal could not be put back at once
};

// Writes `bytes` over the file open at `fd`, which `found` describes and
// whose access is `access`, behind its journal; with `keep`, a copy of the
// old file is kept first. A write that fails puts the journal back at once.
// False, with a sentence in `error` and what it left in `done`, on failure.
[[nodiscard]] bool writeBehindJournal(int fd, const FoundFile& found, const FileAccess& access,
                                      const std::vector<char>& bytes, bool keep, std::string& error,
                                      InPlaceWrite& done);

// What stands under the journal's name.
struct JournalStanding {
    enum class Is {
        Nothing,
        Ours,         // the game's own journal of the file (trust.h)
        NotOurs,      // anything else beside a file that stands
        DoesNotFit,   // a whole journal of the game's that does not fit what the file holds
        KeptAside,    // such a journal with a copy name too (copy.h): kept aside, and never put back
        OfAGoneFile,  // anything beside a file that has gone
        Unreadable,   // it may be the game's own, and cannot be read
    } is = Is::Nothing;
    Descriptor fd;  // for one of ours, or one that does not fit: open to read
    struct stat st {};
    JournalMark mark;                   // for one of ours: what its header says
    JournalFit fit = JournalFit::Before;  // for one of ours: how the file stands to it
    std::string why;   // why it is not ours ("it is a link"); for one that cannot be read, the sentence
};

// Who may take away the name of what `standing` found under the journal's
// name beside the file at `place`, where this player may not (a folder
// where only a name's owner, or the folder's, may remove it): for a
// journal of the game's whose owner may write the file, "tbxa may remove
// it, and the game does so the next time tbxa plays here"; for anything
// else, the folder's owner. Where this player may remove it, a journal of
// the game's "must be moved away before a score can be saved", and
// anything else needs no words: empty.
std::string whoMayTakeItAway(const FilePlace& place, const JournalStanding& standing);

// Looks at what stands under the journal's name beside the file that
// `found` describes, open to read at `fileFd` where it exists, opening it
// once to read. What cannot be opened to read is looked at through a
// descriptor that only names it; nothing is followed, and nothing waited on.
JournalStanding lookAtJournal(const FoundFile& found, int fileFd);

// Writes what the game's own journal `journal` saved back into the file
// open at `fileFd`, whatever the write it was kept for left there, the new
// bytes whole among it: a write is done only once its journal is gone.
// Where the file holds the saved bytes, nothing is written. Either way the
// file is synced, so that the journal may go. `written` says whether it
// was written. False, with errno set, on failure.
bool putBack(const JournalStanding& journal, int fileFd, bool& written);

// Removes the journal's name beside the file at `place` where a look just
// before finds it naming the file `journal` describes (none: whatever it
// names). The system removes a name, not a file: one that another program
// puts under the name between the look and the removal loses that name.
// False, with a sentence in `error` ("bestscores.journal cannot be
// removed: permission is denied"), where it stays.
bool dropJournal(const FilePlace& place, const struct stat* journal, std::string& error);

}  // namespace tumbrix::platform
