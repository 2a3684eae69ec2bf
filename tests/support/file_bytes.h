#pragma once
// A file's bytes read and written whole, and the entries of a folder, for
// the tests of the careful file code.

#include <cstddef>
#include <filesystem>
#include <string>

namespace tumbrix::testkit {

// What the file at `at` holds; empty where it cannot be read.
std::string bytesOf(const std::filesystem::path& at);
// Makes the file at `at` hold `bytes` and nothing else.
void writeBytes(const std::filesystem::path& at, const std::string& bytes);
// How many entries the folder holds.
std::size_t entriesIn(const std::filesystem::path& folder);

}  // namespace tumbrix::testkit
