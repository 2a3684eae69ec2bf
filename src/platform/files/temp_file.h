#pragma once
// The game's own temp files beside a file it writes: `<file>.tmp-` and six
// letters or digits, made exclusively and never through a link. A save
// writes the new file under such a name, and a copy is made under one
// before it gets its own name; a failing save or copy removes its temp
// file, and what a run that ended meanwhile left under such a name, the
// next start removes: a plain file under such a name is taken for ours.
// (A write in place cut short leaves its journal instead: journal.h.)

#include <sys/types.h>

#include <filesystem>
#include <vector>

namespace tumbrix::platform {

// A new temp file beside `target` with permissions `mode` (less the umask):
// its descriptor, open for writing, and its name in `temp`; or -1 with
// errno set.
int makeTempBeside(const std::filesystem::path& target, mode_t mode, std::filesystem::path& temp);

// Temp files of ours that a run cut short left beside `file` (at the end of
// its links): plain files named like them, never links or folders.
std::vector<std::filesystem::path> leftoverTemps(const std::filesystem::path& file);
// Removes them. Only call it while no other run can be writing `file`.
void removeLeftoverTemps(const std::filesystem::path& file);

}  // namespace tumbrix::platform
