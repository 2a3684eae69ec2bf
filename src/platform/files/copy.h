#pragma once
// Keeping a file aside before it is written over, and copies beside a file
// under names of their own. A copy is written and synced under a temp name
// of ours (temp_file.h), and only then linked to its own name, never in
// place of anything: a copy under its own name is always whole, and no
// file, folder or link already there is ever written over or through. A
// copy that fails is removed; one cut short by the end of the run stays
// under its temp name, which the next start removes.
//
// A file kept aside takes the first name of `<file>.bak`, `<file>.bak.1`,
// `<file>.bak.2`, ... that does not exist yet. Only the bytes are copied:
// the holes of a sparse file stay holes, so a huge file of nothing costs
// next to nothing. A file about to be replaced by a new one is not copied
// at all: its new name is linked to it (setAside).

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/files/io.h"

namespace tumbrix::platform {

// Copies the bytes of the file open at `from` into the empty file open at
// `to`, where it holds data only, and gives `to` its size. On failure
// errno tells why.
bool copyData(int from, int to);

// Whether the files open at `a` and `b` hold the same bytes. Only the
// stretches where either holds data are read: a hole reads as zeros, so
// two sparse files of any size compare as fast as their data.
bool sameData(int a, int b);

// Gives `file` the name `name` beside it as well, replacing nothing (a
// rename that replaces nothing where the disk has no links). False with
// errno set (EEXIST when the name is taken).
bool linkWithoutReplacing(const std::filesystem::path& file, const std::filesystem::path& name);

// Gives `file` the name `name` instead, in one step that replaces nothing.
// Where the disk cannot do that, the new name is linked first and the old
// one removed after. False with errno set (EEXIST when the name is taken).
bool renameWithoutReplacing(const std::filesystem::path& file, const std::filesystem::path& name);

// Writes a whole copy of the file open at `from`, which `found` describes,
// under a temp name beside it and syncs it. The copy has exactly the file's
// access (access.h): its owner and group where the system allows it,
// and the rights of each of its users.
// Then `name` gives the whole copy its own name (linking it, never
// replacing anything) and returns it, or none with errno set. The copy's
// path, or none with errno set; the temp name is gone either way.
std::optional<std::filesystem::path> copyBeside(
    int from, const FoundFile& found,
    const std::function<std::optional<std::filesystem::path>(const std::filesystem::path& temp)>& name);

// Keeps a copy of the file open at `fd`, which `found` describes, as it is
// now, under the first free copy name. Its path, or none with a reason in
// `error`.
std::optional<std::filesystem::path> keepCopy(int fd, const FoundFile& found, std::string& error);
// The same for `file` (at the end of its links, beside which the copy is made).
std::optional<std::filesystem::path> keepCopy(const std::filesystem::path& file, std::string& error);

// Keeps the file open at `fd`, which `found` describes, aside, about to be
// replaced by a new file renamed over it: the first free copy name is
// linked to that very file, whatever its name holds meanwhile, and nothing
// is copied. Where the disk has no links, a copy of it is kept instead.
// Its path, or none with a reason in `error`.
std::optional<std::filesystem::path> setAside(int fd, const FoundFile& found, std::string& error);

// Keeps `file`, a whole copy of `target` made beside it, as the first free
// copy name of `target`, renaming it there. Its path, or none with a
// reason in `error`.
std::optional<std::filesystem::path> keepAsCopy(const std::filesystem::path& file, const std::filesystem::path& target,
                                                std::string& error);

// The copy name beside `target` that names the file `st` describes, which
// a set-aside cut short leaves as a second name of the file itself; none
// where no copy name does.
std::optional<std::filesystem::path> copyNameOf(const std::filesystem::path& target, const struct stat& st);

}  // namespace tumbrix::platform
