#pragma once
// Who may do what to a file: its access list where it carries one, else
// its owner's, group's and others' permissions, read as one list. From it
// the game tells whether a file beside it could have been written by a
// user who may not write the file, and gives the files it makes beside it
// (copies, the journal, the lock) exactly the access of the file: no user
// reads a copy who could not read the file, and every user who may write
// the file may use its journal and its lock.

#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tumbrix::platform {

// Read, write and run, as the system writes them in an access list.
using Rights = std::uint16_t;
inline constexpr Rights kRead = 4;
inline constexpr Rights kWrite = 2;

class FileAccess {
public:
    // One line of the list: whom it names and what they may do.
    struct Entry {
        std::uint16_t tag;  // one of the tags below
        Rights rights;
        std::uint32_t id;  // the user or group, for a named one
        bool operator==(const Entry&) const = default;
    };
    static constexpr std::uint16_t kOwner = 0x01, kUser = 0x02, kOwningGroup = 0x04, kGroup = 0x08, kMask = 0x10,
                                   kOthers = 0x20;

    // The access of the file open at `fd` (also a descriptor that only
    // names the file, opened with O_PATH); none, with errno set, when it
    // cannot be told: its access list cannot be read, or is none the
    // system could have kept.
    static std::optional<FileAccess> of(int fd);
    // The access that permissions alone give a file of `owner` and `group`.
    static FileAccess fromMode(uid_t owner, gid_t group, mode_t mode);
    // The access of a file of `owner`, `group` and `mode` from what reading
    // its access list gave: `size` bytes of `list`, or, where `size` is -1,
    // the failure `err`. A file without a list (or on a disk that keeps
    // none) has its permissions alone; none, with errno set, for any other
    // failure and for a list that is not as the system keeps them.
    static std::optional<FileAccess> fromRead(uid_t owner, gid_t group, mode_t mode, const std::string& list,
                                              ssize_t size, int err);

    bool operator==(const FileAccess&) const = default;

    uid_t owner() const { return owner_; }
    gid_t group() const { return group_; }
    // Whether users or groups beyond the owner, group and others are named.
    bool listsMore() const;

    // What the owner, a named user, the owning group or a named group, and
    // others may do, as the system grants it (a named one's rights within
    // the list's most). None where the list does not name that user or group.
    Rights ownerRights() const;
    std::optional<Rights> userRights(uid_t user) const;
    std::optional<Rights> groupRights(gid_t group) const;
    Rights othersRights() const;
    // Every group the list names, the owning group first.
    std::vector<gid_t> groups() const;
    // Every user the list names beside the owner.
    std::vector<uid_t> users() const;

private:
    std::optional<Rights> find(std::uint16_t tag, std::uint32_t id) const;
    Rights masked(Rights rights) const;

    uid_t owner_ = 0;
    gid_t group_ = 0;
    std::vector<Entry> entries_;
};

// Whether `user` may write a file of `access`, as the system decides: root
// and the owner always could; then a named user's own line; then the
// groups the user belongs to (`memberOf` tells); then others. Where the
// user belongs to a listed group that may not write, others' rights do
// not count.
template <typename MemberOf>
bool mayWrite(const FileAccess& access, uid_t user, MemberOf memberOf) {
    if (user == 0 || user == access.owner()) return true;
    if (const std::optional<Rights> own = access.userRights(user)) return (*own & kWrite) != 0;
    bool inAGroup = false;
    for (const gid_t group : access.groups()) {
        if (!memberOf(group)) continue;
        if ((*access.groupRights(group) & kWrite) != 0) return true;
        inAGroup = true;
    }
    return !inAGroup && (access.othersRights() & kWrite) != 0;
}

// Whether the members of `group` may write a file of `access` as a group:
// the file gives that group write, or, where it does not name the group,
// it lets others write.
inline bool groupMayWrite(const FileAccess& access, gid_t group) {
    if (const std::optional<Rights> rights = access.groupRights(group)) return (*rights & kWrite) != 0;
    return (access.othersRights() & kWrite) != 0;
}

