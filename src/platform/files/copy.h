#pragma once
// Keeping a file aside before it is written over, and copies beside a file
// under names of their own. A copy is written and synced under a temp name
// of ours (temp_file.h), and only then linked to its own name, never in
// place of anything: a copy under its own name is always whole, and no
// file, folder or link already there is ever written over or through. A
// copy that fails is removed; one cut short by the end of the run stays
// under its temp name, which the next start removes. Every name is made
// in the file's folder as its place holds it (place.h).
//
// A file kept aside takes the first name of `<file>.bak`, `<file>.bak.1`,
// `<file>.bak.2`, ... that does not exist yet. Only the bytes are copied:
// the holes of a sparse file stay holes, so a huge file of nothing costs
// next to nothing. A file about to be replaced by a new one is not copied
// at all where the system lets its descriptor be given a new name
// (setAside).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/access.h"
#include "platform/files/place.h"

namespace tumbrix::platform {

// Calls `seen` with each stretch of data that the file open at `fd` holds
// between `at` and `at + length`: where it lies from `at`, and its bytes.
// A hole holds none and is passed over; where the system cannot tell holes
// from data, all of it is data. False, with errno set, where a read fails
// or the file ends sooner.
bool eachDataStretch(int fd, std::int64_t at, std::int64_t length,
                     const std::function<bool(std::int64_t from, const char* bytes, std::size_t size)>& seen);

// Copies the `length` bytes of the file open at `from` that begin at
// `fromAt` into the file open at `to`, from `toAt` on, where they hold
// data only, and gives `to` the size `toAt + length`. On failure errno
// tells why.
bool copyData(int from, std::int64_t fromAt, int to, std::int64_t toAt, std::int64_t length);
// The whole file into an empty one.
bool copyData(int from, int to);

// Whether the `length` bytes from `aAt` of the file open at `a` are those
// from `bAt` of the file open at `b`. Only the stretches where either holds
// data are read: a hole reads as zeros, so two sparse files of any size
// compare as fast as their data.
bool sameData(int a, std::int64_t aAt, int b, std::int64_t bAt, std::int64_t length);

// Gives the file named `name` beside the file at `place` the name `as` as
// well, replacing nothing (a rename that replaces nothing where the disk
// has no links). False with errno set (EEXIST when the name is taken).
bool linkWithoutReplacing(const FilePlace& place, const std::string& name, const std::string& as);

// Gives it the name `as` instead, in one step that replaces nothing. Where
// the disk cannot do that, the new name is linked first and the old one
// removed after. False with errno set (EEXIST when the name is taken).
bool renameWithoutReplacing(const FilePlace& place, const std::string& name, const std::string& as);

// Writes a new file under a temp name beside the file at `place`: it gets
// exactly the access `access` (access.h), its owner and group where the
// system allows it, before `fill` writes it; it is synced, and `name`
// gives it its own name (linking or renaming it, never replacing anything)
// and returns that name, or none with errno set. The name, or none with
// errno set (also where the access cannot be given); the temp name is gone
// either way. With `made`, the new file stays open there.
std::optional<std::string> writeBeside(const FilePlace& place, const FileAccess& access,
                                       const std::function<bool(int to)>& fill,
                                       const std::function<std::optional<std::string>(const std::string& temp)>& name,
                                       Descriptor* made = nullptr);

// Keeps a copy of the file open at `fd`, which `found` describes and whose
// access is `access`, as it is now, under the first free copy name; or
// finds one that holds just its bytes already, and says so in
// `stoodAlready`. Its path, or none with a reason in `error`.
std::optional<std::filesystem::path> keepCopy(int fd, const FoundFile& found, const FileAccess& access,
                                              std::string& error, bool& stoodAlready);

// Gives the file open at `fd` the first free copy name beside the file at
// `place`, as a second name of that very file, whatever names it has
// meanwhile; nothing is copied. That name, or none with errno set where the
// system does not let this run give it one (a disk without links, a file
// of another user's in a folder that protects them, a file that has lost
// every name).
std::optional<std::string> linkUnderCopyName(int fd, const FilePlace& place);

// Keeps the file open at `fd`, which `found` describes, aside, about to be
// replaced by a new file renamed over it. Where the system lets this run
// give the descriptor's own file a name, the first free copy name is linked
// to that very file, whatever its name holds meanwhile, and nothing is
// copied; elsewhere, or where the file has lost every name meanwhile, a
// copy of it is kept, read through the descriptor. A copy name that holds
// just its bytes already is kept instead, and `stoodAlready` says so. Its
// path, or none with a reason in `error`.
std::optional<std::filesystem::path> setAside(int fd, const FoundFile& found, std::string& error, bool& stoodAlready);

// Keeps what stands under `name` beside the file at `place` under the first
// free copy name, renaming it there. Its path, or none with a reason in
// `error`.
std::optional<std::filesystem::path> keepUnderCopyName(const FilePlace& place, const std::string& name,
                                                       std::string& error);

// The copy names that stand beside the file at `place`, in order, up to
// the first free one.
std::vector<std::string> copyNames(const FilePlace& place);

// The copy name beside the file at `place` that names the file `st`
// describes, which a set-aside cut short leaves as a second name of the
// file itself; none where no copy name does.
std::optional<std::string> copyNameOf(const FilePlace& place, const struct stat& st);

}  // namespace tumbrix::platform
