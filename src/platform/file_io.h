#pragma once
// Small POSIX helpers shared by the code that writes the player's files:
// whole writes, syncing a folder, following links to the file they lead to,
// and the cause of a failure in words a player can act on.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tumbrix::platform {

// Writes all of `bytes` to `fd`, going on after short writes. On failure
// errno tells why.
bool writeFully(int fd, const char* bytes, std::size_t size);

// Makes a name made or renamed in `folder` last; a folder that cannot be
// synced is no loss to the file itself.
void syncFolder(const std::filesystem::path& folder);

// The folder a file lies in ("." for a bare name).
std::filesystem::path folderOf(const std::filesystem::path& file);

// The file that `file` stands for: `file` itself, or, when it is a link, the
// file at the end of its links (which need not exist yet). None, with a
// reason in `error`, when the links go round in a circle.
std::optional<std::filesystem::path> followLinks(const std::filesystem::path& file, std::string& error);

// Why a call failed with `err`, in plain words: "permission is denied",
// "the disk is full".
std::string causeInWords(int err);

}  // namespace tumbrix::platform
