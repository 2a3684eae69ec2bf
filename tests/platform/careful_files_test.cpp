// Replacing, copying and locking the player's files: what the folder table
// of the score file does not show.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/file_copy.h"
#include "platform/file_lock.h"
#include "platform/file_replace.h"
#include "platform/temp_file.h"
#include "support/as_player.h"
#include "support/fake_runtime.h"
#include "support/full_disk.h"

namespace tumbrix::platform {
namespace {

namespace fs = std::filesystem;

// Works on a file named records in the fake runtime's work folder; the file is not created until a
// test writes it.
class CarefulFilesTest : public ::testing::Test {
protected:
    testkit::FakeRuntime rt;
    fs::path path = rt.workDir / "records";

    std::string bytes(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        // Reads the whole file raw; a missing file reads as an empty string.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void writeBytes(const fs::path& p, const std::string& b) { std::ofstream(p, std::ios::binary) << b; }
    // Counts every entry of the work folder, whether file, link, folder or lock file, which lets
    // tests prove that no temp file or extra copy is left behind.
    std::size_t entries() { return static_cast<std::size_t>(std::distance(fs::directory_iterator(rt.workDir), {})); }

    // Replaces the file on a disk that is full after 4096 bytes.
    bool replaceOnAFullDisk(const std::vector<char>& with, std::string& error,
                            const std::optional<fs::path>& keptCopy = std::nullopt, OldFile* left = nullptr) {
        // The full-disk limit lives only as long as `full`, so it covers just this one replaceFile
        // call.
        const testkit::FullDisk full(4096);
        return replaceFile(path, with, error, keptCopy, left);
    }

    // The file as another user's, shared by a group, in a folder of that
    // group, holding `old`; what cannot be laid out so, or empty. A player
    // of the group writes it.
    static constexpr uid_t kOwner = 65533;
    static constexpr gid_t kGroup = 65532;
    // Needs root, because only root can give the file to another user. The folder goes to root and
    // the group with mode 0770, so a member of the group can make files beside records.
    std::string layOutGroupFile(const std::string& old) {
        if (::geteuid() != 0) return "only root can lay out another user's file";
        writeBytes(path, old);
        // Mode 0660 lets the group read and write the file.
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
        // Masking with 07777 also catches a change to the set-id and sticky bits.
        EXPECT_EQ(st.st_mode & 07777, 0660u);
    }
};

TEST_F(CarefulFilesTest, AReplacedFileAndAKeptCopyKeepThePermissionsOfTheFile) {
    writeBytes(path, "old");
    // With 0600, both the replaced file and the kept copy must end up with the same bits.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    std::string error;
    const std::optional<fs::path> copy = keepCopy(path, error);
    ASSERT_TRUE(copy) << error;
    ASSERT_TRUE(replaceFile(path, {'n', 'e', 'w'}, error)) << error;
    EXPECT_EQ(bytes(path), "new");
    EXPECT_EQ(bytes(*copy), "old");
    for (const fs::path& p : {path, *copy})
        EXPECT_EQ(fs::status(p).permissions(), fs::perms::owner_read | fs::perms::owner_write) << p;
}

TEST_F(CarefulFilesTest, AWriteThatFailsHalfWayLeavesTheOldFileAndNoTempFile) {
    writeBytes(path, "old bytes");
    std::string error;
    // Starts as CutShort, so the test shows that replaceFile itself reports AsItWas.
    OldFile left = OldFile::CutShort;
    const bool replaced = replaceOnAFullDisk(std::vector<char>(10000, 'x'), error, std::nullopt, &left);

    EXPECT_FALSE(replaced);
    EXPECT_EQ(error, "records cannot be written: file too large");
    EXPECT_EQ(left, OldFile::AsItWas);
    EXPECT_EQ(bytes(path), "old bytes");
    // Only records itself is left.
    EXPECT_EQ(entries(), 1u) << "the temp file is gone";
}

// The player may write the file but does not own it, so it is written in place. When the disk
// fills mid-write, the copy kept for that write stays and the error names it.
TEST_F(CarefulFilesTest, AFileThatCannotBeGivenBackIsWrittenInPlaceAndAWriteCutShortKeepsItsCopy) {
    if (const std::string why = layOutGroupFile("old"); !why.empty()) GTEST_SKIP() << why;
    std::string error;
    bool replaced = false;
    // Both start opposite to the expected results, so the checks show that they were set.
    bool cutShort = true;
    OldFile left = OldFile::AsItWas;
    {
        // Runs as a member of the group only until the end of this block; the ownership check
        // below runs afterwards.
        testkit::AsPlayer player({kGroup});
        if (!player.available()) GTEST_SKIP() << player.why();
        replaced = replaceFile(path, {'n', 'e', 'w'}, error);
        EXPECT_TRUE(replaced) << error;
        EXPECT_EQ(entries(), 1u) << "the copy kept meanwhile is gone";

        cutShort = replaceOnAFullDisk(std::vector<char>(10000, 'x'), error, std::nullopt, &left);
    }
    // Writing in place must keep the other user's ownership, the group and 0660.
    expectStillTheGroups();
    EXPECT_FALSE(cutShort);
    EXPECT_EQ(left, OldFile::CutShort);
    EXPECT_EQ(error, "records cannot be written: file too large; a copy of it as it was is kept as records.bak");
    EXPECT_EQ(bytes(rt.workDir / "records.bak"), "new") << "the copy is whole";
    // The file stops at the 4096-byte limit, shorter than the 10000 bytes asked for.
    EXPECT_EQ(bytes(path), std::string(4096, 'x')) << "too short to be taken for whole";
    // Left are records and records.bak.
    EXPECT_EQ(entries(), 2u) << "no temp file is left";
}

TEST_F(CarefulFilesTest, AWriteInPlaceMakesNoCopyBesideTheCallersAndNeverRemovesIt) {
    if (const std::string why = layOutGroupFile("old"); !why.empty()) GTEST_SKIP() << why;
    std::string error;
    OldFile left = OldFile::AsItWas;
    {
        testkit::AsPlayer player({kGroup});
        if (!player.available()) GTEST_SKIP() << player.why();
        const std::optional<fs::path> copy = keepCopy(path, error);
        ASSERT_TRUE(copy) << error;
        // The caller's copy is passed in, so replaceFile makes none of its own.
        EXPECT_TRUE(replaceFile(path, {'n', 'e', 'w'}, error, copy)) << error;
        EXPECT_EQ(bytes(rt.workDir / "records.bak"), "old") << "the caller's copy stays";
        EXPECT_EQ(entries(), 2u) << "and is the only one";

        // records.bak already exists, so this copy becomes records.bak.1.
        const std::optional<fs::path> second = keepCopy(path, error);
        ASSERT_TRUE(second) << error;
        EXPECT_FALSE(replaceOnAFullDisk(std::vector<char>(10000, 'x'), error, second, &left));
    }
    expectStillTheGroups();
    EXPECT_EQ(left, OldFile::CutShort);
    EXPECT_EQ(error, "records cannot be written: file too large; a copy of it as it was is kept as records.bak.1");
    EXPECT_EQ(bytes(rt.workDir / "records.bak.1"), "new");
    EXPECT_EQ(bytes(path), std::string(4096, 'x'));
    // Left are records, records.bak and records.bak.1.
    EXPECT_EQ(entries(), 3u) << "no copy beside the caller's, no temp file";
}

TEST_F(CarefulFilesTest, LinksInACircleAreRefusedAndNothingIsMade) {
    // records leads to loop and loop back to records.
    fs::create_symlink("loop", rt.workDir / "records");
    fs::create_symlink("records", rt.workDir / "loop");
    std::string error;
    EXPECT_FALSE(replaceFile(path, {'x'}, error));
    EXPECT_EQ(error, "records is a link that leads round in a circle");
    EXPECT_FALSE(keepCopy(path, error));
    // Only the two links remain: neither the copy nor the replacement made a file.
    EXPECT_EQ(entries(), 2u);
}

TEST_F(CarefulFilesTest, ALockIsOneHoldersAtATimeAndGoesWithItsHolder) {
    FileLock first;
    // A zero wait tries once; the second holder waits 30 ms and then gives up.
    ASSERT_TRUE(first.take(path, std::chrono::milliseconds(0))) << first.error();
    FileLock second;
    EXPECT_FALSE(second.take(path, std::chrono::milliseconds(30)));
    EXPECT_EQ(second.error(), "Another game is using records just now");
    first.release();
    EXPECT_TRUE(second.take(path, std::chrono::milliseconds(0))) << second.error();
    EXPECT_EQ(bytes(rt.workDir / "records.lock"), "") << "the lock file is never written";

    // Something else in the lock file's place is not used, nor removed.
    second.release();
    // A folder put where records.lock goes must be refused and left as it is.
    fs::remove(rt.workDir / "records.lock");
    fs::create_directory(rt.workDir / "records.lock");
    EXPECT_FALSE(first.take(path, std::chrono::milliseconds(0)));
    EXPECT_EQ(first.error(), "records.lock stands in the way: it is a folder");
    EXPECT_TRUE(fs::is_directory(rt.workDir / "records.lock"));
}

TEST_F(CarefulFilesTest, ReadersShareTheLockAndWaitWhileTheFileIsChanged) {
    using std::chrono::milliseconds;
    FileLock reader;
    // A reader does not create the lock file, so it fails while records.lock is absent.
    EXPECT_FALSE(reader.takeToRead(path, milliseconds(0)));
    EXPECT_EQ(reader.error(), "records.lock cannot be read: it does not exist");
    EXPECT_EQ(entries(), 0u) << "a reader makes nothing";

    FileLock writer;
    ASSERT_TRUE(writer.take(path, milliseconds(0))) << writer.error();
    EXPECT_FALSE(reader.takeToRead(path, milliseconds(30)));
    EXPECT_EQ(reader.error(), "Another game is using records just now");
    writer.release();
    ASSERT_TRUE(reader.takeToRead(path, milliseconds(0))) << reader.error();
    FileLock second;
    EXPECT_TRUE(second.takeToRead(path, milliseconds(0))) << "readers share it: " << second.error();
    // Two readers hold the lock, so a writer times out after 30 ms.
    EXPECT_FALSE(writer.take(path, milliseconds(30))) << "a change waits for the readers";
    EXPECT_EQ(bytes(rt.workDir / "records.lock"), "");
}

}  // namespace
}  // namespace tumbrix::platform