// Why a user who may not write the file `name`, of access `file`, could
// have written a file of access `made`, in words ("it belongs to a user
// who may not write bestscores"); empty where nobody but a writer of the
// file could have. The owner of `made` must be one who may write the file:
// root, its owner, a user its list lets write, a member of a group that
// may write it, or anyone where others may; and every line of `made` that
// gives write must name one who may write the file: a user who may, a
// group that may, and others only where others may. Who belongs to a
// group, `memberOf(user, group)` tells: never from the group of `made`,
// which a user outside it may have been given by a folder, or have kept
// since leaving it.
template <typename MemberOf>
std::string whoElseCouldWrite(const FileAccess& file, const FileAccess& made, const std::string& name,
                              MemberOf memberOf) {
    const auto writer = [&](uid_t user) {
        return mayWrite(file, user, [&](gid_t group) { return memberOf(user, group); });
    };
    if (!writer(made.owner())) return "it belongs to a user who may not write " + name;
    for (const uid_t user : made.users())
        if ((*made.userRights(user) & kWrite) != 0 && !writer(user))
            return "it lets a user who may not write " + name + " write it";
    for (const gid_t group : made.groups())
        if ((*made.groupRights(group) & kWrite) != 0 && !groupMayWrite(file, group))
            return "it lets a group that may not write " + name + " write it";
    if ((made.othersRights() & kWrite) != 0 && (file.othersRights() & kWrite) == 0)
        return "it lets anyone write it";
    return "";
}

// The same, where who belongs to a group is known from the system's user
// database, and from this run's own groups for this run's own user.
std::string whoElseCouldWrite(const FileAccess& file, const FileAccess& made, const std::string& name);

// Whether `user` has all of `need` on a file of `access` as the system
// grants it now: root always; the owner, a named user, or the groups the
// user belongs to (`memberOf` tells) by their lines; else others.
template <typename MemberOf>
bool hasRights(const FileAccess& access, uid_t user, Rights need, MemberOf memberOf) {
    if (user == 0) return true;
    if (user == access.owner()) return (access.ownerRights() & need) == need;
    if (const std::optional<Rights> own = access.userRights(user)) return (*own & need) == need;
    bool inAGroup = false;
    for (const gid_t group : access.groups()) {
        if (!memberOf(group)) continue;
        if ((*access.groupRights(group) & need) == need) return true;
        inAGroup = true;
    }
    return !inAGroup && (access.othersRights() & need) == need;
}

// Whether a lock of access `lock` keeps a user or group who may write a
// file of access `file` now from reading and writing it: the owner and each
// user the file names, each group it names, and others.
bool shutsOutAWriter(const FileAccess& file, const FileAccess& lock);

// What a file made beside a file gives each of the file's users, from
// what they may do to the file.
enum class Share {
    Copy,  // the same: reading and writing as they may the file
    Lock,  // a lock: reading and writing for whoever may write the file, reading for whoever may only read it
};

// Takes from the file open at `fd`, which this run made, the access list
// its folder handed down to it. True where it carries none now (also on a
// disk that keeps none); false, with errno set, where it cannot be taken.
[[nodiscard]] bool dropAccessList(int fd);

// Gives the file open at `fd`, which this run made, the access that
// `share` derives from `access`: the file's owner and group where the
// system allows (root may give the owner, a member the group), and the
// rights of every user and group the file names, in an access list where
// the owner or group it gets is not the file's; a group the file does not
// name gets nothing. Where the disk keeps no access lists, the permissions
// alone, never more than the file gives. A list the folder handed down to
// the new file goes. False, with errno set, where the permissions or list
// cannot be set.
[[nodiscard]] bool giveAccess(int fd, const FileAccess& access, Share share);

}  // namespace tumbrix::platform
