#include "platform/files/trust.h"

#include <fcntl.h>

#include <cerrno>

#include "platform/files/access.h"
#include "platform/files/copy.h"
#include "platform/files/temp_file.h"

namespace tumbrix::platform {

namespace {

// Whether the second name of the file `st` describes is a temp name of
// ours beside the file at `place`.
bool secondNameIsATemp(const FilePlace& place, const struct stat& st) {
    if (st.st_nlink != 2) return false;
    for (const std::string& temp : leftoverTemps(place)) {
        struct stat at {};
        if (place.look(temp, at) == 0 && sameFile(at, st)) return true;
    }
    return false;
}

}  // namespace

std::string whyNotTheGamesJournal(const FoundFile& found, int fileFd, int fd, const struct stat& st,
                                  JournalMark& mark, JournalFit& fit, bool& keptAside) {
    keptAside = false;
    const std::string name = found.place.name();
    // Nobody is left who may write it, and nothing to put it back into.
    if (!found.exists) return name + " has gone";
    if (!S_ISREG(st.st_mode)) return std::string("it is ") + kindInWords(st.st_mode);
    if (sameFile(st, found.st)) return "it is " + name + " itself";
    const std::optional<std::string> copy = st.st_nlink == 2 ? copyNameOf(found.place, st) : std::nullopt;
    if (st.st_nlink > 1 && !copy && !secondNameIsATemp(found.place, st)) return "it has more than one name";
    const std::optional<FileAccess> file = FileAccess::of(fileFd);
    const std::optional<FileAccess> made = FileAccess::of(fd);
    if (!file || !made) return "it cannot be checked";
    if (std::string who = whoElseCouldWrite(*file, *made, name); !who.empty()) return who;
    const int status = ::fcntl(fd, F_GETFL);
    if (status >= 0 && (status & O_PATH) != 0) return "";
    if (std::string why = whyNotAJournal(fd, mark); !why.empty()) return why;
    const std::optional<JournalFit> fits = fitOf(fd, mark, fileFd);
    if (!fits) return "it cannot be compared with " + name + ": " + causeInWords(errno);
    fit = *fits;
    if (copy) {
        // Kept aside while it did not fit; one that fits now is never put
        // back all the same, nor is its name taken away.
        keptAside = fit == JournalFit::Neither;
        return keptAside ? "it is kept as " + found.place.shown(*copy) + " as well"
                         : "it has a second name, " + found.place.shown(*copy);
    }
    if (*fits == JournalFit::Neither) return "it does not match what " + name + " holds";
    return "";
}

}  // namespace tumbrix::platform
