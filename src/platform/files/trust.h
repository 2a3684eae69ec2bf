#pragma once
// Whether a file that stands beside the player's file under a name of the
// game's own (its journal, its lock) can be taken for the game's: one that
// nobody but a user who may write the file could have written. The journal
// is put back or read, and a lock of this run's user given the file's
// access, only where it is; anything else under those names is left as it
// is.

#include <sys/stat.h>

#include <optional>
#include <string>

#include "platform/files/access.h"
#include "platform/files/io.h"

namespace tumbrix::platform {

// Why the plain file open at `fd` (to read, or only naming it), which `st`
// describes, could have been written by a user who may not write the file
// that `found` describes, whose access is `file`, in words: "it has more
// than one name", "it belongs to a user who may not write bestscores",
// "it cannot be checked"; empty where nobody but a writer of the file
// could have. It is not the file itself; it has one name, or a second that
// is a temp name of the game's (which a run cut short while naming it
// leaves where the disk cannot rename in one step); both its access and
// the file's can be read (none for `file`: it could not); and, as
// whoElseCouldWrite (access.h) says, its owner and everyone its access
// lets write it may write the file.
std::string whyNotAWritersOwn(const FoundFile& found, const std::optional<FileAccess>& file, int fd,
                              const struct stat& st);

}  // namespace tumbrix::platform
