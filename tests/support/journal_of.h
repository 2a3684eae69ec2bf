#pragma once
// Journals laid out by a test, to stand beside a file as a save cut short
// leaves them. They are worked out here from the layout as the game's
// journals are described, not by the game's own code: the mark
// "TUMBRIX JOURNAL2"; the length and checksum of the saved bytes, then of
// the new bytes, each an unsigned 64-bit little-endian number; then the
// saved bytes and the new bytes. A checksum is the sum of b * 0x1f3a9c5b7d2e6f41^i
// modulo 2^61 - 1 over each byte b at its place i.

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace tumbrix::testkit {

// Bytes at their places in a stretch that is otherwise zeros.
using Pieces = std::vector<std::pair<std::int64_t, std::string>>;

// The checksum of a stretch that holds `pieces` and zeros elsewhere.
std::uint64_t journalSum(const Pieces& pieces);

// The bytes of the game's journal of a write of `next` over a file that
// held `saved`.
std::string journalOf(const std::string& saved, const std::string& next);

// Lays out at `at` the game's journal of a write of `next` over a file of
// `size` bytes that held `data` at their places, and holes elsewhere.
// False, with errno set, where the disk takes no such file.
bool layJournal(const std::filesystem::path& at, std::int64_t size, const Pieces& data, const std::string& next);

}  // namespace tumbrix::testkit
