// Finding, replacing, copying and locking the player's files: what the
// folder table of the score file does not show.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <thread>

#include "platform/files/copy.h"
#include "platform/files/io.h"
#include "platform/files/journal.h"
#include "platform/files/lock.h"
#include "platform/files/opening.h"
#include "platform/files/replace.h"
#include "platform/files/temp_file.h"
#include "platform/files/write_steps.h"
#include "support/as_player.h"
#include "support/by_path.h"
#include "support/fake_runtime.h"
#include "support/file_bytes.h"
#include "support/in_a_child.h"
#include "support/failing_access_reads.h"
#include "support/failing_calls.h"
#include "support/full_disk.h"
#include "support/journal_of.h"

namespace tumbrix::platform {
namespace {

namespace fs = std::filesystem;
using testkit::bytesOf;
using testkit::entriesIn;
using testkit::findPlainFile;
using testkit::keepCopy;
using testkit::openBehindJournal;
using testkit::openPlainFile;
using testkit::replaceFile;
using testkit::writeBytes;

class CarefulFilesTest : public ::testing::Test {
protected:
    testkit::FakeRuntime rt;
    fs::path path = rt.workDir / "records";

    // What stands at a name, in words.
    std::string standing(const fs::path& at) {
        if (fs::is_symlink(fs::symlink_status(at))) return "link to " + fs::read_symlink(at).string();
        return fs::is_directory(at) ? "folder" : "file of " + bytesOf(at);
    }

    // Replaces the file on a disk that is full after 4096 bytes, from the
    // start or from the moment the write reaches `fillsAt`.
    bool replaceOnAFullDisk(const std::vector<char>& with, std::string& error, OldFile* old = nullptr,
                            std::optional<WriteStep> fillsAt = std::nullopt) {
        static std::optional<WriteStep> when;
        static std::unique_ptr<testkit::FullDisk> full;
        when = fillsAt;
        if (!when) full = std::make_unique<testkit::FullDisk>(4096);
        watchWriteSteps([](WriteStep step) {
            if (step == when) full = std::make_unique<testkit::FullDisk>(4096);
        });
        const bool replaced = replaceFile(path, with, error, old);
        watchWriteSteps(nullptr);
        full.reset();
        return replaced;
    }
    // The disk space that the folder's files take.
    std::int64_t spaceTaken() {
        std::int64_t taken = 0;
        for (const fs::directory_entry& e : fs::directory_iterator(rt.workDir)) {
            struct stat st {};
            if (::lstat(e.path().c_str(), &st) == 0) taken += std::int64_t{st.st_blocks} * 512;
        }
        return taken;
    }

    // The file as another user's, shared by a group, in a folder of that
    // group, holding `old`; what cannot be laid out so, or empty. A player
    // of the group writes it.
    static constexpr uid_t kOwner = 65533;
    static constexpr gid_t kGroup = 65532;
    std::string layOutGroupFile(const std::string& old) {
        if (::geteuid() != 0) return "only root can lay out another user's file";
        writeBytes(path, old);
        if (::chown(path.c_str(), kOwner, kGroup) != 0 || ::chmod(path.c_str(), 0660) != 0 ||
            ::chown(rt.workDir.c_str(), 0, kGroup) != 0)
            return std::string("the file cannot be given away: ") + std::strerror(errno);
        fs::permissions(rt.workDir, fs::perms::owner_all | fs::perms::group_all);
        return "";
    }
    // Whether the file is still the other user's and the group's, as it was.
    void expectStillTheGroups() {
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, kOwner);
        EXPECT_EQ(st.st_gid, kGroup);
        EXPECT_EQ(st.st_mode & 07777, 0660u);
    }
};

TEST_F(CarefulFilesTest, AReplacedFileAndAKeptCopyKeepThePermissionsOfTheFile) {
    writeBytes(path, "old");
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    std::string error;
    const std::optional<fs::path> copy = keepCopy(path, error);
    ASSERT_TRUE(copy) << error;
    ASSERT_TRUE(replaceFile(path, {'n', 'e', 'w'}, error)) << error;
    EXPECT_EQ(bytesOf(path), "new");
    EXPECT_EQ(bytesOf(*copy), "old");
    for (const fs::path& p : {path, *copy})
        EXPECT_EQ(fs::status(p).permissions(), fs::perms::owner_read | fs::perms::owner_write) << p;
}

TEST_F(CarefulFilesTest, AWriteThatFailsHalfWayLeavesTheOldFileAndNoTempFile) {
    writeBytes(path, "old bytes");
    std::string error;
    OldFile old;
    old.keep = true;
    const bool replaced = replaceOnAFullDisk(std::vector<char>(10000, 'x'), error, &old);

    EXPECT_FALSE(replaced);
    EXPECT_EQ(error, "records cannot be written: file too large");
    EXPECT_FALSE(old.cutShort);
    EXPECT_FALSE(old.kept);
    EXPECT_EQ(bytesOf(path), "old bytes");
    EXPECT_EQ(entriesIn(rt.workDir), 1u) << "the temp file is gone";
}

TEST_F(CarefulFilesTest, AFileThatCannotBeGivenBackIsWrittenInPlaceAndAWriteThatFailsIsPutBackAtOnce) {
    if (const std::string why = layOutGroupFile("old"); !why.empty()) GTEST_SKIP() << why;
    std::string error;
    bool failed = true;
    OldFile old;
    old.keep = true;
    {
        testkit::AsPlayer player({kGroup});
        if (!player.available()) GTEST_SKIP() << player.why();
        EXPECT_TRUE(replaceFile(path, {'n', 'e', 'w'}, error)) << error;
        EXPECT_EQ(entriesIn(rt.workDir), 1u) << "the journal kept meanwhile is gone";
        EXPECT_TRUE(replaceFile(path, {'k'}, error, &old)) << error;
        EXPECT_EQ(old.kept, rt.workDir / "records.bak");

        // The disk fills up once the journal is made.
        failed = !replaceOnAFullDisk(std::vector<char>(10000, 'x'), error, &old, WriteStep::JournalMade);
    }
    expectStillTheGroups();
    EXPECT_TRUE(failed);
    EXPECT_EQ(error, "records cannot be written: file too large");
    EXPECT_FALSE(old.cutShort);
    EXPECT_FALSE(old.kept) << "the file is as it was, so its copy is not kept";
    EXPECT_EQ(bytesOf(path), "k") << "put back from its journal";
    EXPECT_EQ(bytesOf(rt.workDir / "records.bak"), "new") << "the copy kept by the store before";
    EXPECT_EQ(entriesIn(rt.workDir), 2u) << "no journal, no temp file";
}

TEST_F(CarefulFilesTest, AJournalIsPutBackWholeAndGoes) {
    const fs::path journal = rt.workDir / "records.journal";
    const auto open = [&](OpenedFile& opened) {
        FileLock lock;
        std::string error;
        EXPECT_TRUE(openBehindJournal(path, FileUse::Change, std::chrono::milliseconds(0), lock, opened, error))
            << error;
        return opened.journal;
    };
    OpenedFile opened;
    EXPECT_EQ(open(opened), JournalFound::None);
    EXPECT_FALSE(opened.fd.open()) << "no file stands";

    writeBytes(path, "cut");
    writeBytes(journal, testkit::journalOf("as it was", "cut short"));
    EXPECT_EQ(open(opened), JournalFound::PutBack);
    EXPECT_EQ(bytesOf(path), "as it was");
    char first = 0;
    EXPECT_EQ(::pread(opened.fd.get(), &first, 1, 0), 1) << "handed on to be read";
    EXPECT_EQ(first, 'a');
    EXPECT_EQ(entriesIn(rt.workDir), 2u) << "the file and its lock";

    // Where the file has gone, nothing is put back: the journal is kept.
    writeBytes(journal, testkit::journalOf("as it was", "cut short"));
    fs::remove(path);
    EXPECT_EQ(open(opened), JournalFound::OfAGoneFile);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(bytesOf(journal).substr(48), "as it wascut short");

    // Anything but a plain file under the journal's name is not ours.
    fs::remove(journal);
    writeBytes(path, "whole");
    fs::create_symlink("records", journal);
    EXPECT_EQ(open(opened), JournalFound::LeftAlone);
    EXPECT_EQ(opened.words, "it is a link");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(journal)));
}

