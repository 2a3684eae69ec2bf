#include "platform/files/journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>

#include "platform/files/copy.h"
#include "platform/files/trust.h"
#include "platform/files/write_steps.h"

namespace tumbrix::platform {

namespace {

std::string journalName(const FilePlace& place) { return place.beside(".journal"); }

// Empties the file open at `fd`, lets `fill` write it from its start, and
// syncs it. False with errno set.
bool rewrite(int fd, const std::function<bool(int)>& fill, WriteStep emptied, WriteStep written) {
    if (::ftruncate(fd, 0) != 0) return false;
    reached(emptied);
    if (::lseek(fd, 0, SEEK_SET) != 0 || !fill(fd) || ::fsync(fd) != 0) return false;
    reached(written);
    return true;
}

// Whether the journal's name, as `standing` found it, names the file open
// at `made`. Both are open, so the system cannot have given either's
// numbers to another file meanwhile.
bool isTheOneMade(const JournalStanding& standing, int made) {
    struct stat own {};
    return standing.is != JournalStanding::Is::Nothing && ::fstat(made, &own) == 0 && sameFile(own, standing.st);
}

// Why what stands under the journal's name stops a write that needs to
// make one, and who may take it away where this player may not:
// "bestscores.journal stands in the way: it is a link".
std::string standsInTheWay(const FilePlace& place, const JournalStanding& standing) {
    using Is = JournalStanding::Is;
    const std::string journal = journalName(place);
    const bool named = standing.is != Is::Nothing && standing.is != Is::Ours && standing.is != Is::Unreadable;
    std::string why = journal + " stands in the way: " + (named ? standing.why : "it is " + place.standing(journal));
    if (const std::string who = named ? whoMayTakeItAway(place, standing) : ""; !who.empty()) why += "; " + who;
    return why;
}

// Makes the journal of the write of `next` over the file open at `fd`,
// which `found` describes and whose access is `access`, and judges it as
// the next open would. The journal stays open in `made`. False, with a
// sentence in `error`, where it cannot be made or would not be put back
// after a cut; then none of it stands that this run made.
bool makeJournal(int fd, const FoundFile& found, const FileAccess& access, const std::vector<char>& next,
                 Descriptor& made, std::string& error) {
    const FilePlace& place = found.place;
    const std::string journal = journalName(place);
    const std::optional<std::string> named = writeBeside(
        place, access, [&](int to) { return writeJournal(fd, next, to); },
        [&](const std::string& temp) -> std::optional<std::string> {
            if (!renameWithoutReplacing(place, temp, journal)) return std::nullopt;
            return journal;
        },
        &made);
    if (!named) {
        const int why = errno;
        if (why != EEXIST) {
            error = journal + " cannot be made: " + causeInWords(why);
            return false;
        }
        error = standsInTheWay(place, lookAtJournal(found, fd));
        return false;
    }
    reached(WriteStep::JournalNamed);
    const JournalStanding standing = lookAtJournal(found, fd);
    if (!isTheOneMade(standing, made.get())) {
        error = journal + " was " + (standing.is == JournalStanding::Is::Nothing ? "moved away" : "replaced") +
                " by another program as soon as it was made";
        return false;
    }
    // Right after it is made, the file still holds what it saved.
    if (standing.is == JournalStanding::Is::Ours && standing.fit == JournalFit::Before) return true;
    std::string ignored;
    dropJournal(place, &standing.st, ignored);
    error = journal + " could not be trusted if the save were cut short: " +
            (standing.is == JournalStanding::Is::Ours ? place.name() + " changed while it was made" : standing.why);
    return false;
}

// Writes the saved bytes of the game's journal `journal` over the file open
// at `fd`, and syncs it. False with errno set.
bool writeSavedBack(const JournalStanding& journal, int fd) {
    return rewrite(
        fd, [&](int to) { return copySavedInto(journal.fd.get(), journal.mark, to); }, WriteStep::PutBackEmptied,
        WriteStep::PutBackWritten);
}

// Puts the journal this run made, open at `made`, back into the file open
// at `fd` at once, and removes it. Whether the file is as it was, on the
// disk. The saved bytes are written whatever the file seems to hold: after
// a write or sync that failed, what it seems to hold may never reach the
// disk. Where they cannot be, the journal stays for the next open; one
// that cannot be removed fits the file as it was, and the next open
// removes it.
bool putBackOwn(int fd, const FoundFile& found, int made) {
    const JournalStanding journal = lookAtJournal(found, fd);
    using Is = JournalStanding::Is;
    if ((journal.is != Is::Ours && journal.is != Is::DoesNotFit) || !isTheOneMade(journal, made) ||
        !writeSavedBack(journal, fd))
        return false;
    std::string ignored;
    (void)dropJournal(found.place, &journal.st, ignored);
    return true;
}

}  // namespace

std::string whoMayTakeItAway(const FilePlace& place, const JournalStanding& standing) {
    using Is = JournalStanding::Is;
    const bool gamesJournal = standing.is == Is::DoesNotFit || standing.is == Is::KeptAside;
    // In a folder where only a name's owner, or the folder's, may remove it.
    struct stat folder {};
    const uid_t player = ::geteuid();
    const bool shutOut = player != 0 && ::fstat(place.folder(), &folder) == 0 && (folder.st_mode & S_ISVTX) != 0 &&
                         standing.st.st_uid != player && folder.st_uid != player;
    if (!shutOut) return gamesJournal ? "it must be moved away before a score can be saved" : "";
    // The game of a player who may write the file takes away the name of a
    // journal of theirs that does not fit; nobody's game takes any other.
    if (gamesJournal) {
        const std::string owner = userInWords(standing.st.st_uid);
        return owner + " may remove it, and the game does so the next time " + owner + " plays here";
    }
    return "the folder's owner, " + userInWords(folder.st_uid) + ", may remove it";
}

JournalStanding lookAtJournal(const FoundFile& found, int fileFd) {
    const FilePlace& place = found.place;
    const std::string journal = journalName(place);
    JournalStanding s;
    s.fd.reset(place.open(journal, O_RDONLY));
    const int openWhy = errno;
    Descriptor named;
    if (!s.fd.open()) {
        if (openWhy == ENOENT) return s;
        named.reset(place.open(journal, O_PATH));
        if (!named.open() && errno == ENOENT) return s;
    }
    const int looked = s.fd.open() ? s.fd.get() : named.get();
    if (looked < 0 || ::fstat(looked, &s.st) != 0) {
        s.is = JournalStanding::Is::Unreadable;
        s.why = journal + " cannot be read: " + causeInWords(openWhy);
        return s;
    }
    bool keptAside = false;
    s.why = whyNotTheGamesJournal(found, fileFd, looked, s.st, s.mark, s.fit, keptAside);
    using Is = JournalStanding::Is;
    if (s.why.empty()) {
        s.is = s.fd.open() ? Is::Ours : Is::Unreadable;
        if (!s.fd.open()) s.why = journal + " cannot be read: " + causeInWords(openWhy, s.st);
        return s;
    }
    s.is = !found.exists                    ? Is::OfAGoneFile
           : keptAside                      ? Is::KeptAside
           : s.fit == JournalFit::Neither ? Is::DoesNotFit
                                            : Is::NotOurs;
    // One that does not fit is kept aside through what was judged.
    if (s.is != Is::DoesNotFit) s.fd.reset();
    return s;
}

bool putBack(const JournalStanding& journal, int fileFd, bool& written) {
    written = journal.fit == JournalFit::CutShort;
    // Where nothing is written, what the file holds is synced all the same:
    // the journal goes only once it is on the disk.
    return written ? writeSavedBack(journal, fileFd) : ::fsync(fileFd) == 0;
}

bool dropJournal(const FilePlace& place, const struct stat* journal, std::string& error) {
    const std::string name = journalName(place);
    struct stat at {};
    if (journal && place.look(name, at) == 0 && !sameFile(at, *journal)) return true;
    if (::unlinkat(place.folder(), name.c_str(), 0) != 0 && (journal == nullptr || errno != ENOENT)) {
        const int why = errno;
        error = name + " cannot be removed: " + causeInWords(why);
        return false;
    }
    place.sync();
    return true;
}

bool writeBehindJournal(int fd, const FoundFile& found, const FileAccess& access, const std::vector<char>& bytes,
                        bool keep, std::string& error, InPlaceWrite& done) {
    done = {};
    const std::string name = found.place.name();
    if (keep) {
        // Nothing is written that could not be kept.
        done.kept = keepCopy(fd, found, access, error, done.keptAlready);
        if (!done.kept) {
            done.notKept = true;
            return false;
        }
    }
    // A copy kept for this write goes again where the file stays as it was.
    const auto dropCopy = [&] {
        if (!done.kept || done.keptAlready) return;
        ::unlinkat(found.place.folder(), done.kept->filename().c_str(), 0);
        found.place.sync();
        done.kept.reset();
    };
    Descriptor made;
    if (!makeJournal(fd, found, access, bytes, made, error)) {
        dropCopy();
        return false;
    }
    reached(WriteStep::JournalMade);
    // A write that fails leaves the file as it was: at once where the saved
    // bytes can be written back and synced, else at the next open.
    const auto failed = [&](int why, const std::string& cause) {
        error = name + " cannot be written: " + cause;
        if (putBackOwn(fd, found, made.get())) {
            dropCopy();
            return false;
        }
        done.cutShort = true;
        error += diskFull(why) ? "; it is put back as it was once there is room on the disk"
                               : "; it is put back as it was when it is next opened";
        if (done.kept) error += "; a copy of it is kept as " + found.place.shown(done.kept->filename().string());
        return false;
    };
    const auto fill = [&bytes](int to) { return writeFully(to, bytes.data(), bytes.size()); };
    if (!rewrite(fd, fill, WriteStep::FileEmptied, WriteStep::FileWritten)) {
        const int why = errno;
        return failed(why, causeInWords(why));
    }
    // A journal that stays would put the old file back at the next open;
    // only the one this write made goes.
    struct stat own {};
    std::string removal;
    if (::fstat(made.get(), &own) == 0 && dropJournal(found.place, &own, removal)) {
        reached(WriteStep::JournalRemoved);
        return true;
    }
    const int why = errno;
    return failed(why, removal.empty() ? journalName(found.place) + " cannot be removed: " + causeInWords(why) : removal);
}

}  // namespace tumbrix::platform
