#pragma once
// Where a file of the player's lies, found once. The path is walked one
// part at a time from the folder it starts in, and every link met, in a
// folder on the way as at the end, is followed only where the system would
// follow it for any program: in a folder that is sticky and that everyone
// may write, only a link of this run's user or of the folder's owner. The
// walk ends in the folder that holds the file, held open. The file and
// every name the game keeps beside it (its lock, journal, temp files and
// copies) are then opened, linked, renamed and removed relative to that
// folder alone, never through a link and never blocking on what stands
// there; no path is looked up again.

#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/files/io.h"

namespace tumbrix::platform {

class FilePlace {
public:
    FilePlace() = default;

    // Walks the path `file` to the folder that holds what it stands for.
    // None, with a sentence that names `file` in `error`, where its links
    // go round in a circle, where a link on the way is one the system would
    // not follow ("bestscores is another user's link in a folder that
    // everyone may write, which is not followed"), or where a folder on the
    // way cannot be reached. What stands at the end is not looked at.
    static std::optional<FilePlace> find(const std::filesystem::path& file, std::string& error);

    // The folder, open only to look names up in.
    int folder() const { return folder_ ? folder_->get() : -1; }
    // The file's name in it, and a name beside it: "bestscores.lock".
    const std::string& name() const { return name_; }
    std::string beside(const char* suffix) const { return name_ + suffix; }
    // The name the file was asked for by: "bestscores".
    const std::string& given() const { return given_; }
    // Whether a link was followed on the way.
    bool linked() const { return linked_; }
    // Paths as the links spell them, for what is handed back to a caller.
    std::filesystem::path pathOf(const std::string& name) const { return spelled_ / name; }
    std::filesystem::path target() const { return pathOf(name_); }
    // The folder in words: "this folder" where it is the folder of the name
    // asked for, else the path where it really lies.
    std::string folderInWords() const;
    // A name beside the file as the player is told it: the name alone where
    // the folder is the folder of the name asked for, else its whole path.
    std::string shown(const std::string& name) const;

    // Looks at `name` in the folder without following a link: 0, or errno.
    int look(const std::string& name, struct stat& st) const;
    // Opens `name` in the folder with `flags`, never through a link and
    // never blocking on a pipe or device at the open itself: a descriptor,
    // or -1 with errno set. Whatever `flags` ask, O_NONBLOCK is cleared
    // again on a plain file once it is open.
    int open(const std::string& name, int flags, mode_t mode = 0) const;
    // What stands at `name` in the folder, in words: "a link", "a file",
    // "nothing".
    std::string standing(const std::string& name) const;
    // Makes a name made, renamed or removed in the folder last; a folder
    // that cannot be synced is no loss to the file itself.
    void sync() const;
    // The folder open to read its names; -1 with errno set.
    int openToList() const;

private:
    std::shared_ptr<const Descriptor> folder_;
    std::string name_;
    std::string given_;
    std::filesystem::path spelled_;  // the folder, as the links spell it
    std::filesystem::path real_;     // the folder where it really lies
    bool elsewhere_ = false;         // real_ is not the folder of the name asked for
    bool linked_ = false;
};

// What stands at a file's place, looked at without opening it.
struct FoundFile {
    FilePlace place;
    bool exists = false;
    struct stat st {};  // when it exists
};

// Looks at what stands at `place`, and refuses what can hold no file's
// bytes: a folder, pipe, socket or device, and a place that cannot be
// looked at. A missing file is found, not refused. None, with a sentence
// in `error` that names the file as asked for ("bestscores leads to a
// device, not a file"), when refused.
std::optional<FoundFile> findPlainFile(const FilePlace& place, std::string& error);

// Opens the plain file at `place` with `flags` (O_CREAT makes a missing
// one, mode 0666 less the umask). Whatever is not a plain file once opened
// is refused too. The descriptor, with what was found in `found`; or -1
// with a sentence in `error`, such as "bestscores cannot be <doing>: it
// belongs to another user", and errno set by the refusal.
int openPlainFile(const FilePlace& place, int flags, const char* doing, std::string& error,
                  FoundFile* found = nullptr);

}  // namespace tumbrix::platform
