#pragma once
// What a run cut short left under the game's temp names beside a file
// (temp_file.h), put right by the next run that holds the file's lock
// alone. A temp file is removed only where nothing is lost with it, and
// the game knows it by what it holds, never by its name alone:
// - it is empty;
// - it begins with the mark of a journal, or holds a lock's mark alone
//   (journal_format.h, lock.h): a journal under a temp name has never
//   been put back, and a journal that was goes by its own name;
// - it is whole as the game writes the file itself (a new file that never
//   took the file's place, or the old one it took the place of);
// - its bytes are the first bytes of the file or of a copy beside it (a
//   copy cut short, or a second name of a copy).
// Anything else, such as a file that another program put at the file's
// name just as a save swapped its new file in, is kept under the first
// free copy name (copy.h), and said to be.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/place.h"

namespace tumbrix::platform {

// Whether the plain file open at `fd` to read is whole as the game writes
// the file itself.
using WholeFile = std::function<bool(int fd)>;

// A temp file that was not the game's own: where it was kept, or none
// where it could not be moved and stays as it is.
struct SweptAside {
    std::string temp;
    std::optional<std::filesystem::path> keptAs;
};

// Sweeps the temp files that a run cut short left beside the file at
// `place`. Call it only while holding the file's lock alone: another run's
// temp files are not left over. What was not the game's own.
std::vector<SweptAside> sweepLeftoverTemps(const FilePlace& place, const WholeFile& whole);

}  // namespace tumbrix::platform
