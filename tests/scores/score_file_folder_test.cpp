// The score file among whatever else lies in its folder: the real set-up
// and the real store, run in a fresh folder, with what survives on disk
// byte for byte and what the player is told after each step.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "platform/file_lock.h"
#include "scores/score_file.h"
#include "support/as_player.h"
#include "support/fake_runtime.h"

namespace tumbrix::scores {
namespace {

namespace fs = std::filesystem;

std::string player(const std::string& name, int level, int time, int moves) {
    return groupReplacement(newPlayerRecord(paddedName(name)), level, time, moves);
}
const std::string kAnn = player("Ann", 1, 500, 500);
const std::string kBob = player("Bob", 1, 200, 300);
const std::string kDee = player("Dee", 2, 10, 20);
const std::string kEve = player("Eve", 3, 10, 10);

// A set-up file whose first records are `records`, the rest free.
std::string fileOf(const std::vector<std::string>& records) {
    std::string bytes;
    for (int n = 1; n <= kMarkerRecordNumber; ++n) {
        const std::size_t i = static_cast<std::size_t>(n - 1);
        bytes += std::string("\x9b\0", 2);
        bytes += n == kMarkerRecordNumber ? markerRecord() : i < records.size() ? records[i] : emptyRecord();
    }
    return bytes;
}
const std::string kSound = fileOf({kAnn, kBob});
const std::string kFresh = fileOf({});
const std::string kForeign = "not a score file\n";
// Bob's record, damaged three ways.
std::string damaged(std::size_t at, const std::string& with) { return std::string(kSound).replace(157 + at, with.size(), with); }
const std::string kBadLength = damaged(0, "\x9a");
const std::string kBadField = damaged(2 + 25, "xx  1");
const std::string kBadName = damaged(2, "\x01");

// One thing in a folder: a file and its bytes, a link and where it leads,
// or a folder.
struct Entry {
    char kind;  // 'f' file, 'l' link, 'd' folder
    std::string content;
    bool operator==(const Entry&) const = default;
};
void PrintTo(const Entry& e, std::ostream* os) {
    if (e.kind == 'd') *os << "folder";
    else if (e.kind == 'l') *os << "link to " << e.content;
    else *os << "file of " << e.content.size() << " bytes " << ::testing::PrintToString(e.content.substr(0, 30));
}
using Listing = std::map<std::string, Entry>;

Entry file(const std::string& bytes) { return {'f', bytes}; }
Entry link(const std::string& to) { return {'l', to}; }
const Entry kFolder{'d', ""};
const Entry kLockFile = file("");

Listing listing(const fs::path& dir) {
    Listing found;
    for (const fs::directory_entry& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (e.is_symlink()) found[name] = link(fs::read_symlink(e.path()).string());
        else if (e.is_directory()) found[name] = kFolder;
        else {
            std::ifstream in(e.path(), std::ios::binary);
            found[name] = file(std::string(std::istreambuf_iterator<char>(in), {}));
        }
    }
    return found;
}

// The score file's folder `work`, and `elsewhere` beside it for links to
// lead into.
struct Folders {
    Listing work;
    Listing elsewhere;
};

void lay(const fs::path& dir, const Listing& entries) {
    for (const auto& [name, e] : entries) {
        if (e.kind == 'd') fs::create_directory(dir / name);
        else if (e.kind == 'l') fs::create_symlink(e.content, dir / name);
        else {
            std::ofstream(dir / name, std::ios::binary) << e.content;
            fs::permissions(dir / name, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                            fs::perms::others_read);
        }
    }
}

enum class Act {
    StartUp,         // the title's first-run test
    Show,            // a screen reads the table; told: the stored names
    Store,           // the new-score dialog stores `record`
    StoreWhileHeld,  // the same, while another game holds the lock
    TwoSavers,       // two games store twenty players each, at once
};
struct Step {
    Act act;
    std::string told = "";  // the note, the error, or for Show the names
    bool ok = true;
    std::string record = "";
};

struct FolderCase {
    const char* name;
    Folders before;
    std::vector<Step> steps;
    // What the folders hold afterwards, from what they held before.
    std::function<void(Folders&)> after;
    // Laid out read-only; a read-only folder is used as a player (tests
    // may run as root, whom permission bits do not stop).
    enum { Writable, ReadOnlyFile, ReadOnlyFolder } rights = Writable;
};
void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }

const std::string kKeptWhole = "The score file was damaged. It was kept as bestscores.bak, and a fresh score table was made.";
const std::string kKeptRecords = "The score file had damaged records. They were kept as bestscores.bak.";
const std::string kNoRoom = "No file can be made beside bestscores: permission is denied.";

// A damaged record of a set-up file is shown free and kept aside once,
// before the first store writes over it.
FolderCase damagedRecord(const char* name, const std::string& bytes) {
    return {name,
            {{{"bestscores", file(bytes)}}},
            {{Act::StartUp}, {Act::Show, "Ann"}, {Act::Store, kKeptRecords, true, kDee}, {Act::Store, "", true, kEve}},
            [bytes](Folders& f) {
                f.work["bestscores"] = file(fileOf({kAnn, kDee, kEve}));
                f.work["bestscores.bak"] = file(bytes);
                f.work["bestscores.lock"] = kLockFile;
            }};
}

// A damaged file set aside at start-up, past whatever stands in the way.
FolderCase keptPast(const char* name, Listing inTheWay, const std::string& keptAs) {
    Listing work = std::move(inTheWay);
    work["bestscores"] = file(kForeign);
    return {name,
            {work, {{"target", file("the player's own file")}}},
            {{Act::StartUp, "The score file was damaged. It was kept as " + keptAs + ", and a fresh score table was made."}},
            [keptAs](Folders& f) {
                f.work["bestscores"] = file(kFresh);
                f.work[keptAs] = file(kForeign);
                f.work["bestscores.lock"] = kLockFile;
            }};
}

const std::vector<FolderCase>& cases() {
    static const std::vector<FolderCase> all = [] {
        std::vector<FolderCase> c;
        c.push_back({"FirstStart", {}, {{Act::StartUp}, {Act::Show, ""}}, [](Folders& f) {
                         f.work["bestscores"] = file(kFresh);
                         f.work["bestscores.lock"] = kLockFile;
                     }});
        // An `.old` of the player's is never copied to, through or over.
        c.push_back({"OldFileLeftAlone",
                     {{{"bestscores", file(kSound)}, {"bestscores.old", file("the player's own file")}}},
                     {{Act::StartUp}, {Act::Store, "", true, kDee}},
                     [](Folders& f) {
                         f.work["bestscores"] = file(fileOf({kAnn, kBob, kDee}));
                         f.work["bestscores.lock"] = kLockFile;
                     }});
        c.push_back(keptPast("OldLinkLeftAlone", {{"bestscores.old", link("../elsewhere/target")}}, "bestscores.bak"));
        c.push_back(keptPast("OldFolderLeftAlone", {{"bestscores.old", kFolder}}, "bestscores.bak"));
        // An earlier copy is never written over: the next name is taken.
        c.push_back(keptPast("BakFileKept", {{"bestscores.bak", file("an older copy")}}, "bestscores.bak.1"));
        c.push_back(keptPast("BakLinkKept", {{"bestscores.bak", link("../elsewhere/target")}}, "bestscores.bak.1"));
        c.push_back(keptPast("BakFolderKept", {{"bestscores.bak", kFolder}}, "bestscores.bak.1"));
        c.push_back(keptPast("BakAndBak1Kept",
                             {{"bestscores.bak", file("an older copy")}, {"bestscores.bak.1", link("nowhere")}},
                             "bestscores.bak.2"));
        // A `.new` is no name of ours: a store neither writes nor follows it.
        for (const auto& [name, entry] : {std::pair{"NewFileLeftAlone", file("the player's own file")},
                                          std::pair{"NewLinkNotFollowed", link("../elsewhere/target")}}) {
            c.push_back({name,
                         {{{"bestscores", file(kSound)}, {"bestscores.new", entry}}, {{"target", file("precious")}}},
                         {{Act::StartUp}, {Act::Store, "", true, kDee}},
                         [](Folders& f) {
                             f.work["bestscores"] = file(fileOf({kAnn, kBob, kDee}));
                             f.work["bestscores.lock"] = kLockFile;
                         }});
        }
        // Only our own leftover temp files go, and never a link.
        c.push_back({"LeftoverTempsRemoved",
                     {{{"bestscores", file(kSound)},
                       {"bestscores.tmp-Ab12Cd", file("left by a save cut short")},
                       {"bestscores.tmp-Zz99Zz", link("../elsewhere/target")},
                       {"bestscores.tmp-short", file("not ours")},
                       {"bestscores.tmp-AAAAAAA", file("not ours either")}},
                      {{"target", file("precious")}}},
                     {{Act::StartUp}},
                     [](Folders& f) {
                         f.work.erase("bestscores.tmp-Ab12Cd");
                         f.work["bestscores.lock"] = kLockFile;
                     }});
        c.push_back(damagedRecord("DamagedLengthThenStores", kBadLength));
        c.push_back(damagedRecord("DamagedScoreFieldThenStores", kBadField));
        c.push_back(damagedRecord("DamagedNameThenStores", kBadName));
        // A valid file with more behind its table starts without a copy; the
        // first store keeps all of it.
        c.push_back({"MoreBehindTheTable",
                     {{{"bestscores", file(kSound + std::string(1 << 20, 'x'))}}},
                     {{Act::StartUp},
                      {Act::Show, "Ann, Bob"},
                      {Act::Store,
                       "The score file was not as the game writes it. It was kept as bestscores.bak before it was "
                       "written over.",
                       true, kDee}},
                     [](Folders& f) {
                         f.work["bestscores.bak"] = f.work["bestscores"];
                         f.work["bestscores"] = file(fileOf({kAnn, kBob, kDee}));
                         f.work["bestscores.lock"] = kLockFile;
                     }});
        // Read-only: the scores show, only storing fails, and nothing changes.
        c.push_back({"ReadOnlyFile",
                     {{{"bestscores", file(kSound)}}},
                     {{Act::StartUp},
                      {Act::Show, "Ann, Bob"},
                      {Act::Store, "The scores could not be saved.\rbestscores is read-only.", false, kDee}},
                     [](Folders& f) { f.work["bestscores.lock"] = kLockFile; },
                     FolderCase::ReadOnlyFile});
        c.push_back({"ReadOnlyFolder",
                     {{{"bestscores", file(kSound)}}},
                     {{Act::StartUp},
                      {Act::Show, "Ann, Bob"},
                      {Act::Store, "The scores could not be saved.\r" + kNoRoom, false, kDee}},
                     [](Folders&) {},
                     FolderCase::ReadOnlyFolder});
        // No copy, no reset: the game reads what it can and stores nothing.
        c.push_back({"DamagedInReadOnlyFolder",
                     {{{"bestscores", file(kBadField.substr(0, 42 * 157))}}},
                     {{Act::StartUp, "The score file is damaged and was left as it is.\r" + kNoRoom, false},
                      {Act::Show, "Ann"},
                      {Act::Store, "The scores could not be saved.\r" + kNoRoom, false, kDee}},
                     [](Folders&) {},
                     FolderCase::ReadOnlyFolder});
        // A linked file is written where the link leads; the link stays.
        c.push_back({"LinkedFile",
                     {{{"bestscores", link("../elsewhere/scores")}}, {{"scores", file(kSound)}}},
                     {{Act::StartUp}, {Act::Show, "Ann, Bob"}, {Act::Store, "", true, kDee}},
                     [](Folders& f) {
                         f.elsewhere["scores"] = file(fileOf({kAnn, kBob, kDee}));
                         f.elsewhere["scores.lock"] = kLockFile;
                     }});
        c.push_back({"LinkedDamagedFile",
                     {{{"bestscores", link("../elsewhere/scores")}}, {{"scores", file(kForeign)}}},
                     {{Act::StartUp, "The score file was damaged. It was kept as {elsewhere}/scores.bak, and a fresh "
                                     "score table was made."}},
                     [](Folders& f) {
                         f.elsewhere["scores"] = file(kFresh);
                         f.elsewhere["scores.bak"] = file(kForeign);
                         f.elsewhere["scores.lock"] = kLockFile;
                     }});
        // Two games in one folder: neither loses the other's games.
        c.push_back({"TwoSaversAtOnce", {{{"bestscores", file(kSound)}}}, {{Act::TwoSavers}}, [](Folders& f) {
                         ScoreTable all;
                         for (const std::string& r : {kAnn, kBob}) all.insert(r);
                         for (int k = 1; k <= 20; ++k) {
                             all.insert(player("A" + std::to_string(k), 4, k, 0));
                             all.insert(player("B" + std::to_string(k), 4, 100 + k, 0));
                         }
                         std::vector<std::string> records;
                         for (int n = 1; n <= kTableRecords; ++n) records.push_back(all.record(n));
                         f.work["bestscores"] = file(fileOf(records));
                         f.work["bestscores.lock"] = kLockFile;
                     }});
        c.push_back({"LockHeldByAnotherGame",
                     {{{"bestscores", file(kSound)}}},
                     {{Act::StoreWhileHeld, "The scores could not be saved.\rAnother game is using bestscores just now.",
                       false, kDee}},
                     [](Folders& f) { f.work["bestscores.lock"] = kLockFile; }});
        c.push_back({"LockFileIsALink",
                     {{{"bestscores", file(kSound)}, {"bestscores.lock", link("../elsewhere/target")}},
                      {{"target", file("precious")}}},
                     {{Act::Store, "The scores could not be saved.\rbestscores.lock stands in the way: it is a link.",
                       false, kDee}},
                     [](Folders&) {}});
        return c;
    }();
    return all;
}

class ScoreFileFolderTest : public ::testing::TestWithParam<FolderCase> {
protected:
    testkit::FakeRuntime rt;
    fs::path work = rt.workDir / "work";
    fs::path elsewhere = rt.workDir / "elsewhere";

