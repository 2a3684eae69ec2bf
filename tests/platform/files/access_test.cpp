// Who may do what to a file, read from its access list as the system keeps
// it, and who else but a writer of a file could have written another.
#include <gtest/gtest.h>

#include <cerrno>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "platform/files/access.h"

namespace tumbrix::platform {
namespace {

constexpr uid_t kOwner = 1000, kOther = 1001, kStranger = 1002;
constexpr gid_t kGroup = 2000, kOtherGroup = 2001;
constexpr std::uint32_t kNoId = 0xffffffff;

// An access list as the system stores it, line by line.
struct Line {
    std::uint16_t tag;
    std::uint16_t rights;
    std::uint32_t id = kNoId;
};
std::string listOf(std::initializer_list<Line> lines, std::uint32_t version = 2) {
    std::string bytes;
    const auto add = [&bytes](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xff);
    };
    add(version, 4);
    for (const Line& line : lines) {
        add(line.tag, 2);
        add(line.rights, 2);
        add(line.id, 4);
    }
    return bytes;
}
using A = FileAccess;
const Line kOwnerRw{A::kOwner, 6}, kGroupR{A::kOwningGroup, 4}, kOthersNone{A::kOthers, 0}, kMaskRw{A::kMask, 6};

std::optional<FileAccess> fromList(const std::string& list, mode_t mode = 0640) {
    return FileAccess::fromRead(kOwner, kGroup, mode, list, static_cast<ssize_t>(list.size()), 0);
}

TEST(FileAccessTest, AFileWithoutAListHasItsPermissionsAndAListThatCannotBeReadIsNoneOfThem) {
    // No list, or a disk that keeps none: the permissions say it all.
    for (const int none : {ENODATA, ENOTSUP}) {
        const std::optional<FileAccess> access = FileAccess::fromRead(kOwner, kGroup, 0664, "", -1, none);
        ASSERT_TRUE(access) << none;
        EXPECT_EQ(access->ownerRights(), 6);
        EXPECT_EQ(access->groupRights(kGroup), 6);
        EXPECT_EQ(access->othersRights(), 4);
        EXPECT_FALSE(access->listsMore());
    }
    // Any other failure: on a file with a list the group's bits are its
    // most, and would credit the owning group with it.
    for (const int failure : {EIO, EACCES, ENOMEM, EBADF}) {
        errno = 0;
        EXPECT_FALSE(FileAccess::fromRead(kOwner, kGroup, 0664, "", -1, failure)) << failure;
        EXPECT_EQ(errno, failure);
    }
}

TEST(FileAccessTest, AListIsReadAsTheSystemGrantsIt) {
    const std::optional<FileAccess> access =
        fromList(listOf({kOwnerRw, {A::kUser, 7, kOther}, kGroupR, {A::kGroup, 6, kOtherGroup}, {A::kMask, 4}, kOthersNone}));
    ASSERT_TRUE(access);
    EXPECT_TRUE(access->listsMore());
    EXPECT_EQ(access->userRights(kOther), 4) << "within the most";
    EXPECT_EQ(access->groupRights(kOtherGroup), 4);
    EXPECT_EQ(access->groupRights(kGroup), 4);
    EXPECT_FALSE(access->userRights(kStranger));
    EXPECT_EQ(access->users(), std::vector<uid_t>{kOther});
    EXPECT_EQ(access->groups(), (std::vector<gid_t>{kGroup, kOtherGroup}));
}

// A list the system could not have kept is none at all, never a guess.
struct Malformed {
    const char* what;
    std::string bytes;
};
void PrintTo(const Malformed& m, std::ostream* os) { *os << m.what; }

class MalformedList : public ::testing::TestWithParam<Malformed> {};

TEST_P(MalformedList, TellsNothing) {
    errno = 0;
    EXPECT_FALSE(fromList(GetParam().bytes));
    EXPECT_EQ(errno, EINVAL);
}

const std::string kWhole = listOf({kOwnerRw, kGroupR, kOthersNone});

INSTANTIATE_TEST_SUITE_P(
    FileAccess, MalformedList,
    ::testing::Values(Malformed{"Empty", ""}, Malformed{"ShorterThanItsVersion", "\x02\0\0"},
                      Malformed{"OfAnotherVersion", listOf({kOwnerRw, kGroupR, kOthersNone}, 1)},
                      Malformed{"CutInALine", kWhole.substr(0, kWhole.size() - 3)},
                      Malformed{"WithBytesBeyondItsLines", kWhole + "\x01"},
                      Malformed{"WithAnUnknownTag", listOf({kOwnerRw, kGroupR, {0x40, 4}, kOthersNone})},
                      Malformed{"WithRightsBeyondReadWriteAndRun", listOf({{A::kOwner, 8 | 6}, kGroupR, kOthersNone})},
                      Malformed{"WithoutTheOwner", listOf({kGroupR, kOthersNone})},
                      Malformed{"WithoutTheOwningGroup", listOf({kOwnerRw, kOthersNone})},
                      Malformed{"WithoutOthers", listOf({kOwnerRw, kGroupR})},
                      Malformed{"WithTwoOwners", listOf({kOwnerRw, kOwnerRw, kGroupR, kOthersNone})},
                      Malformed{"NamingAUserWithoutAMost", listOf({kOwnerRw, {A::kUser, 6, kOther}, kGroupR, kOthersNone})},
                      Malformed{"NamingAUserTwice",
                                listOf({kOwnerRw, {A::kUser, 0, kOther}, {A::kUser, 6, kOther}, kGroupR, kMaskRw,
                                        kOthersNone})},
                      Malformed{"NamingNobody", listOf({kOwnerRw, {A::kGroup, 6, kNoId}, kGroupR, kMaskRw, kOthersNone})},
                      Malformed{"WithTwoMosts", listOf({kOwnerRw, kGroupR, kMaskRw, kMaskRw, kOthersNone})}),
    [](const ::testing::TestParamInfo<Malformed>& info) { return std::string(info.param.what); });

TEST(FileAccessTest, ASizeBeyondTheBytesReadIsNoList) {
    EXPECT_FALSE(FileAccess::fromRead(kOwner, kGroup, 0640, kWhole, static_cast<ssize_t>(kWhole.size()) + 8, 0));
}

// Who else but a writer of the score file could have written a file beside
// it, for a file and a user database given here.
struct WriterCase {
    const char* what;
    FileAccess file;
    FileAccess made;
    std::set<std::pair<uid_t, gid_t>> members;  // who belongs to which group, by the database
    std::string why;                            // empty: nobody but a writer could have
};
void PrintTo(const WriterCase& c, std::ostream* os) { *os << c.what; }

class WhoElseCouldWrite : public ::testing::TestWithParam<WriterCase> {};

TEST_P(WhoElseCouldWrite, IsToldInWords) {
    const WriterCase& c = GetParam();
    EXPECT_EQ(whoElseCouldWrite(c.file, c.made, "scores",
                                [&](uid_t user, gid_t group) { return c.members.count({user, group}) > 0; }),
              c.why);
}

FileAccess mode(uid_t owner, gid_t group, mode_t bits) { return FileAccess::fromMode(owner, group, bits); }
FileAccess listed(uid_t owner, gid_t group, std::initializer_list<Line> lines) {
    const std::string list = listOf(lines);
    return *FileAccess::fromRead(owner, group, 0, list, static_cast<ssize_t>(list.size()), 0);
}

const std::string kNotAWriter = "it belongs to a user who may not write scores";

INSTANTIATE_TEST_SUITE_P(
    FileAccess, WhoElseCouldWrite,
    ::testing::Values(
        WriterCase{"TheOwnersOwn", mode(kOwner, kGroup, 0644), mode(kOwner, kGroup, 0600), {}, ""},
        WriterCase{"RootsOwn", mode(kOwner, kGroup, 0644), mode(0, 0, 0644), {}, ""},
        WriterCase{"AStrangers", mode(kOwner, kGroup, 0644), mode(kStranger, kStranger, 0600), {}, kNotAWriter},
        WriterCase{"AMembersOfAGroupThatMayWrite", mode(kOwner, kGroup, 0664), mode(kOther, kGroup, 0660),
                   {{kOther, kGroup}}, ""},
        // The group a file has may come from its folder, or be kept by one
        // who has left the group since.
        WriterCase{"InTheGroupButNoMember", mode(kOwner, kGroup, 0664), mode(kOther, kGroup, 0640), {}, kNotAWriter},
        WriterCase{"ANamedWriters",
                   listed(kOwner, kGroup, {kOwnerRw, {A::kUser, 6, kOther}, kGroupR, kMaskRw, kOthersNone}),
                   mode(kOther, kOther, 0600), {}, ""},
        WriterCase{"ANamedUserWhoMayOnlyRead",
                   listed(kOwner, kGroup, {kOwnerRw, {A::kUser, 4, kOther}, kGroupR, kMaskRw, kOthersNone}),
                   mode(kOther, kOther, 0600), {}, kNotAWriter},
        WriterCase{"AnyonesWhereAnyoneMayWrite", mode(kOwner, kGroup, 0666), mode(kStranger, kStranger, 0666), {}, ""},
        // Its own access may let nobody else write it.
        WriterCase{"TheOwnersThatAStrangerMayWrite", mode(kOwner, kGroup, 0644),
                   listed(kOwner, kGroup, {kOwnerRw, {A::kUser, 6, kStranger}, kGroupR, kMaskRw, kOthersNone}), {},
                   "it lets a user who may not write scores write it"},
        WriterCase{"TheOwnersThatAStrangerMayOnlyRead", mode(kOwner, kGroup, 0644),
                   listed(kOwner, kGroup, {kOwnerRw, {A::kUser, 6, kStranger}, kGroupR, {A::kMask, 4}, kOthersNone}), {},
                   ""},
        WriterCase{"TheOwnersThatAnotherGroupMayWrite", mode(kOwner, kGroup, 0644), mode(kOwner, kOtherGroup, 0664),
                   {}, "it lets a group that may not write scores write it"},
        WriterCase{"AMembersThatTheGroupMayWrite", mode(kOwner, kGroup, 0664), mode(kOther, kGroup, 0664),
                   {{kOther, kGroup}}, ""},
        WriterCase{"TheOwnersThatAnyoneMayWrite", mode(kOwner, kGroup, 0644), mode(kOwner, kGroup, 0602), {},
                   "it lets anyone write it"},
        // A group that the file names without write shuts its members out,
        // though others may write.
        WriterCase{"AMemberOfAGroupShutOut", mode(kOwner, kGroup, 0646), mode(kOther, kOther, 0600),
                   {{kOther, kGroup}}, kNotAWriter},
        WriterCase{"TheOwnersThatAGroupShutOutMayWrite", mode(kOwner, kGroup, 0646), mode(kOwner, kGroup, 0660), {},
                   "it lets a group that may not write scores write it"}),
    [](const ::testing::TestParamInfo<WriterCase>& info) { return std::string(info.param.what); });

// A lock shuts out a writer of its file where someone who may write the
// file now may not read and write the lock; who may not write the file now
// (its owner, of a read-only file, included) wants nothing of the lock.
struct ShutOutCase {
    const char* what;
    mode_t file, lock;
    std::string fileList = "", lockList = "";
    bool shutsOut;
};
void PrintTo(const ShutOutCase& c, std::ostream* os) { *os << c.what; }

class LockShutsOut : public ::testing::TestWithParam<ShutOutCase> {};

TEST_P(LockShutsOut, AWriterOfItsFile) {
    const ShutOutCase& c = GetParam();
    const auto accessOf = [](mode_t mode, const std::string& list) {
        return FileAccess::fromRead(kOwner, kGroup, mode, list, list.empty() ? -1 : static_cast<ssize_t>(list.size()),
                                    ENODATA);
    };
    const std::optional<FileAccess> file = accessOf(c.file, c.fileList);
    const std::optional<FileAccess> lock = accessOf(c.lock, c.lockList);
    ASSERT_TRUE(file && lock);
    EXPECT_EQ(shutsOutAWriter(*file, *lock), c.shutsOut);
}

const std::string kOtherMayWrite =
    listOf({kOwnerRw, {A::kUser, 6, kOther}, kGroupR, kMaskRw, kOthersNone});
INSTANTIATE_TEST_SUITE_P(
    FileAccess, LockShutsOut,
    ::testing::Values(ShutOutCase{"PrivateFilePrivateLock", 0600, 0600, "", "", false},
                      ShutOutCase{"SharedFilePrivateLock", 0660, 0600, "", "", true},
                      ShutOutCase{"SharedFileSharedLock", 0660, 0660, "", "", false},
                      ShutOutCase{"GroupMayOnlyReadTheFile", 0640, 0640, "", "", false},
                      ShutOutCase{"EveryonesFileGroupsLock", 0666, 0660, "", "", true},
                      ShutOutCase{"ReadOnlyFile", 0400, 0400, "", "", false},
                      ShutOutCase{"ListedWriterNotListedByTheLock", 0660, 0640, kOtherMayWrite, "", true},
                      ShutOutCase{"ListedWriterListedByTheLock", 0660, 0660, kOtherMayWrite, kOtherMayWrite, false}),
    [](const ::testing::TestParamInfo<ShutOutCase>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace tumbrix::platform
