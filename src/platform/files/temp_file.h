#pragma once
// The game's own temp files beside a file it writes: `<file>.tmp-` and six
// letters or digits, made exclusively and never through a link. A save
// writes the new file under such a name, and a copy, a journal or a lock is
// made whole under one before it gets its own name; a failing save or copy
// removes its temp file, and what a run that ended meanwhile left under
// such a name, the next run that holds the file's lock alone sweeps, by
// what it holds (sweep.h). (A write in place cut short leaves its journal
// instead: journal.h.)

#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/files/place.h"

namespace tumbrix::platform {

// A new temp file beside the file at `place`, made there and nowhere else,
// with permissions `mode` (less the umask): its descriptor, open to read
// and write, and its name in `temp`; or -1 with errno set.
int makeTempBeside(const FilePlace& place, mode_t mode, std::string& temp);

// Temp files of ours that a run cut short left beside the file at `place`:
// the names of plain files named like them, never links or folders.
std::vector<std::string> leftoverTemps(const FilePlace& place);

}  // namespace tumbrix::platform