// A disk that fills up while a file is written in place: the journal cannot
// be put back at once either, and the message says when it will be; once
// there is room, the next open puts it back. The small disk is mounted in a
// child of the test with mounts of its own, so nothing outside sees it.
TEST_F(CarefulFilesTest, AWriteInPlaceOnADiskThatFillsUpIsPutBackOnceThereIsRoom) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can mount a small disk";
    const fs::path disk = rt.workDir / "disk";
    fs::create_directory(disk);
    const testkit::ChildEnd child = testkit::inAChild([&]() -> std::string {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tumbrix", disk.c_str(), "tmpfs", 0, "size=64k") != 0)
            ::_exit(testkit::kSkipped);
        static fs::path filler;
        filler = disk / "filler";
        const fs::path file = disk / "records";
        const std::string old(6751, 'o');
        writeBytes(file, old);
        fs::create_hard_link(file, disk / "second");  // written in place
        watchWriteSteps([](WriteStep step) {
            if (step != WriteStep::FileEmptied) return;
            // Another program takes every block the emptied file gave back.
            const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT, 0600);
            const std::string block(4096, 'f');
            while (::write(fd, block.data(), block.size()) > 0) {
            }
            ::close(fd);
        });
        std::string error;
        OldFile left;
        const bool replaced = replaceFile(file, std::vector<char>(6751, 'n'), error, &left);
        watchWriteSteps(nullptr);
        std::string report = error + "\n" + (replaced ? "replaced" : "") + (left.cutShort ? "cut short" : "") + "\n";
        fs::remove(filler);
        FileLock lock;
        OpenedFile opened;
        std::string why;
        if (openBehindJournal(file, FileUse::Change, std::chrono::milliseconds(0), lock, opened, why) &&
            opened.journal == JournalFound::PutBack && bytesOf(file) == old)
            report += "put back";
        else
            report += why;
        return report;
    });
    if (child.skipped()) GTEST_SKIP() << "no small disk can be mounted here";
    ASSERT_TRUE(child.asMeant());
    EXPECT_EQ(child.said(),
              "records cannot be written: the disk is full; it is put back as it was once there is room on the disk\n"
              "cut short\n"
              "put back");
}

// A huge damaged file is kept aside at once: a file of the player's is
// given the copy's name, and a shared one, written in place, is copied
// where it holds data only. Neither fills in the holes of a sparse file.
class HugeFileKeptAside : public CarefulFilesTest, public ::testing::WithParamInterface<bool> {};

TEST_P(HugeFileKeptAside, WithoutWritingOutItsHoles) {
    constexpr off_t kHuge = off_t{1} << 30;
    const bool shared = GetParam();
    if (shared) {
        if (const std::string why = layOutGroupFile("x"); !why.empty()) GTEST_SKIP() << why;
    } else {
        writeBytes(path, "x");
    }
    ASSERT_EQ(::truncate(path.c_str(), kHuge), 0);
    const std::int64_t before = spaceTaken();
    std::string error;
    OldFile old;
    old.keep = true;
    {
        std::optional<testkit::AsPlayer> player;
        if (shared) player.emplace(std::vector<gid_t>{kGroup});
        if (player && !player->available()) GTEST_SKIP() << player->why();
        ASSERT_TRUE(replaceFile(path, {'n', 'e', 'w'}, error, &old)) << error;
    }
    EXPECT_EQ(bytesOf(path), "new");
    ASSERT_EQ(old.kept, rt.workDir / "records.bak");
    EXPECT_EQ(fs::file_size(*old.kept), static_cast<std::uintmax_t>(kHuge));
    std::ifstream copy(*old.kept, std::ios::binary);
    EXPECT_EQ(copy.get(), 'x');
    EXPECT_LT(spaceTaken() - before, std::int64_t{1} << 20) << "the holes stay holes";
    if (shared) {
        expectStillTheGroups();
    } else {
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, ::geteuid()) << "the player's own file stays theirs";
        EXPECT_EQ(st.st_nlink, 1u) << "the copy is a name of the old file, not of the new";
    }
}

