/*
 * Keeps a rollback journal beside a file that is written in place. makeJournal copies the open
 * file to a temp and links it under the journal name without replacing anything. copyJournalInto
 * and dropJournal restore the file from that copy and then remove it. putBackJournal runs these
 * two in that order on the next open, and drops the journal only once the restored file is synced.
 */
#include "platform/file_journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_copy.h"

namespace tumbrix::platform {

namespace fs = std::filesystem;

fs::path journalPath(const fs::path& target) {
    fs::path journal = target;
    journal += ".journal";
    return journal;
}

std::optional<fs::path> standingJournal(const fs::path& file) {
    std::string ignored;
    // Links are followed so the journal sits beside the final file; a circular link counts as
    // having no journal.
    const std::optional<fs::path> target = followLinks(file, ignored);
    if (!target) return std::nullopt;
    const fs::path journal = journalPath(*target);
    struct stat st {};
    // Anything else under its name is not ours: it is left alone.
    if (::lstat(journal.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return journal;
}

bool makeJournal(int fd, const FoundFile& found, std::string& error) {
    const fs::path journal = journalPath(found.target);
    const std::optional<fs::path> made = copyBeside(fd, found, [&](const fs::path& temp) -> std::optional<fs::path> {
        if (!linkWithoutReplacing(temp, journal)) return std::nullopt;
        return journal;
    });
    if (made) return true;
    // errno is read at once: EEXIST means something already holds the journal's name, and any
    // other value is a copy failure.
    const int why = errno;
    if (why == EEXIST) error = journal.filename().string() + " stands in the way: it is " + standingAt(journal);
    else error = "No copy of " + found.target.filename().string() + " can be made: " + causeInWords(why);
    return false;
}

bool copyJournalInto(const fs::path& journal, int fd) {
    std::string ignored;
    const int from = openPlainFile(journal, O_RDONLY, "read", ignored);
    if (from < 0) return false;
    // The file is emptied first so a short journal leaves no old tail; a 10-byte journal over a
    // 30-byte file gives 10 bytes. The fsync runs only after a full copy.
    const bool copied = ::ftruncate(fd, 0) == 0 && copyData(from, fd) && ::fsync(fd) == 0;
    // errno is saved because close may change it, and callers read it.
    const int why = errno;
    ::close(from);
    errno = why;
    return copied;
}

bool dropJournal(const fs::path& target, std::string& error) {
    const fs::path journal = journalPath(target);
    if (::unlink(journal.c_str()) != 0) {
        const int why = errno;
        error = journal.filename().string() + " cannot be removed: " + causeInWords(why);
        return false;
    }
    // The folder is synced so the removal lasts; a journal that came back would undo the new
    // contents at the next open.
    syncFolder(folderOf(target));
    return true;
}

PutBack putBackJournal(const fs::path& file, std::string& error) {
    const std::optional<fs::path> journal = standingJournal(file);
    if (!journal) return PutBack::NoJournal;
    // Whether the file existed is taken before the O_CREAT open below makes it.
    const std::optional<FoundFile> before = findPlainFile(file, error);
    if (!before) return PutBack::Failed;
    FoundFile found;
    const int fd = openPlainFile(file, O_RDWR | O_CREAT, "put back as it was", error, &found);
    if (fd < 0) return PutBack::Failed;
    bool whole = copyJournalInto(*journal, fd);
    // errno is saved before stat, fchmod and close can overwrite it.
    const int why = errno;
    struct stat st {};
    // A file that had gone is made anew as the journal keeps it.
    if (whole && !before->exists && ::stat(journal->c_str(), &st) == 0) ::fchmod(fd, st.st_mode & 0666);
    ::close(fd);
    if (!whole) {
        error = found.target.filename().string() + " cannot be put back as it was: " + causeInWords(why);
        return PutBack::Failed;
    }
    // If the drop fails, the file is whole but the result is Failed, and the journal stays to be
    // put back again.
    return dropJournal(found.target, error) ? PutBack::Done : PutBack::Failed;
}

}  // namespace tumbrix::platform
