#pragma once
// Keeping a copy of a file before it is written over. The copy goes to the
// first name of `<file>.bak`, `<file>.bak.1`, `<file>.bak.2`, ... that does
// not exist yet, made exclusively: no file, folder or link already there is
// ever written over or through.

#include <filesystem>
#include <optional>
#include <string>

namespace tumbrix::platform {

// Copies `file` (at the end of its links, beside which the copy is made)
// as it is now and syncs the copy. Its path, or none with a reason in
// `error`; a copy that fails half-way is removed again.
std::optional<std::filesystem::path> keepCopy(const std::filesystem::path& file, std::string& error);

}  // namespace tumbrix::platform
