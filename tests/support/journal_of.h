#pragma once
// Journals laid out by a test as the game would have written them, to
// stand beside a file as a save cut short leaves them.

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace tumbrix::testkit {

// The bytes of the game's own journal of the file at `file`, as it stands
// now, that saved `saved`.
std::string journalOf(const std::filesystem::path& file, const std::string& saved);

// Lays out at `at` the game's own journal of the file at `file` that saved
// a file of `size` bytes holding `data` at their offsets, and holes
// elsewhere. False, with errno set, where the disk takes no such file.
bool layJournal(const std::filesystem::path& at, const std::filesystem::path& file, std::int64_t size,
                const std::vector<std::pair<std::int64_t, std::string>>& data);

}  // namespace tumbrix::testkit
