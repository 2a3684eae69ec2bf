#include "platform/files/access.h"

#include <grp.h>
#include <pwd.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace tumbrix::platform {

namespace {

// Where the system keeps a file's access list, and the layout's version.
constexpr const char* kListName = "system.posix_acl_access";
constexpr std::uint32_t kListVersion = 2;
constexpr std::uint32_t kNoId = 0xffffffff;
constexpr std::size_t kEntrySize = 8;

std::uint32_t readLittle(const unsigned char* at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = (value << 8) | at[i];
    return value;
}

void writeLittle(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xff);
}

Rights fromBits(mode_t mode, int shift) { return static_cast<Rights>((mode >> shift) & 7); }

// Whether `group` is among this run's own groups.
bool ownGroup(gid_t group) {
    if (::getegid() == group) return true;
    const int count = ::getgroups(0, nullptr);
    if (count <= 0) return false;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    const int got = ::getgroups(count, groups.data());
    return got > 0 && std::find(groups.begin(), groups.begin() + got, group) != groups.begin() + got;
}

// Whether the user database says `user` belongs to `group`.
bool listedMember(uid_t user, gid_t group) {
    struct passwd entry {};
    struct passwd* found = nullptr;
    std::vector<char> buffer(4096);
    while (::getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) == ERANGE && buffer.size() < (1u << 20))
        buffer.resize(buffer.size() * 2);
    if (!found) return false;
    if (found->pw_gid == group) return true;
    int count = 64;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    if (::getgrouplist(found->pw_name, found->pw_gid, groups.data(), &count) < 0) {
        groups.resize(static_cast<std::size_t>(count));
        if (::getgrouplist(found->pw_name, found->pw_gid, groups.data(), &count) < 0) return false;
    }
    return std::find(groups.begin(), groups.begin() + count, group) != groups.begin() + count;
}

// Whether `user` belongs to `group`: for this run's own user, by this
// run's groups as well as by the user database.
bool memberOf(uid_t user, gid_t group) {
    return (user == ::geteuid() && ownGroup(group)) || listedMember(user, group);
}

}  // namespace

FileAccess FileAccess::fromMode(uid_t owner, gid_t group, mode_t mode) {
    FileAccess access;
    access.owner_ = owner;
    access.group_ = group;
    access.entries_ = {{kOwner, fromBits(mode, 6), kNoId},
                       {kOwningGroup, fromBits(mode, 3), kNoId},
                       {kOthers, fromBits(mode, 0), kNoId}};
    return access;
}

namespace {

// Reads an access list with `get` into `bytes`: its size, or -1 with errno
// set.
template <typename Get>
ssize_t readList(std::string& bytes, Get get) {
    bytes.assign(4 + 32 * kEntrySize, '\0');
    ssize_t size = get(bytes.data(), bytes.size());
    // A list that grew between the two asks is asked for again.
    for (int tries = 0; size < 0 && errno == ERANGE && tries < 3; ++tries) {
        size = get(nullptr, 0);
        if (size < 0) break;
        bytes.resize(static_cast<std::size_t>(size) + kEntrySize);
        size = get(bytes.data(), bytes.size());
    }
    return size;
}

bool noList(int err) { return err == ENODATA || err == ENOTSUP || err == EOPNOTSUPP; }

// Whether the lines of a list are as the system keeps them: each tag
// known, only read, write and run given, one line for the owner, the
// owning group and others, a most where users or groups are named, and
// each named one named once.
bool wellFormed(const std::vector<FileAccess::Entry>& entries) {
    int owners = 0, owningGroups = 0, masks = 0, others = 0, named = 0;
    std::vector<std::pair<std::uint16_t, std::uint32_t>> seen;
    for (const FileAccess::Entry& e : entries) {
        if ((e.rights & ~Rights{7}) != 0) return false;
        switch (e.tag) {
        case FileAccess::kOwner: ++owners; break;
        case FileAccess::kOwningGroup: ++owningGroups; break;
        case FileAccess::kMask: ++masks; break;
        case FileAccess::kOthers: ++others; break;
        case FileAccess::kUser:
        case FileAccess::kGroup: {
            if (e.id == kNoId) return false;
            const std::pair<std::uint16_t, std::uint32_t> who{e.tag, e.id};
            if (std::find(seen.begin(), seen.end(), who) != seen.end()) return false;
            seen.push_back(who);
            ++named;
            break;
        }
        default: return false;
        }
    }
    return owners == 1 && owningGroups == 1 && others == 1 && masks <= 1 && (named == 0 || masks == 1);
}

}  // namespace

