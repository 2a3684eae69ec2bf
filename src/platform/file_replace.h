#pragma once
// Replacing a file's whole contents as a careful editor does: the new bytes
// go to a temp file of our own, made with a fresh name beside the file and
// never through a link; it is written whole and synced, then renamed over
// the file, and the folder is synced. Any failure leaves the old file as it
// was and removes the temp file.
//
// A file that is a link is replaced at the end of its links, and the link
// stays a link. A read-only file (one without any write permission, even
// for a user whom the system would let write it) is not replaced.

#include <filesystem>
#include <string>
#include <vector>

namespace tumbrix::platform {

// Replaces the contents of `file` by `bytes`, creating it when missing.
// On failure `error` says why, naming the file.
[[nodiscard]] bool replaceFile(const std::filesystem::path& file, const std::vector<char>& bytes, std::string& error);

// Temp files of ours that a run cut short left beside `file`: plain files
// named like them, never links or folders.
std::vector<std::filesystem::path> leftoverTemps(const std::filesystem::path& file);
// Removes them. Only call it while no other run can be replacing `file`.
void removeLeftoverTemps(const std::filesystem::path& file);

}  // namespace tumbrix::platform
