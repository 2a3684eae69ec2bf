#include "platform/files/sweep.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/copy.h"
#include "platform/files/journal_format.h"
#include "platform/files/lock.h"
#include "platform/files/temp_file.h"

namespace tumbrix::platform {

namespace {

// Whether the first `size` bytes of the file at `name` beside, a plain
// file, are those of the file open at `fd`.
bool heldBy(const FilePlace& place, const std::string& name, int fd, std::int64_t size) {
    struct stat st {};
    if (place.look(name, st) != 0 || !S_ISREG(st.st_mode) || st.st_size < size) return false;
    const Descriptor other(place.open(name, O_RDONLY));
    return other.open() && sameData(other.get(), 0, fd, 0, size);
}

// Whether the temp file open at `fd`, which `st` describes, is the game's
// own, or holds nothing that another file beside does not.
bool nothingLostWith(const FilePlace& place, int fd, const struct stat& st, const WholeFile& whole) {
    if (bearsJournalMark(fd) || holdsLockMarkAlone(fd) || (whole && whole(fd))) return true;
    if (heldBy(place, place.name(), fd, st.st_size)) return true;
    for (const std::string& copy : copyNames(place))
        if (heldBy(place, copy, fd, st.st_size)) return true;
    return false;
}

}  // namespace

std::vector<SweptAside> sweepLeftoverTemps(const FilePlace& place, const WholeFile& whole) {
    std::vector<SweptAside> kept;
    bool changed = false;
    for (const std::string& temp : leftoverTemps(place)) {
        struct stat named {};
        if (place.look(temp, named) != 0) continue;
        struct stat st {};
        const Descriptor fd(named.st_size == 0 ? -1 : place.open(temp, O_RDONLY));
        const bool empty = named.st_size == 0;
        const bool seen = fd.open() && ::fstat(fd.get(), &st) == 0 && sameFile(st, named) && S_ISREG(st.st_mode);
        if (empty || (seen && nothingLostWith(place, fd.get(), st, whole))) {
            changed |= ::unlinkat(place.folder(), temp.c_str(), 0) == 0;
            continue;
        }
        // Another user's that this player cannot read is kept too.
        std::string ignored;
        kept.push_back({temp, keepUnderCopyName(place, temp, ignored)});
        changed |= kept.back().keptAs.has_value();
    }
    if (changed) place.sync();
    return kept;
}

}  // namespace tumbrix::platform
