#pragma once
// Replacing a file's whole contents as a careful editor does: the new bytes
// go to a temp file of our own beside the file (temp_file.h), made in the
// file's folder as its place holds it (place.h); it is written whole and
// synced, given exactly the old file's owner, group and permissions (and no
// access list, which a folder may hand down to a new file), and swapped
// with the file in one step, and the folder is synced. A failure on this
// way leaves the old file as it was and removes the temp file.
//
// A rename would make a new file of it, which is not always the same file
// to its users. So the file is written in place instead, through the one
// descriptor it was opened with, where:
// - the system does not let this run give the new file the old one's
//   owner, group and permissions (a file of another user that this run may
//   write, a file shared by a group): the new file would take it away from
//   them;
// - the file has more than one name (hard links): the other names would
//   go on naming the old file;
// - the file carries an access list: the new file would not carry it;
// - the new file cannot be given just the old one's access.
// Where the file's access cannot be read, it cannot be told which way is
// right, and nothing is written. A write in place keeps a rollback journal
// (journal.h): a whole copy of the file, made before the file is touched
// and removed once it is whole and synced again. A write in place that
// fails puts the journal back at once; one cut short by the end of the run
// leaves it, and the next open of the file puts it back. Only one run may
// write the file at a time: open it through openBehindJournal (opening.h),
// which takes its lock and puts back a journal that stands before anything
// else.
//
// A file that is a link is replaced at the end of its links, and the link
// stays a link. The new file is swapped with whatever its name holds then
// (renameat2 with RENAME_EXCHANGE), and what came out is looked at: the
// old file goes, and a file, folder or link that another program put there
// meanwhile is kept under a copy name, and said to be. Where the system cannot swap,
// the new file is renamed over the old one once its name is seen to still
// name it; a file put there in the moment between the look and the rename
// is then lost to the rename. Only a plain file is replaced: a folder,
// pipe, socket or device is refused before anything is opened. A read-only
// file (one without any write permission, even for a user whom the system
// would let write it), or one that the system does not let this run write,
// is not replaced.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/place.h"

namespace tumbrix::platform {

// A file opened to be replaced: written through its descriptor, and the
// new file put in its place only where its name still names it.
struct OpenFile {
    int fd = -1;      // open to read, and to write where it may; -1 where no file stands
    FoundFile found;  // what stood at its place when it was opened
    // 0 where fd is open to write as well; else why it could not be (errno).
    int writeRefused = 0;
};

// What a replace is to do with the old file, and what it did.
struct OldFile {
    // Keep the old file aside first, under the first free copy name
    // (copy.h), and write nothing when it cannot be kept.
    bool keep = false;
    // Where it was kept; `keptAlready` where a copy that stood already
    // holds just its bytes.
    std::optional<std::filesystem::path> kept;
    bool keptAlready = false;
    // Where what another program put at the name while the new file was
    // written was kept, and what it is ("a file", "a folder", "a link");
    // the new file took its place.
    std::optional<std::filesystem::path> displaced;
    std::string displacedKind;
    // A failure: no copy of it could be kept, so nothing was written.
    bool notKept = false;
    // A failure: a write in place failed part-way, and its journal could
    // not be put back at once. The file stays cut short until an open can
    // put it back.
    bool cutShort = false;
};

// Replaces the contents of the file opened already, as `file` says, by
// `bytes`, creating it when missing. Nothing is looked up again by its
// path: what is kept or written in place is that file, and every name is
// made in its folder. Where it was missing, the new file is named only
// where the name is still free. On failure `error` says why, naming the
// file. `old` (optional) asks for the old file to be kept, and tells what
// became of it.
[[nodiscard]] bool replaceFile(const OpenFile& file, const std::vector<char>& bytes, std::string& error,
                               OldFile* old = nullptr);

}  // namespace tumbrix::platform
