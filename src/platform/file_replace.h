#pragma once
// Replacing a file's whole contents as a careful editor does: the new bytes
// go to a temp file of our own beside the file (temp_file.h), never through
// a link; it is written whole and synced, given the old file's owner, group
// and permissions, and renamed over the file, and the folder is synced. Any
// failure leaves the old file as it was and removes the temp file.
//
// Where the system does not let this run give the new file the old one's
// owner and group (a file of another user that this run may write, a file
// shared by a group), a rename would take the file away from them. Then the
// file is written in place, so that it stays theirs: a whole copy of it is
// kept first (file_copy.h), the file is cut to nothing, written whole and
// synced, and the copy is removed. A write that fails or is cut short
// leaves the copy, and a file too short to be taken for whole. Only one run
// may write the file at a time: hold its lock (file_lock.h).
//
// A file that is a link is replaced at the end of its links, and the link
// stays a link. Only a plain file is replaced: a folder, pipe, socket or
// device is refused before anything is opened. A read-only file (one
// without any write permission, even for a user whom the system would let
// write it), or one that the system does not let this run write, is not
// replaced.

#include <filesystem>
#include <string>
#include <vector>

namespace tumbrix::platform {

// Replaces the contents of `file` by `bytes`, creating it when missing.
// On failure `error` says why, naming the file.
[[nodiscard]] bool replaceFile(const std::filesystem::path& file, const std::vector<char>& bytes, std::string& error);

}  // namespace tumbrix::platform