std::optional<FileAccess> FileAccess::of(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return std::nullopt;
    std::string bytes;
    ssize_t size =
        readList(bytes, [fd](char* into, std::size_t room) { return ::fgetxattr(fd, kListName, into, room); });
    if (size < 0 && errno == EBADF) {
        // A descriptor that only names the file: read through the name the
        // system gives it, which is that same file.
        const std::string self = "/proc/self/fd/" + std::to_string(fd);
        size = readList(
            bytes, [&self](char* into, std::size_t room) { return ::getxattr(self.c_str(), kListName, into, room); });
    }
    return fromRead(st.st_uid, st.st_gid, st.st_mode, bytes, size, size < 0 ? errno : 0);
}

std::optional<FileAccess> FileAccess::fromRead(uid_t owner, gid_t group, mode_t mode, const std::string& list,
                                               ssize_t size, int err) {
    FileAccess access = fromMode(owner, group, mode);
    if (size < 0) {
        // Only where the file has no list do its permissions say it all: on
        // a file with one, the group's bits are the list's most.
        if (noList(err)) return access;
        errno = err;
        return std::nullopt;
    }
    const auto* raw = reinterpret_cast<const unsigned char*>(list.data());
    const std::size_t length = static_cast<std::size_t>(size);
    if (length > list.size() || length < 4 || (length - 4) % kEntrySize != 0 || readLittle(raw, 4) != kListVersion) {
        errno = EINVAL;
        return std::nullopt;
    }
    access.entries_.clear();
    for (std::size_t at = 4; at < length; at += kEntrySize) {
        access.entries_.push_back({static_cast<std::uint16_t>(readLittle(raw + at, 2)),
                                   static_cast<Rights>(readLittle(raw + at + 2, 2)), readLittle(raw + at + 4, 4)});
    }
    if (!wellFormed(access.entries_)) {
        errno = EINVAL;
        return std::nullopt;
    }
    return access;
}

std::optional<Rights> FileAccess::find(std::uint16_t tag, std::uint32_t id) const {
    for (const Entry& e : entries_)
        if (e.tag == tag && (id == kNoId || e.id == id)) return e.rights;
    return std::nullopt;
}

Rights FileAccess::masked(Rights rights) const {
    const std::optional<Rights> mask = find(kMask, kNoId);
    return mask ? static_cast<Rights>(rights & *mask) : rights;
}

bool FileAccess::listsMore() const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [](const Entry& e) { return e.tag == kUser || e.tag == kGroup; });
}

Rights FileAccess::ownerRights() const { return find(kOwner, kNoId).value_or(0); }

Rights FileAccess::othersRights() const { return find(kOthers, kNoId).value_or(0); }

std::optional<Rights> FileAccess::userRights(uid_t user) const {
    if (const std::optional<Rights> named = find(kUser, user)) return masked(*named);
    return std::nullopt;
}

std::optional<Rights> FileAccess::groupRights(gid_t group) const {
    if (group == group_) return masked(find(kOwningGroup, kNoId).value_or(0));
    if (const std::optional<Rights> named = find(kGroup, group)) return masked(*named);
    return std::nullopt;
}

std::vector<gid_t> FileAccess::groups() const {
    std::vector<gid_t> groups{group_};
    for (const Entry& e : entries_)
        if (e.tag == kGroup && e.id != group_) groups.push_back(e.id);
    return groups;
}

std::vector<uid_t> FileAccess::users() const {
    std::vector<uid_t> users;
    for (const Entry& e : entries_)
        if (e.tag == kUser && e.id != owner_) users.push_back(e.id);
    return users;
}

std::string whoElseCouldWrite(const FileAccess& file, const FileAccess& made, const std::string& name) {
    return whoElseCouldWrite(file, made, name, memberOf);
}