INSTANTIATE_TEST_SUITE_P(CarefulFiles, HugeFileKeptAside, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "SharedFileWrittenInPlace" : "OwnFileReplaced");
                         });

// What stands at the name: only a plain file, or a link to one, is found
// and opened; anything else is refused before it is opened, so that a pipe
// never holds the open.
struct StandsCase {
    const char* what;
    char kind;  // 'f' file, 'l' link to a file, 'p' pipe, 'q' link to a pipe, 'd' folder
    std::string refusal;  // empty: found and opened
};
void PrintTo(const StandsCase& c, std::ostream* os) { *os << c.what; }

class WhatStandsAtTheName : public CarefulFilesTest, public ::testing::WithParamInterface<StandsCase> {};

TEST_P(WhatStandsAtTheName, IsOpenedOnlyWhenAPlainFile) {
    const StandsCase& c = GetParam();
    const fs::path elsewhere = rt.workDir / "elsewhere";
    if (c.kind == 'f') writeBytes(path, "old");
    if (c.kind == 'l') writeBytes(elsewhere, "old");
    if (c.kind == 'p' || c.kind == 'q') {
        ASSERT_EQ(::mkfifo((c.kind == 'p' ? path : elsewhere).c_str(), 0600), 0);
    }
    if (c.kind == 'l' || c.kind == 'q') fs::create_symlink("elsewhere", path);
    if (c.kind == 'd') fs::create_directory(path);

    std::string error;
    const std::optional<FoundFile> found = findPlainFile(path, error);
    EXPECT_EQ(found.has_value(), c.refusal.empty());
    EXPECT_EQ(error, c.refusal);
    // Opened on a thread of its own: an open that waits on a pipe is freed
    // by opening the pipe here, and fails the case instead of hanging it.
    std::future<int> opening = std::async(std::launch::async, [&] {
        std::string why;
        FoundFile opened;
        const int fd = openPlainFile(path, O_RDONLY, "read", why, &opened);
        EXPECT_EQ(why, c.refusal);
        if (fd >= 0) {
            EXPECT_EQ(opened.place.target(), c.kind == 'l' ? elsewhere : path);
            EXPECT_EQ(opened.place.linked(), c.kind == 'l');
            ::close(fd);
        }
        return fd;
    });
    const bool waited = opening.wait_for(std::chrono::seconds(2)) != std::future_status::ready;
    if (waited) {
        const int freeing = ::open(elsewhere.c_str(), O_RDWR | O_NONBLOCK);
        const int freeingName = ::open(path.c_str(), O_RDWR | O_NONBLOCK);
        opening.wait();
        for (int fd : {freeing, freeingName})
            if (fd >= 0) ::close(fd);
    }
    EXPECT_FALSE(waited) << "the open waited on a pipe";
    EXPECT_EQ(opening.get() >= 0, c.refusal.empty());
}

INSTANTIATE_TEST_SUITE_P(
    CarefulFiles, WhatStandsAtTheName,
    ::testing::Values(StandsCase{"PlainFile", 'f', ""}, StandsCase{"LinkToAPlainFile", 'l', ""},
                      StandsCase{"Pipe", 'p', "records is a pipe, not a file"},
                      StandsCase{"LinkToAPipe", 'q', "records leads to a pipe, not a file"},
                      StandsCase{"Folder", 'd', "records is a folder, not a file"}),
    [](const ::testing::TestParamInfo<StandsCase>& info) { return std::string(info.param.what); });

TEST_F(CarefulFilesTest, TempFilesAreMadeBesideTheFileUnderFreshNamesOfTheirOwn) {
    std::string error;
    const std::optional<FilePlace> place = FilePlace::find(path, error);
    ASSERT_TRUE(place) << error;
    std::string first, second;
    const int a = makeTempBeside(*place, 0600, first);
    const int b = makeTempBeside(*place, 0600, second);
    ASSERT_GE(a, 0) << std::strerror(errno);
    ASSERT_GE(b, 0) << std::strerror(errno);
    EXPECT_EQ(::write(a, "x", 1), 1) << "open for writing";
    ::close(a);
    ::close(b);
    EXPECT_NE(first, second);
    for (const std::string& temp : {first, second}) {
        EXPECT_EQ(temp.substr(0, 12), "records.tmp-") << temp;
        EXPECT_EQ(temp.size(), 18u) << temp;
        EXPECT_EQ(fs::status(rt.workDir / temp).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    }
    std::vector<std::string> left = leftoverTemps(*place);
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{std::min(first, second), std::max(first, second)}));
}

// A copy takes the first free name of `.bak`, `.bak.1`, ...: nothing
// already there is written over or through.
struct CopyNameCase {
    const char* what;
    std::map<std::string, char> there;  // name: 'f' file, 'l' link to nowhere, 'd' folder
    std::string copy;
};
void PrintTo(const CopyNameCase& c, std::ostream* os) { *os << c.what; }

class CopyName : public CarefulFilesTest, public ::testing::WithParamInterface<CopyNameCase> {};

