// The rollback journal: its bytes, pinned here byte by byte as the game
// writes and reads them; and the journal a save makes, which the save
// judges before it touches the file, and removes only while its name still
// names it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/files/opening.h"
#include "platform/files/write_steps.h"
#include "support/by_path.h"
#include "support/fake_runtime.h"
#include "support/file_bytes.h"

namespace tumbrix::platform {
namespace {

namespace fs = std::filesystem;
using testkit::bytesOf;
using testkit::writeBytes;
using namespace std::string_literals;

// The journal of a write of "cd" over a file that held "ab": the mark; the
// saved bytes' length and checksum ('a' + 'b' * 0x1f3a9c5b7d2e6f41, modulo
// 2^61 - 1); the new bytes' length and checksum; then both.
const std::string kMark = "TUMBRIX JOURNAL2";
const std::string kTwo = "\x02\0\0\0\0\0\0\0"s;
const std::string kSumOfAb = "\xa2\x97\xc6\xeb\x05\xdb\x6f\x14"s;
const std::string kSumOfCd = "\x28\x76\x23\xe6\xbc\x13\xe5\x12"s;
const std::string kJournal = kMark + kTwo + kSumOfAb + kTwo + kSumOfCd + "abcd";

class JournalTest : public ::testing::Test {
protected:
    testkit::FakeRuntime rt;
    fs::path path = rt.workDir / "records";
    fs::path journal = rt.workDir / "records.journal";


    // Opens the file to change it, as a save does first; what was found
    // under the journal's name, and the words said of it.
    JournalFound open(std::string& words) {
        FileLock lock;
        OpenedFile opened;
        std::string error;
        EXPECT_TRUE(testkit::openBehindJournal(path, FileUse::Change, std::chrono::milliseconds(0), lock, opened, error))
            << error;
        words = opened.words;
        return opened.journal;
    }

    // Saves "cd" over the file, which holds "ab" and has a second name, so
    // that it is written in place behind a journal; `at` runs when the save
    // reaches `step`.
    bool saveInPlace(WriteStep step, std::function<void()> at, std::string& error) {
        writeBytes(path, "ab");
        fs::create_hard_link(path, rt.workDir / "second");
        static WriteStep when;
        static std::function<void()> act;
        when = step;
        act = std::move(at);
        watchWriteSteps([](WriteStep reached) {
            if (reached == when) act();
        });
        const bool saved = testkit::replaceFile(path, {'c', 'd'}, error);
        watchWriteSteps(nullptr);
        return saved;
    }
};

TEST_F(JournalTest, TheGameWritesItsJournalsInThisLayout) {
    std::string made;
    std::string error;
    ASSERT_TRUE(saveInPlace(WriteStep::JournalMade, [&] { made = bytesOf(journal); }, error)) << error;
    EXPECT_EQ(made, kJournal);
    EXPECT_EQ(bytesOf(path), "cd");
    EXPECT_FALSE(fs::exists(journal));
}

TEST_F(JournalTest, AJournalInThisLayoutIsPutBack) {
    // The new bytes over the start of the saved ones: a write cut short.
    writeBytes(path, "cb");
    writeBytes(journal, kJournal);
    std::string words;
    EXPECT_EQ(open(words), JournalFound::PutBack);
    EXPECT_EQ(bytesOf(path), "ab");
    EXPECT_FALSE(fs::exists(journal));
}

// A journal whose bytes are not what its mark says is left as it is, and
// the file with it.
struct DamagedCase {
    const char* what;
    std::string journal;
    std::string words = "it is damaged: it does not hold what its mark says";
};
void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.what; }

class DamagedJournal : public JournalTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedJournal, IsLeftAlone) {
    writeBytes(path, "cb");
    writeBytes(journal, GetParam().journal);
    std::string words;
    EXPECT_EQ(open(words), JournalFound::LeftAlone);
    EXPECT_EQ(words, GetParam().words);
    EXPECT_EQ(bytesOf(path), "cb");
    EXPECT_EQ(bytesOf(journal), GetParam().journal);
}