bool shutsOutAWriter(const FileAccess& file, const FileAccess& lock) {
    constexpr Rights kBoth = kRead | kWrite;
    const auto member = [](uid_t user) { return [user](gid_t group) { return memberOf(user, group); }; };
    std::vector<uid_t> users = file.users();
    users.push_back(file.owner());
    for (const uid_t user : users)
        if (hasRights(file, user, kWrite, member(user)) && !hasRights(lock, user, kBoth, member(user))) return true;
    for (const gid_t group : file.groups()) {
        if ((*file.groupRights(group) & kWrite) == 0) continue;
        const Rights given = lock.groupRights(group).value_or(lock.othersRights());
        if ((given & kBoth) != kBoth) return true;
    }
    return (file.othersRights() & kWrite) != 0 && (lock.othersRights() & kBoth) != kBoth;
}

bool dropAccessList(int fd) { return ::fremovexattr(fd, kListName) == 0 || noList(errno); }

bool giveAccess(int fd, const FileAccess& access, Share share) {
    const auto derive = [share](Rights rights) -> Rights {
        rights &= kRead | kWrite;
        if (share == Share::Lock) return (rights & kWrite) != 0 ? kRead | kWrite : rights & kRead;
        return rights;
    };
    struct stat mine {};
    if (::fstat(fd, &mine) != 0) return false;
    // Only root may give a file away; a member of a group may give it that group.
    if ((mine.st_uid != access.owner() || mine.st_gid != access.group()) &&
        ::fchown(fd, access.owner(), access.group()) != 0)
        (void)::fchown(fd, static_cast<uid_t>(-1), access.group());
    if (::fstat(fd, &mine) != 0) return false;

    // The maker may write the file, or it would make nothing beside it.
    const Rights own = mine.st_uid == access.owner() ? derive(access.ownerRights()) : derive(kRead | kWrite);
    std::vector<FileAccess::Entry> users;
    if (mine.st_uid != access.owner())
        users.push_back({FileAccess::kUser, derive(access.ownerRights()), access.owner()});
    for (const uid_t user : access.users())
        if (user != mine.st_uid) users.push_back({FileAccess::kUser, derive(*access.userRights(user)), user});
    // A group the file does not name gets nothing: its members may be in a
    // group that the file shuts out, where others' rights would let them in.
    const Rights owningGroup = derive(access.groupRights(mine.st_gid).value_or(0));
    std::vector<FileAccess::Entry> groups;
    for (const gid_t group : access.groups())
        if (group != mine.st_gid) groups.push_back({FileAccess::kGroup, derive(*access.groupRights(group)), group});
    const Rights others = derive(access.othersRights());
    const mode_t mode = static_cast<mode_t>((own << 6) | (owningGroup << 3) | others);

    // A list the folder handed down would give more than the file.
    if (users.empty() && groups.empty()) return dropAccessList(fd) && ::fchmod(fd, mode) == 0;
    const auto byId = [](const FileAccess::Entry& a, const FileAccess::Entry& b) { return a.id < b.id; };
    std::sort(users.begin(), users.end(), byId);
    std::sort(groups.begin(), groups.end(), byId);
    Rights mask = owningGroup;
    for (const auto& e : users) mask |= e.rights;
    for (const auto& e : groups) mask |= e.rights;

    std::string list;
    writeLittle(list, kListVersion, 4);
    const auto add = [&list](std::uint16_t tag, Rights rights, std::uint32_t id) {
        writeLittle(list, tag, 2);
        writeLittle(list, rights, 2);
        writeLittle(list, id, 4);
    };
    add(FileAccess::kOwner, own, kNoId);
    for (const auto& e : users) add(e.tag, e.rights, e.id);
    add(FileAccess::kOwningGroup, owningGroup, kNoId);
    for (const auto& e : groups) add(e.tag, e.rights, e.id);
    add(FileAccess::kMask, mask, kNoId);
    add(FileAccess::kOthers, others, kNoId);
    // The system sets the permissions from the list; a disk without lists
    // gets the permissions alone, which give no one more than the file.
    if (::fsetxattr(fd, kListName, list.data(), list.size(), 0) == 0) return true;
    return noList(errno) && ::fchmod(fd, mode) == 0;
}

}  // namespace tumbrix::platform
