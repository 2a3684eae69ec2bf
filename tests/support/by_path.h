#pragma once
// The file layer's entries for a path, as the tests use them: the path is
// walked once (FilePlace::find), as the game walks it, and the entry for
// that place is called. The game itself walks each path once per call and
// goes on with the place it found.

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/copy.h"
#include "platform/files/lock.h"
#include "platform/files/opening.h"
#include "platform/files/place.h"
#include "platform/files/record_file.h"
#include "platform/files/replace.h"

namespace tumbrix::testkit {

std::optional<platform::FoundFile> findPlainFile(const std::filesystem::path& file, std::string& error);

int openPlainFile(const std::filesystem::path& file, int flags, const char* doing, std::string& error,
                  platform::FoundFile* found = nullptr);

// Replaces the file as a save does: opened once to read and write where it
// may be written, then replaced through that descriptor.
[[nodiscard]] bool replaceFile(const std::filesystem::path& file, const std::vector<char>& bytes, std::string& error,
                               platform::OldFile* old = nullptr);

// Keeps a copy of the file at the end of the path.
std::optional<std::filesystem::path> keepCopy(const std::filesystem::path& file, std::string& error);

[[nodiscard]] bool takeLock(platform::FileLock& lock, const std::filesystem::path& file,
                            std::chrono::milliseconds wait);
[[nodiscard]] bool takeLockToRead(platform::FileLock& lock, const std::filesystem::path& file,
                                  std::chrono::milliseconds wait);

// Opens the file behind its lock and journal; no file is known whole.
[[nodiscard]] bool openBehindJournal(const std::filesystem::path& file, platform::FileUse use,
                                     std::chrono::milliseconds wait, platform::FileLock& lock,
                                     platform::OpenedFile& opened, std::string& error);

// Opens the records at the end of the path to read, or to read and write,
// making a missing file; false with a sentence in `error`.
[[nodiscard]] bool openRecords(platform::RecordFile& records, bool write, std::string& error);
// Replaces the records at the end of the path as the game saves them;
// false with a sentence in `error`.
[[nodiscard]] bool replaceRecords(platform::RecordFile& records, const std::vector<std::string>& texts,
                                  std::string& error);

}  // namespace tumbrix::testkit
