#pragma once
// The rollback journal of a file written in place (file_replace.h): a whole
// copy of the file as it was, under the one name `<file>.journal` beside it
// (at the end of its links). The journal appears only once it is whole and
// synced, before the file is touched, and goes once the file is whole and
// synced again. So while a journal stands, the file may be cut short, and
// the journal holds it as it was: whoever opens the file next puts the
// journal back first. The journal has the file's group and permissions
// where the system allows, so that every user who may write the file can
// put it back. Every call here is made while holding the file's lock
// (file_lock.h), to change the file.

#include <filesystem>
#include <optional>
#include <string>

#include "platform/file_io.h"

namespace tumbrix::platform {

// The journal's name for the file `target` (at the end of its links).
std::filesystem::path journalPath(const std::filesystem::path& target);

// The journal that stands beside `file`: a plain file under the journal's
// name. None when there is none.
std::optional<std::filesystem::path> standingJournal(const std::filesystem::path& file);

// Writes the journal of the file open at `fd`, which `found` describes.
// False, with a sentence in `error`, when it cannot be made whole; then
// nothing stands under its name that was not there before.
[[nodiscard]] bool makeJournal(int fd, const FoundFile& found, std::string& error);

// Writes the journal back into the file open at `fd` (its other bytes
// go), and syncs it. The journal stays. False with errno set.
[[nodiscard]] bool copyJournalInto(const std::filesystem::path& journal, int fd);

// Removes the journal of `target` once the file is whole again.
[[nodiscard]] bool dropJournal(const std::filesystem::path& target, std::string& error);

// What putBackJournal did.
enum class PutBack {
    NoJournal,  // none stands: the file is whole
    Done,       // the file is as it was before the write that was cut short
    Failed,     // the file could not be put back (see the error); the journal stays
};
// Puts the journal that stands beside `file` back into it, in place, syncs
// it and removes the journal. A missing file is made anew from it.
PutBack putBackJournal(const std::filesystem::path& file, std::string& error);

}  // namespace tumbrix::platform