const std::string kZero(8, '\0');
INSTANTIATE_TEST_SUITE_P(
    Journal, DamagedJournal,
    ::testing::Values(DamagedCase{"ASavedByteChanged", kMark + kTwo + kSumOfAb + kTwo + kSumOfCd + "axcd"},
                      DamagedCase{"ANewByteChanged", kMark + kTwo + kSumOfAb + kTwo + kSumOfCd + "abcx"},
                      DamagedCase{"SavedSumOfNothing", kMark + kTwo + kZero + kTwo + kSumOfCd + "abcd"},
                      DamagedCase{"NewSumOfNothing", kMark + kTwo + kSumOfAb + kTwo + kZero + "abcd"},
                      DamagedCase{"SumsSwapped", kMark + kTwo + kSumOfCd + kTwo + kSumOfAb + "abcd"},
                      DamagedCase{"CutShort", kJournal.substr(0, kJournal.size() - 1)},
                      DamagedCase{"AByteMore", kJournal + "e"},
                      DamagedCase{"HeaderCutShort", kJournal.substr(0, 40), "it bears no mark of the game's journals"},
                      DamagedCase{"MarkOfAnEarlierGame", "TUMBRIX JOURNAL1" + kJournal.substr(16),
                                  "it bears no mark of the game's journals"}),
    [](const ::testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.what); });

// The journal a save made is judged as the next open would judge it, once
// it has its name and before the file is touched; what stands under its
// name then, or after the write, is the save's own only where it is the
// very file the save made.
struct MadeCase {
    const char* what;
    WriteStep step;
    std::function<void(const fs::path& journal, const fs::path& file)> meanwhile;
    std::string error;  // empty: saved
    std::string journalAfter;  // what stands under the journal's name afterwards; empty: nothing
    std::string elsewhere;     // what stands at "elsewhere" afterwards; empty: nothing
};
void PrintTo(const MadeCase& c, std::ostream* os) { *os << c.what; }

class JournalMade : public JournalTest, public ::testing::WithParamInterface<MadeCase> {};

TEST_P(JournalMade, IsTheSavesOwnOnlyWhileItIsTheFileItMade) {
    const MadeCase& c = GetParam();
    const fs::path elsewhere = rt.workDir / "elsewhere";
    std::string error;
    const bool saved = saveInPlace(c.step, [&] { c.meanwhile(journal, path); }, error);
    EXPECT_EQ(saved, c.error.empty()) << error;
    EXPECT_EQ(error, c.error);
    if (c.error.empty()) {
        EXPECT_EQ(bytesOf(path), "cd");
    }
    EXPECT_EQ(fs::exists(journal) ? bytesOf(journal) : "", c.journalAfter);
    EXPECT_EQ(fs::exists(elsewhere) ? bytesOf(elsewhere) : "", c.elsewhere);
}

void moveAway(const fs::path& journal, const fs::path&) { fs::rename(journal, journal.parent_path() / "elsewhere"); }
void replace(const fs::path& journal, const fs::path&) {
    std::ofstream(journal.parent_path() / "another", std::ios::binary) << "another program's";
    fs::rename(journal.parent_path() / "another", journal);
}

INSTANTIATE_TEST_SUITE_P(
    Journal, JournalMade,
    ::testing::Values(
        MadeCase{"DamagedAsSoonAsItIsNamed", WriteStep::JournalNamed,
                 [](const fs::path& journal, const fs::path&) {
                     const int fd = ::open(journal.c_str(), O_WRONLY);
                     (void)::pwrite(fd, "x", 1, 48);
                     ::close(fd);
                 },
                 "records.journal could not be trusted if the save were cut short: it is damaged: it does not hold "
                 "what its mark says"},
        MadeCase{"FileChangedAsItIsNamed", WriteStep::JournalNamed,
                 [](const fs::path&, const fs::path& file) { std::ofstream(file, std::ios::binary) << "zz"; },
                 "records.journal could not be trusted if the save were cut short: it does not match what records "
                 "holds"},
        MadeCase{"MovedAwayAsSoonAsItIsNamed", WriteStep::JournalNamed, moveAway,
                 "records.journal was moved away by another program as soon as it was made", "", kJournal},
        MadeCase{"ReplacedAsSoonAsItIsNamed", WriteStep::JournalNamed, replace,
                 "records.journal was replaced by another program as soon as it was made", "another program's"},
        MadeCase{"MovedAwayOnceTheFileIsWritten", WriteStep::FileWritten, moveAway, "", "", kJournal},
        MadeCase{"ReplacedOnceTheFileIsWritten", WriteStep::FileWritten, replace, "", "another program's"}),
    [](const ::testing::TestParamInfo<MadeCase>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace tumbrix::platform