    // What the player is told after `step`, or for Show the stored names.
    std::string run(const Step& step, bool& ok) {
        ScoreFile scores(work);
        const auto store = [&](ScoreFile& file, const std::string& record) {
            return file.update([&](ScoreTable& table) {
                table.closeGaps();
                table.remove(nameField(record));
                return table.insert(record);
            });
        };
        switch (step.act) {
        case Act::StartUp: ok = scores.setUpIfNeeded(); break;
        case Act::Show: {
            ScoreTable table;
            ok = scores.load(table);
            std::string names;
            for (const std::string& n : table.storedNames()) names += (names.empty() ? "" : ", ") + trimmedName(n);
            return ok ? names : scores.error();
        }
        case Act::Store: ok = store(scores, step.record); break;
        case Act::StoreWhileHeld: {
            platform::FileLock other;
            EXPECT_TRUE(other.take(work / kScoreFileName, std::chrono::milliseconds(0))) << other.error();
            ScoreFile impatient(work, std::chrono::milliseconds(100));
            ok = store(impatient, step.record);
            return ok ? impatient.note() : impatient.error();
        }
        case Act::TwoSavers: {
            std::vector<std::string> failures;
            std::mutex failed;
            auto saver = [&](const std::string& prefix, int base) {
                ScoreFile own(work);
                for (int k = 1; k <= 20; ++k) {
                    if (store(own, player(prefix + std::to_string(k), 4, base + k, 0))) continue;
                    std::lock_guard<std::mutex> hold(failed);
                    failures.push_back(own.error());
                }
            };
            std::thread a(saver, "A", 0);
            std::thread b(saver, "B", 100);
            a.join();
            b.join();
            ok = failures.empty();
            return failures.empty() ? "" : failures.front();
        }
        }
        return ok ? scores.note() : scores.error();
    }
};

TEST_P(ScoreFileFolderTest, KeepsEveryByteAndTellsTheTruth) {
    const FolderCase& c = GetParam();
    fs::create_directory(work);
    fs::create_directory(elsewhere);
    lay(work, c.before.work);
    lay(elsewhere, c.before.elsewhere);
    const fs::perms readable = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(rt.workDir, readable);
    fs::permissions(elsewhere, readable);
    if (c.rights == FolderCase::ReadOnlyFile)
        fs::permissions(work / kScoreFileName, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(work, c.rights == FolderCase::ReadOnlyFolder ? readable & ~fs::perms::owner_write : readable);

    {
        // Root writes into a read-only folder; a player does not.
        std::optional<testkit::AsPlayer> asPlayer;
        if (c.rights == FolderCase::ReadOnlyFolder) asPlayer.emplace();
        if (asPlayer && !asPlayer->available()) GTEST_SKIP() << asPlayer->why();
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const Step& step = c.steps[i];
            std::string told = step.told;
            if (const std::size_t at = told.find("{elsewhere}"); at != std::string::npos)
                told.replace(at, 11, elsewhere.lexically_normal().string());
            bool ok = false;
            EXPECT_EQ(run(step, ok), told) << "step " << i + 1;
            EXPECT_EQ(ok, step.ok) << "step " << i + 1;
        }
    }
    fs::permissions(work, readable);

    Folders expected = c.before;
    c.after(expected);
    EXPECT_EQ(listing(work), expected.work);
    EXPECT_EQ(listing(elsewhere), expected.elsewhere);
}

INSTANTIATE_TEST_SUITE_P(Folders, ScoreFileFolderTest, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<FolderCase>& info) { return info.param.name; });

}  // namespace
}  // namespace tumbrix::scores
