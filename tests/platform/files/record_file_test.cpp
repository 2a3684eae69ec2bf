/*
 * Checks the record file against its bytes on disk: fixed-size records numbered from 1, each a
 * two-byte little-endian length followed by its text. Each test builds a RecordFile on a path in
 * the fake runtime's work folder, opens it through testkit helpers that report into the fixture's
 * error, and then reads, writes or replaces records. Some tests lay out raw bytes first to check
 * how short, damaged or made-up files are read. The tests also check which failures count as
 * damage and that a failed replace leaves the old file untouched.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/files/record_file.h"
#include "support/as_player.h"
#include "support/by_path.h"
#include "support/fake_runtime.h"

namespace tumbrix::platform {
namespace {

// Records of 155 characters, as the score file's.
constexpr int kLength = 157;

// Each test gets a fresh work folder; path names a file that does not exist until a test or an
// open creates it.
class RecordFileTest : public ::testing::Test {
protected:
    testkit::FakeRuntime rt;
    std::filesystem::path path = rt.workDir / "records";
    // Holds the last message from open or replaceAll; RecordFile's own errors come from error()
    // instead.
    std::string error;

    // Opens the records at their path to read, or to read and write.
    bool open(RecordFile& file, bool write) { return testkit::openRecords(file, write, error); }
    bool replaceAll(RecordFile& file, const std::vector<std::string>& records) {
        return testkit::replaceRecords(file, records, error);
    }

    // Reads the whole file as raw bytes, so tests can check the layout directly rather than
    // through read.
    std::string bytes() {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Truncates first, so leftovers from an earlier case in the same test never remain.
    void writeBytes(const std::string& b) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << b;
    }
};

// Reading a record past the end still succeeds but clears the text; "stale" proves the output is
// overwritten.
TEST_F(RecordFileTest, OpeningCreatesAMissingFileAndReadingPastTheEndGivesEmptyText) {
    RecordFile file(path, kLength);
    ASSERT_TRUE(open(file, true)) << error;
    EXPECT_TRUE(std::filesystem::exists(path));
    std::string text = "stale";
    ASSERT_TRUE(file.read(43, text));
    EXPECT_EQ(text, "");
}

// Record n starts at (n-1)*157: record 2 at byte 157 holds 3, 0, "Ann". Writing record 2 before
// record 1 still leaves 314 bytes, so the file reaches the end of record 2.
TEST_F(RecordFileTest, RecordsRoundTripAtFixedPlacesWithALittleEndianLength) {
    RecordFile file(path, kLength);
    ASSERT_TRUE(open(file, true));
    const std::string longest(155, 'x');
    ASSERT_TRUE(file.write(2, "Ann"));
    ASSERT_TRUE(file.write(1, longest));
    file.close();

    const std::string b = bytes();
    ASSERT_EQ(b.size(), 2u * 157u);
    EXPECT_EQ(static_cast<unsigned char>(b[0]), 155);
    EXPECT_EQ(b[1], '\0');
    EXPECT_EQ(b.substr(157, 5), std::string("\x03\0Ann", 5));

    ASSERT_TRUE(open(file, false));
    std::string text;
    ASSERT_TRUE(file.read(1, text));
    EXPECT_EQ(text, longest);
    ASSERT_TRUE(file.read(2, text));
    EXPECT_EQ(text, "Ann");
    ASSERT_TRUE(file.read(3, text));
    EXPECT_EQ(text, "");
}

// Writing record 3 into an empty file gives 3*157 = 471 bytes; record 1 is zero-filled and reads
// as an empty record.
TEST_F(RecordFileTest, WritingBeyondTheEndLeavesEmptyRecordsBetween) {
    RecordFile file(path, kLength);
    ASSERT_TRUE(open(file, true));
    ASSERT_TRUE(file.write(3, "c"));
    std::string text = "stale";
    ASSERT_TRUE(file.read(1, text));
    EXPECT_EQ(text, "");
    EXPECT_EQ(bytes().size(), 3u * 157u);
}

// Record 2 holds only 4 of its 157 bytes, and its length of 2 still fits inside them.
TEST_F(RecordFileTest, ALastRecordWrittenShortIsReadWhole) {
    // A record need not be padded to its full length at the end of the file.
    writeBytes(std::string(157, '\0') + std::string("\x02\0ok", 4));
    RecordFile file(path, kLength);
    ASSERT_TRUE(open(file, false));
    std::string text;
    ASSERT_TRUE(file.read(2, text)) << file.error();
    EXPECT_EQ(text, "ok");
}

TEST_F(RecordFileTest, DamagedRecordsAreErrorsNotText) {
    struct Case {
        const char* what;
        std::string content;
    };
    // One length byte only; a length of 9 with 3 text bytes; and 0x7fff = 32767, beyond the 155 a
    // record can hold.
    const Case cases[] = {
        {"length cut short", std::string("\x05", 1)},
        {"text cut short", std::string("\x09\0abc", 5)},
        {"length beyond the record", std::string("\xff\x7f", 2) + std::string(155, 'a')},
    };
    for (const Case& c : cases) {
        writeBytes(c.content);
        RecordFile file(path, kLength);
        ASSERT_TRUE(open(file, false));
        std::string text;
        EXPECT_FALSE(file.read(1, text)) << c.what;
        EXPECT_FALSE(file.error().empty()) << c.what;
        EXPECT_EQ(text, "") << c.what;
    }
}

// Removes write access for everyone and lets others search the folder, so opening as the player
// can read the file but never write it.
TEST_F(RecordFileTest, ReadingNeedsOnlyReadAccess) {
    writeBytes(std::string("\x02\0ok", 4));
    namespace fs = std::filesystem;
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(rt.workDir, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    testkit::AsPlayer player;
    if (!player.available()) GTEST_SKIP() << player.why();
    RecordFile file(path, kLength);
    EXPECT_FALSE(open(file, true)) << "the file is read-only";
    ASSERT_TRUE(open(file, false)) << error;
    std::string text;
    ASSERT_TRUE(file.read(1, text));
    EXPECT_EQ(text, "ok");
}

// Every failure here happens before anything is written, so the file created by the write-open
// stays at 0 bytes.
TEST_F(RecordFileTest, FailuresAreReported) {
    RecordFile folder(rt.workDir, kLength);
    EXPECT_FALSE(open(folder, false));
    EXPECT_EQ(error, rt.workDir.filename().string() + " is a folder, not a file");

    RecordFile file(path, kLength);
    std::string text;
    EXPECT_FALSE(file.read(1, text)) << "not open";
    ASSERT_TRUE(open(file, true));
    EXPECT_FALSE(file.write(1, std::string(156, 'x'))) << "too long for a record";
    EXPECT_FALSE(file.read(0, text)) << "no record 0";
    EXPECT_EQ(bytes().size(), 0u);
}

// damaged() reflects only the last call: a good read clears it, and a read on a closed file fails
// without setting it.
TEST_F(RecordFileTest, DamageIsToldApartFromFailure) {
    writeBytes(std::string("\xff\x7f", 2) + std::string(155, 'a') + std::string("\x03\0ok!", 5));
    RecordFile file(path, kLength);
    ASSERT_TRUE(open(file, false));
    std::string text;
    EXPECT_FALSE(file.read(1, text));
    EXPECT_TRUE(file.damaged()) << "a length beyond the record";
    ASSERT_TRUE(file.read(2, text));
    EXPECT_FALSE(file.damaged());
    EXPECT_EQ(text, "ok!");
    file.close();
    EXPECT_FALSE(file.read(1, text));
    EXPECT_FALSE(file.damaged()) << "a closed file is a failure, not damage";
}

// The size is at least 2*157, so record 2 lies inside what stat reports but past what a read
// returns. The symlink makes the message name "records".
TEST_F(RecordFileTest, AFileThatEndsSoonerThanItsSizeSaysIsToldSo) {
    // The system makes this file up as it is read: it says 4096 bytes and
    // holds a few.
    const std::filesystem::path madeUp = "/sys/devices/system/cpu/online";
    struct stat st {};
    if (::stat(madeUp.c_str(), &st) != 0 || st.st_size < 2 * kLength) GTEST_SKIP() << "no such file here";
    std::filesystem::create_symlink(madeUp, path);
    RecordFile file(path, kLength);
    ASSERT_TRUE(open(file, false)) << error;
    std::string text;
    EXPECT_FALSE(file.read(2, text));
    EXPECT_FALSE(file.damaged());
    EXPECT_EQ(file.error(), "records ends sooner than its size says, in record 2");
}

// 157 = 5 bytes of "Ann" plus 152 zeros. Record 3's length byte is 0x9b = 155. A folder holding
// one entry shows no temporary file was left behind.
TEST_F(RecordFileTest, ReplaceAllWritesTheWholeFileAndLeavesNothingBeside) {
    writeBytes(std::string(10 * 157, 'z'));
    RecordFile file(path, kLength);
    ASSERT_TRUE(open(file, false));
    ASSERT_TRUE(replaceAll(file, {"Ann", "", std::string(155, 'x')})) << error;
    const std::string b = bytes();
    ASSERT_EQ(b.size(), 3u * 157u) << "the old, longer file is gone";
    EXPECT_EQ(b.substr(0, 5), std::string("\x03\0Ann", 5));
    EXPECT_EQ(b.substr(5, 152), std::string(152, '\0'));
    EXPECT_EQ(b.substr(157, 157), std::string(157, '\0'));
    EXPECT_EQ(b.substr(314, 2), std::string("\x9b\0", 2));
    EXPECT_EQ(b.substr(316), std::string(155, 'x'));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(rt.workDir), {}), 1);
}

// The record that is too long fails before anything is written, so the old bytes survive.
TEST_F(RecordFileTest, AFailedReplaceAllLeavesTheOldFileAsItWas) {
    writeBytes("old bytes");
    RecordFile tooLong(path, kLength);
    EXPECT_FALSE(replaceAll(tooLong, {"a", std::string(156, 'x')}));
    EXPECT_EQ(bytes(), "old bytes");

    // A read-only file is not replaced, and nothing is left beside it.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::others_read);
    RecordFile blocked(path, kLength);
    EXPECT_FALSE(replaceAll(blocked, {"a"}));
    EXPECT_EQ(error, "records is read-only");
    EXPECT_EQ(bytes(), "old bytes");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(rt.workDir), {}), 1);

    // Replacing at a folder's path fails and leaves the folder in place.
    RecordFile folder(rt.workDir, kLength);
    EXPECT_FALSE(replaceAll(folder, {"a"}));
    EXPECT_TRUE(std::filesystem::is_directory(rt.workDir));
}

}  // namespace
}  // namespace tumbrix::platform
