// The title screen: the first-run test of the score file, the title
// animation on the virtual clock, and coming back to the title.
#include <map>

#include "front_end_fixture.h"
#include "support/as_player.h"
#include "support/journal_of.h"

namespace tumbrix::frontend {
namespace {

namespace fs = std::filesystem;

// A set-up file as the first run leaves it: 42 free records and the marker.
std::string freshFileBytes() {
    // The two-byte prefix is built with an explicit length so that its second byte, a NUL, stays
    // in the string instead of ending the literal.
    const std::string length("\x9b\0", 2);
    std::string bytes;
    // The expected first-run layout is 42 free records, each after the same prefix, then one more
    // prefix and the marker record.
    for (int n = 1; n <= 42; ++n) bytes += length + scores::emptyRecord();
    return bytes + length + scores::markerRecord();
}

// Each case starts from a cleared folder, builds its own Program and FrontEnd and starts them on
// the runtime. It then checks the title's note, the score file's bytes and any bestscores.bak, and
// that no .old copy or journal is left behind.
TEST_F(FrontEndTest, TheFirstRunSetsUpTheScoreFileAndKeepsAnyOldContentsAside) {
    // A stored file with one player gives the reference bytes. Cutting off its last 10 bytes gives
    // the truncated case.
    storeRecords({player("Ann", {{{2, 500, 800}}})});
    const std::string withScores = fileBytes(scoreFile());
    const std::string truncated = withScores.substr(0, withScores.size() - 10);
    // The reference file is removed at once. From here on, only each case's `before` decides what
    // lies in the folder.
    fs::remove(scoreFile());
    const std::string keptNote =
        "The score file was damaged. It was kept as bestscores.bak, and a fresh score table was made.";
    const std::string putBackNote = "The last save of the scores was cut short. The scores from before it are back.";

    // An absent `before` (no file) and an empty string (an empty file) are different cases. Both
    // must lead to a fresh file with no backup and no note.
    struct Case {
        const char* what;
        std::optional<std::string> before;  // none: no file
        std::string after;
        std::optional<std::string> backup;  // none: no bestscores.bak
        std::string told;                   // the title's note; empty: none
        // What a store killed while it wrote the file in place left beside it.
        std::optional<std::string> journal = std::nullopt;
    };
    // A valid file is left byte for byte, even with trailing bytes. A truncated or foreign file is
    // copied whole to bestscores.bak and replaced. A truncated file with a journal of the full
    // bytes is restored from the journal, with no backup.
    const Case cases[] = {
        {"empty folder", std::nullopt, freshFileBytes(), std::nullopt, ""},
        {"empty file", std::string(), freshFileBytes(), std::nullopt, ""},
        {"set-up file with scores", withScores, withScores, std::nullopt, ""},
        {"set-up file with more behind it", withScores + "more", withScores + "more", std::nullopt, ""},
        {"truncated file", truncated, freshFileBytes(), truncated, keptNote},
        {"foreign file", std::string("not a score file\n"), freshFileBytes(), std::string("not a score file\n"),
         keptNote},
        {"store cut short in place", truncated, withScores, std::nullopt, putBackNote, withScores},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both files are removed at the top of each case, because the previous case may have made
        // a fresh file or a backup.
        fs::remove(scoreFile());
        fs::remove(rt.workDir / "bestscores.bak");
        if (c.before) writeFile(scoreFile(), *c.before);
        if (c.journal) writeFile(rt.workDir / "bestscores.journal", testkit::journalOf(*c.journal, ""));

        // A new Program and FrontEnd per case make each start read the folder anew, not reuse
        // state from the last case.
        game::Program run{rt.runtime()};
        FrontEnd frontEnd{run};
        // start runs inside dispatch, so it executes on the runtime's own loop, as a real launch
        // would.
        rt.runtime().dispatch([&] { frontEnd.start(); });
        Welcm& w = *frontEnd.welcm.find();
        EXPECT_TRUE(w.screen().visible());
        // The note's visibility must follow `told` exactly: an empty `told` fails the case if any
        // note shows.
        EXPECT_EQ(w.scorenote->visible(), !c.told.empty());
        if (!c.told.empty()) {
            EXPECT_EQ(w.scorenote->caption(), c.told);
        }
        EXPECT_EQ(fileBytes(scoreFile()), c.after);
        // Existence is checked in every case, so an unexpected backup fails as surely as a missing
        // one.
        EXPECT_EQ(fs::exists(rt.workDir / "bestscores.bak"), c.backup.has_value());
        if (c.backup) {
            EXPECT_EQ(fileBytes(rt.workDir / "bestscores.bak"), *c.backup);
        }
        EXPECT_FALSE(fs::exists(rt.workDir / "bestscores.old")) << "no copy at every start";
        EXPECT_FALSE(fs::exists(rt.workDir / "bestscores.journal"));
    }
}

TEST_F(FrontEndTest, AFolderThatTakesNoNewFileIsToldAtStartUpAndNothingIsMade) {
    // A folder the player cannot write: no copy, no lock and no score file
    // can be made there.
    struct Case {
        const char* what;
        std::optional<std::string> file;
        std::string told;
    };
    const Case cases[] = {
        {"damaged file", std::string("not a score file\n"),
         "The score file is damaged and was left as it is.\rbestscores.lock cannot be made in this folder: "
         "permission is denied. You can play, but your scores cannot be saved this time."},
        {"no file", std::nullopt,
         "There is no score file.\rNo score file can be made in this folder: permission is denied. You can play, "
         "but your scores cannot be saved this time."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Write access is restored first, because the previous case left the folder read-only and
        // the remove below would otherwise fail.
        fs::permissions(rt.workDir, fs::perms::owner_all);
        fs::remove(scoreFile());
        if (c.file) {
            writeFile(scoreFile(), *c.file);
            fs::permissions(scoreFile(), fs::perms::owner_read | fs::perms::others_read);
        }
        // Read and execute without write: the folder can be listed and its files opened, but no
        // entry can be created in it.
        fs::permissions(rt.workDir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                        fs::perms::others_exec);
        {
            // The inner block bounds the AsPlayer object's lifetime, so the permission restore and
            // the checks below run after it is destroyed. If no player account can be had, the
            // test is skipped.
            testkit::AsPlayer player;
            if (!player.available()) GTEST_SKIP() << player.why();
            game::Program run{rt.runtime()};
            FrontEnd frontEnd{run};
            rt.runtime().dispatch([&] { frontEnd.start(); });
            const Welcm& w = *frontEnd.welcm.find();
            EXPECT_TRUE(w.scorenote->visible());
            EXPECT_EQ(w.scorenote->caption(), c.told);
        }
        // Write access comes back before the checks, so the fixture can clean the folder
        // afterwards.
        fs::permissions(rt.workDir, fs::perms::owner_all);
        if (c.file) {
            EXPECT_EQ(fileBytes(scoreFile()), *c.file);
        }
        // Exactly one entry when a file was placed, and none otherwise. So no lock, backup or
        // fresh file was created.
        EXPECT_EQ(std::distance(fs::directory_iterator(rt.workDir), {}), c.file ? 1 : 0) << "nothing made beside it";
    }
}

TEST_F(FrontEndTest, ASecondStartLeavesTheFileByteForByte) {
    start();
    // The first start's file size is asserted before the byte comparison, so a wrong fresh file is
    // reported as such.
    ASSERT_EQ(fileBytes(scoreFile()).size(), 6751u);
    const std::string first = fileBytes(scoreFile());
    // A second Program and FrontEnd on the same runtime start against the file the first start
    // left.
    game::Program second{rt.runtime()};
    FrontEnd again{second};
    rt.runtime().dispatch([&] { again.start(); });
    EXPECT_EQ(fileBytes(scoreFile()), first);
    EXPECT_FALSE(fs::exists(rt.workDir / "bestscores.bak"));
}

TEST_F(FrontEndTest, AScoreFileThatCannotBeUsedIsToldOnceAndTheGameStillPlays) {
    // A folder in the file's place: it can be neither read nor written.
    fs::create_directory(scoreFile());
    Welcm& w = start();
    EXPECT_TRUE(w.screen().visible());
    EXPECT_TRUE(w.scorenote->visible());
    EXPECT_NE(w.scorenote->caption().find("cannot be saved"), std::string::npos) << w.scorenote->caption();

    // 7000 ms lets the title animation finish, so the Play button is shown and clickable.
    rt.advance(7000);
    testkit::click(*w.play);
    EXPECT_FALSE(w.scorenote->visible()) << "told once, on the title";
    // With no readable scores, the level still opens. The checks below expect zero to beat and the
    // free name in the first record.
    testkit::click(w.imgl(2));
    ASSERT_NE(game(), nullptr);
    EXPECT_TRUE(game()->screen().visible());
    EXPECT_EQ(program.state.currentlevel, 2);
    EXPECT_EQ(program.state.scoretobeat, 0);
    EXPECT_EQ(program.state.firstrecordname, scores::kFreeName) << "the name dialog offers its text box";
    EXPECT_TRUE(fs::is_directory(scoreFile()));
}

// When each part of the title first shows, in ms after start.
std::map<std::string, platform::Millis> watchTheAnimation(Welcm& w, testkit::FakeRuntime& rt) {
    std::map<std::string, platform::Millis> shownAt;
    auto note = [&](const std::string& name, const platform::Control& c) {
        if (c.visible() && !shownAt.count(name)) shownAt[name] = rt.clock.now();
    };
    // The clock is stepped 1 ms at a time for 7001 samples, so each first appearance is known to
    // the millisecond.
    for (int ms = 0; ms <= 7000; ++ms) {
        for (int n = 1; n <= 7; ++n) note("letter " + std::to_string(n), w.titleletter(n));
        note("II", *w.ii);
        note("description", *w.intro);
        for (platform::Button* b : {w.play, w.aboute, w.instructo, w.quit, w.spacer1, w.spacer2, w.spacer3})
            note(b->name(), *b);
        // "stop" is the first sample at which show1 is disabled.
        if (!w.show1->enabled() && !shownAt.count("stop")) shownAt["stop"] = rt.clock.now();
        rt.advance(1);
    }
    return shownAt;
}

TEST_F(FrontEndTest, TheTitleIsTypedLetterByLetterThenTheSuffixTheDescriptionAndTheButtons) {
    Welcm& w = start();
    const platform::Millis t0 = rt.clock.now();
    std::map<std::string, platform::Millis> at = watchTheAnimation(w, rt);
    // All times are made relative to the moment start returned.
    for (auto& [name, t] : at) t -= t0;

    EXPECT_EQ(at["letter 1"], 1000);
    for (int n = 2; n <= 7; ++n) {
        const platform::Millis gap = at["letter " + std::to_string(n)] - at["letter " + std::to_string(n - 1)];
        EXPECT_GE(gap, 135) << "letter " << n;
        EXPECT_LE(gap, 420) << "letter " << n;
    }
    // The suffix follows the last letter by 800 ms. The description follows after 800 + 900 ms,
    // and the buttons 900 ms later. With every letter gap at 135 ms, that is: letter 7 at 1810, II
    // at 2610, description at 4310, buttons at 5210 and stop at 6110.
    EXPECT_EQ(at["II"] - at["letter 7"], 800);
    EXPECT_EQ(at["description"] - at["II"], 800 + 900);
    for (const char* button : {"play", "aboute", "instructo", "quit", "spacer1", "spacer2", "spacer3"})
        EXPECT_EQ(at[button] - at["description"], 900) << button;
    EXPECT_GE(at["play"], 5000);
    EXPECT_LE(at["play"], 6000);
    EXPECT_EQ(at["stop"] - at["play"], 900);
    EXPECT_EQ(w.titleticks, 12);

    // Ten typing sounds (seven letters, the suffix, the pause, the
    // description), then the entrance sound with the buttons.
    std::vector<platform::Millis> typing;
    std::vector<platform::Millis> entrance;
    // Every recorded sound must be a typing or an entrance sound; anything else fails the test.
    for (const auto& p : rt.sound.played) {
        if (p.holder == "welcm.typ" && p.clip == "TYPEshort2.wav") typing.push_back(p.at - t0);
        else if (p.holder == "welcm.bigdkhool" && p.clip == "Dhkool2.wav") entrance.push_back(p.at - t0);
        else ADD_FAILURE() << "unexpected sound " << p.holder << " " << p.clip;
    }
    ASSERT_EQ(typing.size(), 10u);
    EXPECT_EQ(typing[0], at["letter 1"]);
    EXPECT_EQ(typing[7], at["II"]);
    // The eighth typing sound is the suffix. The ninth comes 800 ms later, on a tick that shows
    // nothing new.
    EXPECT_EQ(typing[8], at["II"] + 800) << "the pause tick types too";
    EXPECT_EQ(typing[9], at["description"]);
    EXPECT_EQ(entrance, std::vector<platform::Millis>{at["play"]});
}

TEST_F(FrontEndTest, TheTitleSoundsPlayWithTheSoundSwitchedOffAndTheSpacersIgnoreTheMouse) {
    // Sound is off, yet the count stays at the 10 typing sounds plus 1 entrance sound.
    program.state.soundoff = 1;
    Welcm& w = startAndWait();
    EXPECT_EQ(rt.sound.played.size(), 11u);
    EXPECT_FALSE(w.spacer2->enabled());
    // Hit-testing 300 twips inside spacer2 finds spacer2 itself, so the click lands on it. Being
    // disabled, it must add no sound.
    EXPECT_EQ(w.screen().controlAt(w.spacer2->left() + 300, w.spacer2->top() + 300), w.spacer2);
    testkit::click(*w.spacer2);
    EXPECT_EQ(rt.sound.played.size(), 11u);
}

TEST_F(FrontEndTest, TheGreenArrowStaysOverTheTitlesWordsAndTheHandMarksItsButtons) {
    Welcm& w = startAndWait();
    EXPECT_EQ(w.screen().cursor(), "arrow/green");
    std::vector<const platform::Control*> words{w.ii, w.intro, w.scorenote};
    for (int n = 1; n <= 7; ++n) words.push_back(&w.titleletter(n));
    // Every word of the title carries the screen's own cursor, not a cursor of its own.
    for (const platform::Control* c : words) EXPECT_EQ(c->cursor(), w.screen().cursor()) << c->name();
    for (const platform::Control* c : std::initializer_list<const platform::Control*>{
             w.play, w.aboute, w.instructo, w.quit, &w.yesquit(), &w.noquit()})
        EXPECT_EQ(c->cursor(), "hand") << c->name();
}

TEST_F(FrontEndTest, HidingTheTitleDoesNotStopTheAnimationsLastTickAndNothingTypesTwice) {
    Welcm& w = start();
    // At 5700 ms the buttons are up, but show1 is still enabled: its stop comes 900 ms after the
    // buttons.
    rt.advance(5700);  // the buttons are just shown
    ASSERT_TRUE(w.aboute->visible());
    ASSERT_TRUE(w.show1->enabled());
    testkit::click(*w.aboute);
    EXPECT_FALSE(w.screen().visible());
    // Hidden behind About, the timer still runs to its end and reaches 12 ticks.
    rt.advance(1000);
    EXPECT_FALSE(w.show1->enabled());
    EXPECT_EQ(w.titleticks, 12);

    testkit::click(*front.abwt.find()->closeabout);
    EXPECT_TRUE(w.screen().visible());
    // After the return, ten seconds without a sound show the animation did not restart. The parts
    // stay in their final state.
    rt.sound.played.clear();
    rt.advance(10000);
    EXPECT_TRUE(rt.sound.played.empty());
    for (int n = 1; n <= 7; ++n) EXPECT_TRUE(w.titleletter(n).visible());
    for (const platform::Control* c : std::initializer_list<const platform::Control*>{w.ii, w.intro, w.play, w.quit})
        EXPECT_TRUE(c->visible()) << c->name();
}

}  // namespace
}  // namespace tumbrix::frontend
