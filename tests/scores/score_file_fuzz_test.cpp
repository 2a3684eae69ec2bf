// Random damage to the score file: every record reads as a stored record or
// a free one, and nothing crashes or overflows.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>

#include "scores/score_file.h"
#include "support/fake_runtime.h"

namespace tumbrix::scores {
namespace {

// Bytes that make near-miss records more likely than uniform noise does.
char noisyByte(std::mt19937& rng) {
    // The 16-character literal is built with an explicit length and the NUL is appended
    // separately, so every listed byte, including the NUL, ends up in the table.
    static const std::string likely = std::string(" 0123456789_Ax\xff\x9b", 16) + std::string(1, '\0');
    std::uniform_int_distribution<int> pick(0, 3);
    // One draw in four is any byte from 0 to 255; the other three come from the likely table.
    if (pick(rng) == 0) return static_cast<char>(std::uniform_int_distribution<int>(0, 255)(rng));
    return likely[std::uniform_int_distribution<std::size_t>(0, likely.size() - 1)(rng)];
}

TEST(ScoreFileFuzzTest, DamagedFilesReadSafely) {
    testkit::FakeRuntime rt;
    ScoreFile file(rt.workDir);

    // A full, valid file to damage.
    ScoreTable full;
    // Players P1 to P42 each play level k % 13 + 1 with time 9999 and moves 5000 - k, so totals
    // strictly fall with k and all 42 records are in use.
    for (int k = 1; k <= 42; ++k)
        ASSERT_TRUE(full.insert(groupReplacement(newPlayerRecord(paddedName("P" + std::to_string(k))), k % 13 + 1,
                                                 9999, 5000 - k)));
    ASSERT_TRUE(file.save(full));
    std::string valid;
    {
        std::ifstream in(file.path(), std::ios::binary);
        // These bytes are the untouched baseline that every round copies and damages.
        valid.assign(std::istreambuf_iterator<char>(in), {});
    }

    // A fixed seed makes any failing round reproducible by its number.
    std::mt19937 rng(20240611);
    for (int round = 0; round < 300; ++round) {
        std::string bytes = valid;
        // Entry n - 1 marks record n as possibly damaged; entry 42 stands for the marker record
        // and is never checked by the loop below.
        std::vector<bool> touched(43, false);
        switch (round % 3) {
            case 0: {  // a few bytes changed
                const int changes = std::uniform_int_distribution<int>(1, 8)(rng);
                for (int c = 0; c < changes; ++c) {
                    const std::size_t at = std::uniform_int_distribution<std::size_t>(0, bytes.size() - 1)(rng);
                    bytes[at] = noisyByte(rng);
                    // Each stored record is 157 bytes, so at / 157 is the 0-based record holding
                    // the changed byte; for example, byte 500 falls in entry 3, that is record 4.
                    touched[at / 157] = true;
                }
                break;
            }
            case 1: {  // cut short
                const std::size_t size = std::uniform_int_distribution<std::size_t>(0, bytes.size())(rng);
                bytes.resize(size);
                // The record the cut falls in and every record after it may be partial or absent.
                // For example, a size of 400 marks entries 2 to 42.
                for (std::size_t r = size / 157; r < 43; ++r) touched[r] = true;
                break;
            }
            default: {  // noise
                // The length can exceed the 6751 bytes of a real file, which tests that extra
                // bytes are tolerated.
                bytes.resize(std::uniform_int_distribution<std::size_t>(0, 7000)(rng));
                for (char& b : bytes) b = noisyByte(rng);
                touched.assign(43, true);
            }
        }
        {
            std::ofstream out(file.path(), std::ios::binary | std::ios::trunc);
            out << bytes;
        }

        ScoreTable table;
        // Damage is absorbed record by record, so load must succeed whatever the bytes are.
        ASSERT_TRUE(file.load(table)) << "round " << round << ": " << file.error();
        for (int n = 1; n <= 42; ++n) {
            const std::string& r = table.record(n);
            ASSERT_TRUE(wellFormed(r)) << "round " << round << " record " << n;
            // Records whose bytes were not touched must come back exactly as saved.
            if (!touched[static_cast<std::size_t>(n - 1)]) {
                ASSERT_EQ(r, full.record(n)) << "round " << round;
            }
            // Each level score is at most two 9999 fields, and a total is at most the 26 fields of
            // a record at 9999 each.
            for (int level = 1; level <= game::kLevelCount; ++level) ASSERT_LE(recordLevelScore(r, level), 2 * 9999);
            ASSERT_LE(recordTotal(r), 26 * 9999);
        }
        for (int level = 1; level <= game::kLevelCount; ++level) {
            // Whatever was read, the score to beat never exceeds the cap passed in, and every
            // ranked record number lies in 1 to 42.
            ASSERT_LE(table.scoreToBeat(level, 4200), 4200);
            for (int n : table.topThree(level)) ASSERT_TRUE(n >= 1 && n <= 42);
        }
        // Storing a game into whatever was read keeps the table well-formed.
        table.remove(paddedName("P7"));
        // The results of remove and insert are ignored here: the steps only must not crash on any
        // table read from damage.
        table.insert(groupReplacement(newPlayerRecord(paddedName("P7")), 1, 4200, 4200));
        // On every tenth round the file is usually without a valid marker, so setUpIfNeeded must
        // be able to rebuild it.
        if (round % 10 == 0) {
            ASSERT_TRUE(file.setUpIfNeeded()) << file.error();
        }
    }
}

TEST(ScoreFileFuzzTest, RandomRecordTextsAreEitherWellFormedOrFree) {
    std::mt19937 rng(7);
    ScoreTable table;
    int kept = 0;
    for (int round = 0; round < 5000; ++round) {
        // Odd rounds start from a free record, even rounds from one with level 1 filled in.
        std::string text = round % 2 ? emptyRecord() : groupReplacement(emptyRecord(), 1, 123, 4567);
        const int changes = std::uniform_int_distribution<int>(0, 3)(rng);
        for (int c = 0; c < changes; ++c)
            text[std::uniform_int_distribution<std::size_t>(0, text.size() - 1)(rng)] = noisyByte(rng);
        // Every 50th round the length itself is changed, padding with '0' when it grows, so both
        // short and overlong texts reach setRecord.
        if (round % 50 == 0) text.resize(std::uniform_int_distribution<std::size_t>(0, 160)(rng), '0');
        const bool ok = table.setRecord(1, text);
        kept += ok;
        ASSERT_TRUE(wellFormed(table.record(1)));
        // setRecord either stores the text as given or leaves a free record, never a partly
        // applied one.
        ASSERT_EQ(table.record(1), ok ? text : emptyRecord());
        for (int level = 1; level <= game::kLevelCount; ++level) {
            ASSERT_GE(timeScore(table.record(1), level), 0);
            ASSERT_LE(timeScore(table.record(1), level), 9999);
        }
    }
    // These bounds check that the damage is neither too weak nor too strong for the test to mean
    // anything.
    EXPECT_GT(kept, 100) << "the damage leaves many records valid";
    EXPECT_LT(kept, 4900) << "and damages many";
}

}  // namespace
}  // namespace tumbrix::scores