TEST_P(CopyName, IsTheFirstFreeOne) {
    const CopyNameCase& c = GetParam();
    writeBytes(path, "old");
    for (const auto& [name, kind] : c.there) {
        if (kind == 'f') writeBytes(rt.workDir / name, "an older copy");
        if (kind == 'l') fs::create_symlink("nowhere", rt.workDir / name);
        if (kind == 'd') fs::create_directory(rt.workDir / name);
    }
    std::string error;
    const std::optional<fs::path> copy = keepCopy(path, error);
    ASSERT_TRUE(copy) << error;
    EXPECT_EQ(*copy, rt.workDir / c.copy);
    EXPECT_EQ(bytesOf(*copy), "old");
    for (const auto& [name, kind] : c.there) {
        const fs::path at = rt.workDir / name;
        EXPECT_EQ(standing(at), kind == 'f' ? "file of an older copy" : kind == 'l' ? "link to nowhere" : "folder")
            << name;
    }
    EXPECT_FALSE(fs::exists(rt.workDir / "nowhere")) << "nothing made through the link";
    EXPECT_EQ(entriesIn(rt.workDir), c.there.size() + 2) << "the file, its copy, and what was there";
}

INSTANTIATE_TEST_SUITE_P(
    CarefulFiles, CopyName,
    ::testing::Values(CopyNameCase{"Free", {}, "records.bak"},
                      CopyNameCase{"AfterAFile", {{"records.bak", 'f'}}, "records.bak.1"},
                      CopyNameCase{"AfterALink", {{"records.bak", 'l'}}, "records.bak.1"},
                      CopyNameCase{"AfterAFolderAndAFile", {{"records.bak", 'd'}, {"records.bak.1", 'f'}},
                                   "records.bak.2"},
                      CopyNameCase{"InAGap", {{"records.bak", 'f'}, {"records.bak.2", 'f'}}, "records.bak.1"}),
    [](const ::testing::TestParamInfo<CopyNameCase>& info) { return std::string(info.param.what); });

TEST_F(CarefulFilesTest, LinksInACircleAreRefusedAndNothingIsMade) {
    fs::create_symlink("loop", rt.workDir / "records");
    fs::create_symlink("records", rt.workDir / "loop");
    std::string error;
    EXPECT_FALSE(replaceFile(path, {'x'}, error));
    EXPECT_EQ(error, "records is a link that leads round in a circle");
    EXPECT_FALSE(keepCopy(path, error));
    EXPECT_EQ(entriesIn(rt.workDir), 2u);
}

// A folder on the way that is something else is told as what it is.
TEST_F(CarefulFilesTest, AFolderOnTheWayThatIsNoneIsToldAsWhatItIs) {
    writeBytes(rt.workDir / "a file", "x");
    ASSERT_EQ(::mkfifo((rt.workDir / "a pipe").c_str(), 0600), 0);
    for (const auto& [name, is] : {std::pair{"a file", "a file"}, std::pair{"a pipe", "a pipe"}}) {
        std::string error;
        EXPECT_FALSE(FilePlace::find(rt.workDir / name / "records", error));
        EXPECT_EQ(error, std::string("records cannot be reached: a folder on its way is ") + is);
    }
}

// A folder on the way that another program swaps for a link, or back,
// while the path is walked is looked at again: the walk goes on as the link
// leads, and is never told as something that was not there. It ends in the
// folder it says: the one named "mid", or where the link leads, never
// through a link it took for a folder.
TEST_F(CarefulFilesTest, AFolderSwappedForALinkWhileThePathIsWalkedIsLookedAtAgain) {
    for (const char* folder : {"mid", "real"}) {
        fs::create_directory(rt.workDir / folder);
        writeBytes(rt.workDir / folder / "records", "scores");
    }
    struct stat mid {};
    struct stat real {};
    ASSERT_EQ(::stat((rt.workDir / "mid").c_str(), &mid), 0);
    ASSERT_EQ(::stat((rt.workDir / "real").c_str(), &real), 0);
    fs::create_symlink("real", rt.workDir / "other");
    std::atomic<bool> done{false};
    std::thread swapper([&] {
        while (!done)
            ::renameat2(AT_FDCWD, (rt.workDir / "mid").c_str(), AT_FDCWD, (rt.workDir / "other").c_str(),
                        RENAME_EXCHANGE);
    });
    std::map<std::string, int> told;
    int endedElsewhere = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    for (int i = 0; i < 20000 && std::chrono::steady_clock::now() < until; ++i) {
        std::string error;
        const std::optional<FilePlace> place = FilePlace::find(rt.workDir / "mid" / "records", error);
        if (!place) {
            ++told[error];
            continue;
        }
        struct stat ended {};
        ASSERT_EQ(::fstat(place->folder(), &ended), 0);
        const bool throughTheLink = place->folderInWords() != "this folder";
        endedElsewhere += !sameFile(ended, throughTheLink ? real : mid);
    }
    done = true;
    swapper.join();
    EXPECT_EQ(endedElsewhere, 0) << "walks that ended in another folder than they said";
    for (const auto& [error, times] : told)
        EXPECT_NE(error.find("keeps changing"), std::string::npos) << times << " times: " << error;
}

TEST_F(CarefulFilesTest, ALockIsOneHoldersAtATimeAndGoesWithItsHolder) {
    FileLock first;
    ASSERT_TRUE(testkit::takeLock(first, path, std::chrono::milliseconds(0))) << first.error();
    FileLock second;
    EXPECT_FALSE(testkit::takeLock(second, path, std::chrono::milliseconds(30)));
    EXPECT_EQ(second.error(), "Another game is using records just now");
    first.release();
    EXPECT_TRUE(testkit::takeLock(second, path, std::chrono::milliseconds(0))) << second.error();
    EXPECT_EQ(bytesOf(rt.workDir / "records.lock"), "TUMBRIX LOCK1\n") << "the lock file holds the game's mark alone";

    // Something else in the lock file's place is not used, nor removed.
    second.release();
    fs::remove(rt.workDir / "records.lock");
    fs::create_directory(rt.workDir / "records.lock");
    EXPECT_FALSE(testkit::takeLock(first, path, std::chrono::milliseconds(0)));
    EXPECT_EQ(first.error(), "records.lock stands in the way: it is a folder");
    EXPECT_TRUE(fs::is_directory(rt.workDir / "records.lock"));
}

