#pragma once
// Replacing a file's whole contents as a careful editor does: the new bytes
// go to a temp file of our own beside the file (temp_file.h), never through
// a link; it is written whole and synced, given the old file's owner, group
// and permissions, and renamed over the file, and the folder is synced. A
// failure on this way leaves the old file as it was and removes the temp
// file.
//
// Where the system does not let this run give the new file the old one's
// owner, group and permissions (a file of another user that this run may
// write, a file shared by a group), a rename would take the file away from
// them. Then the file is written in place, so that it stays theirs: a whole
// copy of it is kept first (file_copy.h), or the caller's own copy serves,
// the file is cut to nothing, written whole and synced, and a copy kept for
// the write alone is removed. A write in place that fails before the file
// is cut leaves it as it was; one that fails or is cut short after leaves a
// file too short to be taken for whole, and the copy, which alone holds it
// as it was, stays. Only one run may write the file at a time: hold its
// lock (file_lock.h).
//
// A file that is a link is replaced at the end of its links, and the link
// stays a link. Only a plain file is replaced: a folder, pipe, socket or
// device is refused before anything is opened. A read-only file (one
// without any write permission, even for a user whom the system would let
// write it), or one that the system does not let this run write, is not
// replaced.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tumbrix::platform {

// What a replace that failed left of the old file.
enum class OldFile {
    AsItWas,   // untouched (or missing, as it was)
    CutShort,  // written in place part-way: only the copy holds it as it was
};

// Replaces the contents of `file` by `bytes`, creating it when missing.
// `keptCopy` is a whole copy of the file as it is now that the caller has
// kept (keepCopy) and goes on keeping: a write in place then makes none of
// its own, and never removes this one. On failure `error` says why, naming
// the file, and when the file was cut short the copy that holds it as it
// was; `left` (optional) says what became of the old file.
[[nodiscard]] bool replaceFile(const std::filesystem::path& file, const std::vector<char>& bytes, std::string& error,
                               const std::optional<std::filesystem::path>& keptCopy = std::nullopt,
                               OldFile* left = nullptr);

}  // namespace tumbrix::platform
