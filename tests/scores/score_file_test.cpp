/*
 * Tests the on-disk score file and the in-memory score table. The fixture reads and writes the
 * file's raw bytes, and store() mimics the new-score dialog: it loads the table, optionally takes
 * out the player's old record as a base, inserts the updated record and saves once. The tests
 * check that the file is always 43 stored records of 157 bytes each, with record 43 as the marker.
 * They also cover rebuilding a file that lacks the marker, ordering and the full-table threshold,
 * damaged records, missing files, waiting on another game's lock, and reported failures. The
 * ScoreTable tests at the end check topThree and scoreToBeat without touching the file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/files/lock.h"
#include "scores/score_file.h"
#include "support/by_path.h"
#include "support/fake_runtime.h"

namespace tumbrix::scores {
namespace {

// A player's record with one level played.
std::string player(const std::string& name, int level, int time, int moves) {
    return groupReplacement(newPlayerRecord(paddedName(name)), level, time, moves);
}

class ScoreFileTest : public ::testing::Test {
protected:
    testkit::FakeRuntime rt;
    ScoreFile file{rt.workDir};

    std::string bytes() {
        // If the file cannot be opened the stream yields no characters, so this returns an empty
        // string.
        std::ifstream in(file.path(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void writeBytes(const std::string& b) {
        std::ofstream out(file.path(), std::ios::binary | std::ios::trunc);
        out << b;
    }
    // Record n of the file as stored: length prefix and text.
    std::string recordBytes(int n) { return bytes().substr(static_cast<std::size_t>(n - 1) * 157, 157); }
    // The explicit length of 2 keeps the NUL; the plain char-pointer constructor would stop at it
    // and drop the second prefix byte.
    static std::string stored(const std::string& text) { return std::string("\x9b\0", 2) + text; }

    ScoreTable load() {
        ScoreTable table;
        EXPECT_TRUE(file.load(table)) << file.error();
        return table;
    }
    // Stores a won game as the new-score dialog does: the player's old
    // record (when asked) is the base, and the table is written once.
    bool store(const std::string& name, int level, int time, int moves, bool replaceOld) {
        // The table is loaded fresh each time, so each store sees what earlier stores saved.
        ScoreTable table = load();
        const std::string padded = paddedName(name);
        // Taking the old record out first both keeps the player from appearing twice and carries
        // their other levels over into the new record.
        std::optional<std::string> base = replaceOld ? table.remove(padded) : std::nullopt;
        const std::string record = groupReplacement(base ? *base : newPlayerRecord(padded), level, time, moves);
        // When insert refuses the record, nothing is saved and the file keeps its bytes.
        if (!table.insert(record)) return false;
        EXPECT_TRUE(file.save(table)) << file.error();
        return true;
    }
    // A full table: player k has 1000 - 10k on level 1.
    ScoreTable fullTable() {
        // Totals run from 990 for P1 down to 580 for P42 and are all different, so record k holds
        // player k.
        ScoreTable table;
        for (int k = 1; k <= 42; ++k)
            EXPECT_TRUE(table.insert(player("P" + std::to_string(k), 1, 0, 1000 - 10 * k)));
        return table;
    }
};

TEST_F(ScoreFileTest, TheFirstStartWritesTheEmptyTableAndTheMarker) {
    bool wasReset = false;
    ASSERT_TRUE(file.setUpIfNeeded(&wasReset)) << file.error();
    EXPECT_TRUE(wasReset);
    const std::string b = bytes();
    // 43 records of 157 bytes make 6751.
    ASSERT_EQ(b.size(), 6751u);
    // A free record's text is 25 underscores for the name followed by 26 fields of " 0000", 155
    // characters in all.
    const std::string empty = std::string(25, '_') + [] {
        std::string f;
        for (int i = 0; i < 26; ++i) f += " 0000";
        return f;
    }();
    for (int n = 1; n <= 42; ++n) ASSERT_EQ(recordBytes(n), stored(empty)) << "record " << n;
    EXPECT_EQ(recordBytes(43), stored(markerRecord()));

    // A set-up file is not touched again.
    ASSERT_TRUE(file.save(fullTable()));
    const std::string full = bytes();
    ASSERT_TRUE(file.setUpIfNeeded(&wasReset));
    EXPECT_FALSE(wasReset);
    EXPECT_EQ(bytes(), full);
}

TEST_F(ScoreFileTest, AFileWithoutTheMarkerIsRebuiltAtStart) {
    ASSERT_TRUE(file.save(fullTable()));
    const std::string full = bytes();
    // None of these has a valid marker at record 43. The free record in slot 43 shows that the
    // marker is recognised by its content, not by the mere presence of a 43rd record.
    const std::string cases[] = {
        full.substr(0, 42 * 157),                                          // short of the marker
        full.substr(0, 43 * 157 - 1),                                      // marker cut short
        full.substr(0, 42 * 157) + std::string("\xff\xff", 2) + std::string(155, '='),  // damaged marker
        full.substr(0, 42 * 157) + stored(emptyRecord()),                  // foreign record 43
        "",
    };
    for (const std::string& content : cases) {
        writeBytes(content);
        bool wasReset = false;
        ASSERT_TRUE(file.setUpIfNeeded(&wasReset)) << file.error();
        EXPECT_TRUE(wasReset);
        EXPECT_EQ(bytes().size(), 6751u);
        EXPECT_EQ(load().storedNames().size(), 0u);
    }
}

TEST_F(ScoreFileTest, TheFirstStoredGameGoesToRecordOne) {
    ASSERT_TRUE(file.reset());
    ASSERT_TRUE(store("Ann", 1, 350, 1500, false));
    // The name is padded to 25 characters and the level 1 fields are right-aligned to width 5 with
    // spaces, while unplayed fields keep their zeros.
    std::string expected = "Ann" + std::string(22, ' ') + "  350 1500";
    for (int i = 0; i < 24; ++i) expected += " 0000";
    EXPECT_EQ(recordBytes(1), stored(expected));
    for (int n = 2; n <= 42; ++n) ASSERT_EQ(recordBytes(n), stored(emptyRecord())) << n;
    EXPECT_EQ(recordBytes(43), stored(markerRecord()));
    EXPECT_EQ(bytes().size(), 6751u);
}

TEST_F(ScoreFileTest, EqualTotalsKeepTheOlderRecordHigher) {
    ASSERT_TRUE(file.reset());
    // The totals are Ann 500, Bob 500, Cy 600 and Di 500: Cy leads, and the three ties stay in the
    // order they were stored.
    ASSERT_TRUE(store("Ann", 1, 100, 400, false));
    ASSERT_TRUE(store("Bob", 2, 250, 250, false));
    ASSERT_TRUE(store("Cy", 3, 0, 600, false));
    ASSERT_TRUE(store("Di", 4, 500, 0, false));
    const ScoreTable t = load();
    EXPECT_EQ(t.storedNames(), (std::vector<std::string>{paddedName("Cy"), paddedName("Ann"), paddedName("Bob"),
                                                         paddedName("Di")}));
}

TEST_F(ScoreFileTest, AFullTableTakesOnlyATotalAboveRecord42) {
    ASSERT_TRUE(file.save(fullTable()));
    const std::string before = bytes();
    // Record 42 (P42) totals 1000 - 420 = 580, so an equal total is refused and the file is not
    // rewritten.
    EXPECT_FALSE(store("New", 1, 0, 1000 - 420, false)) << "equal to record 42";
    EXPECT_EQ(bytes(), before);

    // A total of 581 takes record 42 in place of P42, and records 1 to 41 keep their bytes.
    ASSERT_TRUE(store("New", 1, 0, 1000 - 420 + 1, false));
    EXPECT_EQ(recordBytes(42), stored(player("New", 1, 0, 581)));
    EXPECT_EQ(bytes().substr(0, 41 * 157), before.substr(0, 41 * 157));
}

TEST_F(ScoreFileTest, RemovalLeavesRecords41And42EqualUntilTheInsertionDropsTheCopy) {
    ScoreTable table = fullTable();
    const std::string last = table.record(42);
    // Removing P1 returns its record and moves records 2 to 42 up by one, leaving the old record
    // 42 at both 41 and 42.
    const std::optional<std::string> base = table.remove(paddedName("P1"));
    ASSERT_TRUE(base);
    EXPECT_EQ(*base, player("P1", 1, 0, 990));
    EXPECT_EQ(table.record(1), player("P2", 1, 0, 980));
    EXPECT_EQ(table.record(41), last);
    EXPECT_EQ(table.record(42), last);
    EXPECT_FALSE(table.find(paddedName("P1")));
}

TEST_F(ScoreFileTest, APlayerImprovingFromRecordOneStaysAtRecordOneWithoutADoubledRecord) {
    ASSERT_TRUE(file.save(fullTable()));
    const std::string before = bytes();
    // P1 totals 990 + 300 = 1290 and goes back to record 1. Putting it back at the top moves
    // records down again and drops the copy at 42, so the rest of the file is unchanged.
    ASSERT_TRUE(store("P1", 2, 100, 200, true));
    std::string expected = player("P1", 1, 0, 990);
    expected = groupReplacement(expected, 2, 100, 200);
    EXPECT_EQ(recordBytes(1), stored(expected));
    EXPECT_EQ(bytes().substr(157), before.substr(157)) << "records 2 to 43 as they were";
}

TEST_F(ScoreFileTest, APlayerImprovingFromRecord42) {
    ASSERT_TRUE(file.save(fullTable()));
    const std::string before = bytes();
    // A little better: the new record is written over the old one.
    ASSERT_TRUE(store("P42", 1, 1, 580, true));
    EXPECT_EQ(recordBytes(42), stored(player("P42", 1, 1, 580)));
    EXPECT_EQ(bytes().substr(0, 41 * 157), before.substr(0, 41 * 157));

    // Much better: it goes higher and its old place drops out.
    ASSERT_TRUE(store("P42", 1, 0, 995, true));
    const ScoreTable t = load();
    EXPECT_EQ(t.record(1), player("P42", 1, 0, 995));
    EXPECT_EQ(t.record(42), player("P41", 1, 0, 590));
    EXPECT_EQ(t.storedNames().size(), 42u);
}

TEST_F(ScoreFileTest, DamagedRecordsReadAsFreeRecordsAndTheRestAsStored) {
    ASSERT_TRUE(file.save(fullTable()));
    std::string b = bytes();
    // Every offset is 157 * (n - 1) for record n. The + 2 skips the length prefix, + 25 skips the
    // name to the first level 1 field, and + 30 reaches the second.
    b[157 * 1] = '\x9a';                                    // record 2: wrong length
    b.replace(157 * 2 + 2 + 25, 5, "  x12");                // record 3: letters in a field
    b.replace(157 * 3 + 2 + 30, 5, "12345");                // record 4: above 9999
    b[157 * 4] = '\xff';                                    // record 5: length beyond the record
    b[157 * 4 + 1] = '\xff';
    b.resize(157 * 41 + 100);                               // record 42 cut short
    writeBytes(b);
    ScoreTable t;
    int damaged = 0;
    ASSERT_TRUE(file.load(t, &damaged)) << file.error();
    // The four rewritten records and the partial record 42 make five damaged records.
    EXPECT_EQ(damaged, 5);
    for (int n : {2, 3, 4, 5, 42}) EXPECT_EQ(t.record(n), emptyRecord()) << n;
    EXPECT_EQ(t.record(1), player("P1", 1, 0, 990));
    EXPECT_EQ(t.record(41), player("P41", 1, 0, 590));

    // A short file is free beyond its end, without damage.
    writeBytes(b.substr(0, 157));
    ASSERT_TRUE(file.load(t, &damaged));
    EXPECT_EQ(damaged, 0);
    EXPECT_EQ(t.storedNames(), std::vector<std::string>{paddedName("P1")});
}

TEST_F(ScoreFileTest, AMissingFileReadsAsAnEmptyTableWithoutBeingMade) {
    // The table starts full so that the test shows load clears it.
    ScoreTable t = fullTable();
    ASSERT_TRUE(file.load(t));
    EXPECT_TRUE(t.storedNames().empty());
    EXPECT_FALSE(std::filesystem::exists(file.path()));
}

TEST_F(ScoreFileTest, AReaderWaitsWhileAnotherGameWritesTheFileInPlace) {
    ASSERT_TRUE(file.save(fullTable()));
    const std::string whole = bytes();
    // Another game writes it in place: the file is cut and half-written
    // while that game holds the lock.
    platform::FileLock writer;
    // A zero wait takes the lock at once, as the other game would while it writes.
    ASSERT_TRUE(testkit::takeLock(writer, file.path(), std::chrono::milliseconds(0))) << writer.error();
    writeBytes(whole.substr(0, 21 * 157));

    // A reader that cannot wait that long says so, and shows no table.
    ScoreFile impatient(rt.workDir, std::chrono::milliseconds(40));
    ScoreTable t = fullTable();
    EXPECT_FALSE(impatient.load(t));
    EXPECT_EQ(impatient.error(), "The scores could not be read.\rAnother game is using bestscores just now.");
    EXPECT_TRUE(t.storedNames().empty());

    // After 200 ms the other game finishes the write and releases the lock. The default load below
    // has to outlast that pause for the test to pass.
    std::thread finish([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        writeBytes(whole);
        writer.release();
    });
    t = load();
    finish.join();
    EXPECT_EQ(t.storedNames().size(), 42u) << "the whole table, once the write is done";
}

TEST_F(ScoreFileTest, FailuresAreReportedAndTouchNothing) {
    // A directory at the file's path makes opening the file as a file fail for every operation.
    std::filesystem::create_directory(file.path());
    ScoreTable t = fullTable();
    EXPECT_FALSE(file.load(t));
    EXPECT_NE(file.error().find("could not be read"), std::string::npos) << file.error();
    // A failed load still leaves the table empty rather than holding its old records.
    EXPECT_TRUE(t.storedNames().empty());
    EXPECT_FALSE(file.save(t));
    EXPECT_NE(file.error().find("could not be saved"), std::string::npos) << file.error();
    EXPECT_FALSE(file.setUpIfNeeded());
    EXPECT_FALSE(file.reset());
    EXPECT_TRUE(std::filesystem::is_directory(file.path()));
}

TEST(ScoreTableTest, TopThreeRanksByLevelScoreWithTiesInRecordOrder) {
    ScoreTable t;
    // Totals are A 1820, B 1660, C 1400, D 150, E 80 and F 60, so the records are in the order A
    // to F.
    ASSERT_TRUE(t.insert(groupReplacement(player("A", 1, 900, 900), 7, 10, 10)));
    ASSERT_TRUE(t.insert(groupReplacement(player("B", 2, 800, 800), 7, 30, 30)));
    ASSERT_TRUE(t.insert(player("C", 3, 700, 700)));
    ASSERT_TRUE(t.insert(player("D", 5, 100, 50)));
    ASSERT_TRUE(t.insert(groupReplacement(player("E", 4, 20, 20), 7, 20, 20)));
    ASSERT_TRUE(t.insert(player("F", 7, 30, 30)));
    // By total: A B C D E F.
    ASSERT_EQ(nameField(t.record(4)), paddedName("D"));
    // On level 5 only D has a score; the zeros of A and B fill the rest.
    EXPECT_EQ(t.topThree(5), (std::array<int, 3>{4, 1, 2})) << "then the zeros in record order";
    // On level 7, B and F both have 60 and E has 40.
    EXPECT_EQ(t.topThree(7), (std::array<int, 3>{2, 6, 5})) << "B and F tie: the lower record first";
    EXPECT_EQ(t.topThree(13), (std::array<int, 3>{1, 2, 3}));
    // With no scores at all, an empty table ranks records 1, 2 and 3.
    EXPECT_EQ(ScoreTable().topThree(1), (std::array<int, 3>{1, 2, 3}));
}

TEST(ScoreTableTest, ScoreToBeatIsTheLowestOfRecordOneAndTheStoredPlayers) {
    ScoreTable t;
    // With no stored players, free record 1 has 0 on every level.
    EXPECT_EQ(t.scoreToBeat(1, 1800), 0) << "record 1 always counts";
    ASSERT_TRUE(t.insert(player("A", 1, 600, 900)));
    ASSERT_TRUE(t.insert(player("B", 2, 600, 900)));
    // A and B both total 1500; A stays record 1 as the older record, and B's 0 on level 1 is the
    // lowest.
    EXPECT_EQ(t.scoreToBeat(1, 1800), 0) << "B has 0 on level 1";
    EXPECT_EQ(t.scoreToBeat(3, 2200), 0);
    ASSERT_TRUE(t.insert(player("C", 1, 100, 200)));
    ScoreTable onlyA;
    ASSERT_TRUE(onlyA.insert(player("A", 1, 600, 900)));
    // Only A counts here, with 600 + 900 = 1500 on level 1.
    EXPECT_EQ(onlyA.scoreToBeat(1, 1800), 1500) << "free records do not count";
    // The lowest score is capped at the level maximum passed in, here 1000.
    EXPECT_EQ(onlyA.scoreToBeat(1, 1000), 1000) << "never above the level's maximum";
}

}  // namespace
}  // namespace tumbrix::scores