// A lock of the game's made while the file was private shuts out the
// group the file is shared with later: the next run that takes it alone
// puts a lock made for the file as it is now in its place. Runs that
// waited on the old lock meanwhile take the new one, so that no two ever
// hold the lock at once.
TEST_F(CarefulFilesTest, ALockRenewedWhileOthersWaitHasOneHolderAtATime) {
    if (const std::string why = layOutGroupFile("old"); !why.empty()) GTEST_SKIP() << why;
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    const fs::path lockFile = rt.workDir / "records.lock";
    FileLock first;
    ASSERT_TRUE(testkit::takeLock(first, path, std::chrono::milliseconds(0))) << first.error();
    struct stat st {};
    ASSERT_EQ(::stat(lockFile.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "made for the private file";
    ASSERT_EQ(::chmod(path.c_str(), 0660), 0);

    std::atomic<int> holding{0}, most{0}, taken{0};
    std::vector<std::thread> waiting;
    for (int i = 0; i < 3; ++i)
        waiting.emplace_back([&] {
            FileLock lock;
            if (!testkit::takeLock(lock, path, std::chrono::seconds(30))) return;
            ++taken;
            const int now = ++holding;
            most = std::max(most.load(), now);
            std::this_thread::sleep_for(std::chrono::milliseconds(30));  // the time a save takes
            --holding;
        });
    first.release();
    for (std::thread& t : waiting) t.join();
    EXPECT_EQ(taken, 3);
    EXPECT_EQ(most, 1);
    ASSERT_EQ(::stat(lockFile.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0660u) << "made for the file as it is now";
    EXPECT_EQ(st.st_gid, kGroup);
    EXPECT_EQ(bytesOf(lockFile), "TUMBRIX LOCK1\n");
    EXPECT_EQ(entriesIn(rt.workDir), 2u) << "the file and its one lock";

    // A lock without the mark, such as one an earlier game made, stays.
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    fs::remove(lockFile);
    writeBytes(lockFile, "");
    ASSERT_EQ(::chmod(lockFile.c_str(), 0600), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0660), 0);
    FileLock again;
    ASSERT_TRUE(testkit::takeLock(again, path, std::chrono::milliseconds(0))) << again.error();
    ASSERT_EQ(::stat(lockFile.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(bytesOf(lockFile), "");
}

// Before any game has made the lock, a read goes without it, and is
// checked afterwards: a write in place that began or ended meanwhile (the
// file changed, or a journal came or went) sends it back to read again.
TEST_F(CarefulFilesTest, AReadWithoutTheLockTellsWhetherAWriteCameBetween) {
    const fs::path journal = rt.workDir / "records.journal";
    writeBytes(path, "whole");
    const auto openToRead = [&] {
        FileLock lock;
        OpenedFile opened;
        std::string error;
        EXPECT_TRUE(openBehindJournal(path, FileUse::Read, std::chrono::milliseconds(0), lock, opened, error)) << error;
        return opened;
    };
    const OpenedFile quiet = openToRead();
    EXPECT_FALSE(quiet.steady) << "no lock to hold";
    EXPECT_TRUE(readStayedWhole(quiet));

    const OpenedFile beforeTheWrite = openToRead();
    writeBytes(path, "written anew");
    EXPECT_FALSE(readStayedWhole(beforeTheWrite));
    const OpenedFile beforeTheJournal = openToRead();
    writeBytes(journal, testkit::journalOf("whole", "written anew, and more"));
    EXPECT_FALSE(readStayedWhole(beforeTheJournal));
    EXPECT_EQ(entriesIn(rt.workDir), 2u) << "a read makes nothing";

    // A journal found is put back, under a lock made for it.
    const OpenedFile putBack = openToRead();
    EXPECT_EQ(putBack.journal, JournalFound::PutBack);
    EXPECT_TRUE(putBack.steady) << "read holding the lock";
    EXPECT_EQ(bytesOf(path), "whole");
}

// Two players of a group take the lock of their shared file at once, for
// their first saves: the one whose umask shuts everyone else out never
// lets the other find a lock too narrow to open.
TEST_F(CarefulFilesTest, ALockMadeUnderANarrowUmaskIsNeverSeenNarrow) {
    if (const std::string why = layOutGroupFile("old"); !why.empty()) GTEST_SKIP() << why;
    const fs::path lockFile = rt.workDir / "records.lock";
    constexpr int kRounds = 100;
    int refused = 0;
    std::string said;
    for (int round = 0; round < kRounds; ++round) {
        fs::remove(lockFile);
        int go[2];
        ASSERT_EQ(::pipe(go), 0);
        // What a player is told where the lock is not taken.
        const auto player = [&](uid_t user, mode_t mask) {
            return [&, user, mask]() -> std::string {
                ::close(go[1]);
                testkit::AsPlayer as({kGroup}, user);
                ::umask(mask);
                char start = 0;
                (void)::read(go[0], &start, 1);  // both go at once
                FileLock lock;
                return testkit::takeLock(lock, path, std::chrono::milliseconds(2000)) ? "" : "refused: " + lock.error();
            };
        };
        testkit::Child narrow(player(testkit::kPlayerId, 077));
        testkit::Child owner(player(kOwner, 022));
        ::close(go[0]);
        ::close(go[1]);
        for (testkit::Child* child : {&narrow, &owner}) {
            const testkit::ChildEnd end = child->end();
            ASSERT_TRUE(end.asMeant());
            if (end.said().empty()) continue;
            ++refused;
            if (said.empty()) said = end.said();
        }
    }
    EXPECT_EQ(refused, 0) << "of " << kRounds << " pairs; the first said: " << said;
    struct stat st {};
    ASSERT_EQ(::stat(lockFile.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0660u);
    EXPECT_EQ(st.st_gid, kGroup);
}

// A save swaps its new file with whatever the old one's name holds, and
// looks at what came out: a file, folder or link that another program put
// in its place meanwhile is kept under a copy name of its own, and said to
// be what it is. The old file is set aside through the descriptor the save
// opened, never by its name: replaced at its name before the set-aside, it
// is still its bytes that are kept, copied where it has no name left.
struct PutInPlaceCase {
    const char* what;
    WriteStep when;
    char kind;  // 'f' file, 'd' folder, 'l' link
    std::string said;
};
void PrintTo(const PutInPlaceCase& c, std::ostream* os) { *os << c.what; }

class PutInPlaceWhileASaveRuns : public CarefulFilesTest, public ::testing::WithParamInterface<PutInPlaceCase> {};

TEST_P(PutInPlaceWhileASaveRuns, IsKeptAsideAsTheOldFileIs) {
    const PutInPlaceCase& c = GetParam();
    static fs::path intruder, at;
    static WriteStep when;
    intruder = rt.workDir / "intruder";
    at = path;
    when = c.when;
    writeBytes(path, "old");
    if (c.kind == 'f') writeBytes(intruder, "another program's");
    if (c.kind == 'd') fs::create_directory(intruder);
    if (c.kind == 'l') fs::create_symlink("nowhere", intruder);
    watchWriteSteps([](WriteStep step) {
        if (step != when) return;
        // A folder takes no file's name in one step: the file goes first.
        if (fs::is_directory(fs::symlink_status(intruder))) fs::remove(at);
        fs::rename(intruder, at);
    });
    std::string error;
    OldFile old;
    old.keep = true;
    const bool replaced = replaceFile(path, {'n', 'e', 'w'}, error, &old);
    watchWriteSteps(nullptr);
    EXPECT_TRUE(replaced) << error;
    EXPECT_EQ(old.kept, rt.workDir / "records.bak");
    EXPECT_EQ(old.displaced, rt.workDir / "records.bak.1");
    EXPECT_EQ(old.displacedKind, c.said);
    EXPECT_EQ(bytesOf(path), "new");
    EXPECT_EQ(bytesOf(rt.workDir / "records.bak"), "old");
    const fs::path displaced = rt.workDir / "records.bak.1";
    EXPECT_EQ(standing(displaced), c.kind == 'f'   ? "file of another program's"
                                   : c.kind == 'd' ? "folder"
                                                   : "link to nowhere");
    EXPECT_EQ(entriesIn(rt.workDir), 3u) << "no temp file is left";
}

INSTANTIATE_TEST_SUITE_P(
    CarefulFiles, PutInPlaceWhileASaveRuns,
    ::testing::Values(PutInPlaceCase{"FileBeforeTheSetAside", WriteStep::NewFileWritten, 'f', "a file"},
                      PutInPlaceCase{"FileAfterTheSetAside", WriteStep::SetAside, 'f', "a file"},
                      PutInPlaceCase{"Folder", WriteStep::SetAside, 'd', "a folder"},
                      PutInPlaceCase{"Link", WriteStep::SetAside, 'l', "a link"}),
    [](const ::testing::TestParamInfo<PutInPlaceCase>& info) { return std::string(info.param.what); });

// A save killed just as its swap took out a file that another program had
// put at the name leaves that file under the save's temp name: the next
// open keeps it under a copy name, and says so, where it would remove a
// temp file of the game's own.
TEST_F(CarefulFilesTest, WhatASwapTookOutIsKeptWhenTheSaveIsKilledThere) {
    static fs::path intruder, at;
    intruder = rt.workDir / "intruder";
    at = path;
    writeBytes(path, "old");
    writeBytes(intruder, "another program's");
    constexpr int kKilled = 42;
    const testkit::ChildEnd killed = testkit::inAChild(
        [&]() -> std::string {
            watchWriteSteps([](WriteStep step) {
                if (step == WriteStep::NewFileWritten) fs::rename(intruder, at);
                if (step == WriteStep::Swapped) ::_exit(kKilled);
            });
            std::string error;
            (void)replaceFile(path, {'n', 'e', 'w'}, error);
            return "not killed: " + error;
        },
        {.status = kKilled});
    ASSERT_TRUE(killed.asMeant());
    EXPECT_EQ(bytesOf(path), "new");
    std::string error;
    const std::optional<FilePlace> place = FilePlace::find(path, error);
    ASSERT_TRUE(place) << error;
    const std::vector<std::string> left = leftoverTemps(*place);
    ASSERT_EQ(left.size(), 1u);

    FileLock lock;
    OpenedFile opened;
    ASSERT_TRUE(openBehindJournal(path, FileUse::Change, std::chrono::milliseconds(0), lock, opened, error)) << error;
    ASSERT_EQ(opened.swept.size(), 1u);
    EXPECT_EQ(opened.swept[0].temp, left[0]);
    EXPECT_EQ(opened.swept[0].keptAs, rt.workDir / "records.bak");
    EXPECT_EQ(bytesOf(rt.workDir / "records.bak"), "another program's");
    EXPECT_TRUE(leftoverTemps(*place).empty());
}

// A copy, as a journal, is made only with exactly the file's access: where
// that cannot be given, none is made, and nothing of it stays.
TEST_F(CarefulFilesTest, ACopyThatCannotBeGivenTheFilesAccessIsNotMade) {
    writeBytes(path, "old");
    const testkit::ChildEnd child = testkit::inAChild([&]() -> std::string {
        if (!testkit::failCalls({SYS_fchmod, SYS_fsetxattr, SYS_fremovexattr}, EIO)) ::_exit(testkit::kSkipped);
        std::string error;
        return keepCopy(path, error) ? "kept" : error;
    });
    if (child.skipped()) GTEST_SKIP() << "system calls cannot be made to fail here";
    ASSERT_TRUE(child.asMeant());
    EXPECT_EQ(child.said(), "No copy of records can be made: the disk reports a fault");
    EXPECT_EQ(entriesIn(rt.workDir), 1u) << "no copy or temp file stays";
}

// Where the file's access list cannot be read, it cannot be told whether a
// new file would carry it, nor could the journal of a write in place be
// judged after a cut: nothing is written, and the save says why.
class AccessThatCannotBeRead : public CarefulFilesTest, public ::testing::WithParamInterface<int> {};

TEST_P(AccessThatCannotBeRead, StopsTheSave) {
    writeBytes(path, "old");
    fs::create_hard_link(path, rt.workDir / "second");  // written in place
    const testkit::ChildEnd child = testkit::inAChild([&]() -> std::string {
        if (!testkit::failCalls({SYS_fgetxattr, SYS_getxattr, SYS_lgetxattr}, GetParam())) ::_exit(testkit::kSkipped);
        std::string error;
        const bool replaced = replaceFile(path, {'n', 'e', 'w'}, error);
        return (replaced ? "replaced: " : "refused: ") + error;
    });
    if (child.skipped()) GTEST_SKIP() << "system calls cannot be made to fail here";
    ASSERT_TRUE(child.asMeant());
    EXPECT_EQ(child.said(), "refused: The access of records cannot be read: " + causeInWords(GetParam()));
    EXPECT_EQ(bytesOf(path), "old");
    EXPECT_EQ(entriesIn(rt.workDir), 2u) << "no journal, no temp file";
}

INSTANTIATE_TEST_SUITE_P(CarefulFiles, AccessThatCannotBeRead, ::testing::Values(EIO, EPERM, EACCES, ENOSYS),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == EIO     ? "Fault"
                                                : info.param == EPERM ? "NotPermitted"
                                                : info.param == EACCES ? "Denied"
                                                                      : "NotThere");
                         });

// Every read of the file's access that a save makes comes before the file
// is touched, and refuses the save where it fails: the save's own, and
// those that judge its copy and journal (none of which is made with an
// access that could not be read). The save that fails no read is made.
TEST_F(CarefulFilesTest, EveryAccessReadThatFailsRefusesTheSaveWithNothingChanged) {
    const std::string old = "old, with more behind it";
    int n = 1;
    for (;; ++n) {
        for (const fs::directory_entry& e : fs::directory_iterator(rt.workDir)) fs::remove_all(e.path());
        if (const std::string why = layOutGroupFile(old); !why.empty()) GTEST_SKIP() << why;
        std::string error;
        OldFile kept;
        kept.keep = true;
        bool replaced = false;
        int reads = 0;
        {
            testkit::AsPlayer player({kGroup});
            if (!player.available()) GTEST_SKIP() << player.why();
            const testkit::FailingAccessRead failing(n, EIO);
            replaced = replaceFile(path, {'n', 'e', 'w'}, error, &kept);
            reads = failing.reads();
        }
        if (reads < n) {
            EXPECT_TRUE(replaced) << error;
            EXPECT_EQ(bytesOf(path), "new");
            break;
        }
        EXPECT_FALSE(replaced) << "the read " << n << " failed";
        EXPECT_EQ(bytesOf(path), old) << n;
        EXPECT_EQ(entriesIn(rt.workDir), 1u) << "no copy, journal or temp file stays; read " << n;
        expectStillTheGroups();
        ASSERT_LT(n, 20) << "a save that never ends its reads";
    }
    EXPECT_GE(n, 3) << "the save's own read, and the two that judge its journal";
}

// A lock made by the game carries the file's access, read through the
// file itself: where /proc is missing too, a player whose umask shuts
// everyone else out makes one the whole group can open.
TEST_F(CarefulFilesTest, ALockMadeWithoutProcCarriesTheFilesAccess) {
    if (const std::string why = layOutGroupFile("old"); !why.empty()) GTEST_SKIP() << why;
    const fs::path lockFile = rt.workDir / "records.lock";
    const testkit::ChildEnd child = testkit::inAChild([&]() -> std::string {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::umount2("/proc", MNT_DETACH) != 0 || ::access("/proc/self/fd", F_OK) == 0)
            ::_exit(testkit::kSkipped);
        testkit::AsPlayer player({kGroup});
        if (!player.available()) ::_exit(testkit::kSkipped);
        ::umask(077);
        FileLock lock;
        if (!testkit::takeLock(lock, path, std::chrono::milliseconds(0))) return lock.error();
        struct stat st {};
        ::stat(lockFile.c_str(), &st);
        char mode[16];
        std::snprintf(mode, sizeof mode, "%o", st.st_mode & 0777);
        return std::string(mode) + " " + std::to_string(st.st_gid);
    });
    if (child.skipped()) GTEST_SKIP() << "no mounts of its own without /proc here";
    ASSERT_TRUE(child.asMeant());
    EXPECT_EQ(child.said(), "660 " + std::to_string(kGroup));
}

// How the file stands to a journal is told from the stretches where either
// holds data: holes and written zeros are the same, and two huge sparse
// files compare as fast as their data. The file is put back only where it
// holds what the write, cut short, could have left: each byte the saved
// one, the new one, or none written yet. A write is done only once its
// journal is gone, so a file that holds the new bytes whole is put back too.
enum class Fit { Before, CutShort, Neither };
struct FitCase {
    const char* what;
    std::int64_t size;
    testkit::Pieces file, saved;  // data written at offsets
    Fit fit;
    std::int64_t savedSize = 0;  // 0: the file's size
    std::string next = "the new bytes";
};
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.what; }

class JournalAndFile : public CarefulFilesTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(JournalAndFile, AreComparedByTheirData) {
    const FitCase& c = GetParam();
    const std::int64_t savedSize = c.savedSize != 0 ? c.savedSize : c.size;
    const fs::path journal = rt.workDir / "records.journal";
    const auto lay = [&](const fs::path& at, const testkit::Pieces& data, std::int64_t size) {
        const Descriptor fd(::open(at.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644));
        if (!fd.open()) return false;
        for (const auto& [offset, bytes] : data)
            if (::pwrite(fd.get(), bytes.data(), bytes.size(), offset) != static_cast<ssize_t>(bytes.size())) return false;
        return ::ftruncate(fd.get(), size) == 0;
    };
    if (!lay(path, c.file, c.size) || !testkit::layJournal(journal, savedSize, c.saved, c.next))
        GTEST_SKIP() << "the disk takes no file of " << c.size << " bytes: " << std::strerror(errno);
    static int writes;
    writes = 0;
    watchWriteSteps([](WriteStep step) { writes += step == WriteStep::PutBackEmptied; });
    FileLock lock;
    OpenedFile opened;
    std::string error;
    const bool open = openBehindJournal(path, FileUse::Change, std::chrono::milliseconds(0), lock, opened, error);
    watchWriteSteps(nullptr);
    ASSERT_TRUE(open) << error;
    // Only a file written back is told: one that holds the saved bytes lost nothing.
    const std::map<Fit, JournalFound> told{{Fit::Before, JournalFound::None},
                                           {Fit::CutShort, JournalFound::PutBack},
                                           {Fit::Neither, JournalFound::KeptAside}};
    EXPECT_EQ(opened.journal, told.at(c.fit));
    if (c.fit == Fit::Neither) {
        EXPECT_EQ(opened.words, "records.bak");
    }
    EXPECT_EQ(writes, c.fit == Fit::CutShort ? 1 : 0);
    EXPECT_FALSE(fs::exists(journal));
    EXPECT_EQ(fs::exists(rt.workDir / "records.bak"), c.fit == Fit::Neither) << "a journal that does not fit is kept aside";
    const std::int64_t size = c.fit == Fit::Neither ? c.size : savedSize;
    EXPECT_EQ(static_cast<std::int64_t>(fs::file_size(path)), size);
}

constexpr std::int64_t kTiB = std::int64_t{1} << 40;
const std::string kZeros(4096, '\0');

INSTANTIATE_TEST_SUITE_P(
    CarefulFiles, JournalAndFile,
    ::testing::Values(
        FitCase{"SameDataSameHoles", 1 << 20, {{0, "head"}, {900000, "tail"}}, {{0, "head"}, {900000, "tail"}},
                Fit::Before},
        FitCase{"WrittenZerosWhereTheOtherHasAHole", 1 << 20, {{0, "head"}, {8192, kZeros}}, {{0, "head"}},
                Fit::Before},
        FitCase{"DataNotYetWrittenBack", 1 << 20, {{0, "head"}}, {{0, "head"}, {500000, "more"}}, Fit::CutShort},
        FitCase{"ShorterThanTheSavedBytes", 1 << 20, {{0, "head"}}, {{0, "head"}}, Fit::CutShort, 2 << 20},
        FitCase{"NewBytesOverPartOfTheSaved", 1 << 20, {{0, "the new"}, {900000, "tail"}}, {{0, "head"}, {900000, "tail"}},
                Fit::CutShort},
        FitCase{"NewBytesCutShort", 7, {{0, "the new"}}, {{0, "what the file held"}}, Fit::CutShort, 18},
        FitCase{"NewBytesWhole", 13, {{0, "the new bytes"}}, {{0, "what the file held"}}, Fit::CutShort, 18},
        FitCase{"DataNeitherHolds", 1 << 20, {{0, "head"}, {500000, "more"}}, {{0, "head"}}, Fit::Neither},
        FitCase{"OtherDataInTheSamePlace", 1 << 20, {{700000, "new"}}, {{700000, "old"}}, Fit::Neither},
        FitCase{"LongerThanEither", 2 << 20, {{0, "head"}}, {{0, "head"}}, Fit::Neither, 1 << 20},
        FitCase{"HugeAndSparse", kTiB, {{0, "head"}, {kTiB - 4, "tail"}}, {{0, "head"}, {kTiB - 4, "tail"}},
                Fit::Before},
        FitCase{"HugeAndSparseCutShort", kTiB / 2, {{0, "head"}}, {{0, "head"}, {kTiB - 4, "tail"}}, Fit::CutShort,
                kTiB}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.what); });

TEST_F(CarefulFilesTest, ReadersShareTheLockAndWaitWhileTheFileIsChanged) {
    using std::chrono::milliseconds;
    FileLock reader;
    EXPECT_FALSE(testkit::takeLockToRead(reader, path, milliseconds(0)));
    EXPECT_EQ(reader.error(), "records.lock cannot be read: it does not exist");
    EXPECT_EQ(entriesIn(rt.workDir), 0u) << "a reader makes nothing";

    FileLock writer;
    ASSERT_TRUE(testkit::takeLock(writer, path, milliseconds(0))) << writer.error();
    EXPECT_FALSE(testkit::takeLockToRead(reader, path, milliseconds(30)));
    EXPECT_EQ(reader.error(), "Another game is using records just now");
    writer.release();
    ASSERT_TRUE(testkit::takeLockToRead(reader, path, milliseconds(0))) << reader.error();
    FileLock second;
    EXPECT_TRUE(testkit::takeLockToRead(second, path, milliseconds(0))) << "readers share it: " << second.error();
    EXPECT_FALSE(testkit::takeLock(writer, path, milliseconds(30))) << "a change waits for the readers";
}

}  // namespace
}  // namespace tumbrix::platform
