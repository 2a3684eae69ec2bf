#pragma once
// Keeping a copy of a file before it is written over. The copy is written
// and synced under a temp name of our own (temp_file.h), and only then
// linked to the first name of `<file>.bak`, `<file>.bak.1`, `<file>.bak.2`,
// ... that does not exist yet: a copy under such a name is always whole,
// and no file, folder or link already there is ever written over or
// through. A copy that fails is removed; one cut short by the end of the
// run stays under its temp name, which the next start removes.

#include <filesystem>
#include <optional>
#include <string>

namespace tumbrix::platform {

// Copies `file` (at the end of its links, beside which the copy is made)
// as it is now. The copy has the file's owner, group and permissions where
// the system allows it, and is never open to more users than the file.
// Its path, or none with a reason in `error`.
std::optional<std::filesystem::path> keepCopy(const std::filesystem::path& file, std::string& error);

}  // namespace tumbrix::platform
