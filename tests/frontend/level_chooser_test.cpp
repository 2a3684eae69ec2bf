// The level chooser: Play, the thirteen level buttons, the score scan, and
// the title screen's quit box.
#include "front_end_fixture.h"

namespace tumbrix::frontend {
namespace {

using platform::Place;

TEST_F(FrontEndTest, PlayTurnsTheTitleIntoThirteenLevelButtonsBesideInstructionsAndQuit) {
    // Sound is off, yet the Play sound below still plays, so that sound does not look at the
    // setting.
    program.state.soundoff = 1;
    Welcm& w = startAndWait();
    // The quit frame is opened first to check that Play leaves it open.
    testkit::click(*w.quit);  // the quit box stays open through Play
    rt.sound.played.clear();
    testkit::click(*w.play);
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"welcm.bigdkhool Dhkool2.wav"});

    // Places in twips, as left, top, width, height. Rows one and two hold five buttons each; row
    // three holds levels 11 to 13 under the second to fourth columns.
    const Place places[game::kLevelCount] = {
        {615, 915, 2010, 1890},   {2805, 915, 2010, 1890},  {5040, 915, 2010, 1890},  {7185, 915, 2010, 1890},
        {9375, 915, 2010, 1890},  {615, 3405, 2010, 1890},  {2805, 3405, 2010, 1890}, {5040, 3405, 2010, 1890},
        {7185, 3405, 2010, 1890}, {9375, 3405, 2010, 1890}, {2805, 5895, 2010, 1890}, {5040, 5895, 2010, 1890},
        {7200, 5895, 2010, 1890}};
    for (int level = 1; level <= game::kLevelCount; ++level) {
        EXPECT_TRUE(w.imgl(level).visible()) << level;
        EXPECT_EQ(w.imgl(level).place(), places[level - 1]) << level;
        EXPECT_EQ(w.imgl(level).cursor(), "hand");
    }
    EXPECT_EQ(w.instructo->place(), (Place{9510, 7875, 2190, 750}));
    // The point (10000, 8200) lies inside Instructions' rectangle (9510–11700 across, 7875–8625
    // down), so Instructions is what lies in front there.
    EXPECT_EQ(w.screen().controlAt(10000, 8200), w.instructo);
    EXPECT_TRUE(w.quit->visible());
    EXPECT_TRUE(w.quitframe().visible());
    for (const platform::Control* c : std::initializer_list<const platform::Control*>{
             w.play, w.aboute, w.spacer1, w.spacer2, w.spacer3, w.intro, w.ii})
        EXPECT_FALSE(c->visible()) << c->name();
    for (int n = 1; n <= 7; ++n) EXPECT_FALSE(w.titleletter(n).visible());
}

// The expected score to beat is the lowest time + moves stored for the chosen level, or 0 when no
// player has one. For example, Ann 300 + 100 = 400 beats Bob 250 + 200 = 450, the free record's 10
// + 10 is ignored, and blanks' 50 + 50 = 100 counts as a player.
TEST_F(FrontEndTest, TheScoreScanTakesTheLowestLevelScoreOfRecordOneAndOfEveryStoredPlayer) {
    const std::string underscores = scores::kFreeName;
    auto padded = [](const char* name) { return scores::paddedName(name); };
    // A free record whose level fields are not zero.
    const std::string freeWithNumbers = scores::groupReplacement(scores::emptyRecord(), 1, 10, 10);
    std::vector<std::string> full;
    // Player k gets 1500 − 10k moves at level 3, from 1490 down to 1080, so the lowest is P42's
    // 1080. These 42 records make the case named full table.
    for (int k = 1; k <= 42; ++k) full.push_back(player("P" + std::to_string(k), {{{3, 0, 1500 - 10 * k}}}));

    struct Case {
        const char* what;
        std::vector<std::string> records;
        int level;
        int scoretobeat;
        std::string first;
        std::string last;
    };
    const Case cases[] = {
        {"fresh file", {}, 7, 0, underscores, underscores},
        {"one player, the level played", {player("Ann", {{{4, 900, 1100}}})}, 4, 2000, padded("Ann"), underscores},
        {"one player, another level", {player("Ann", {{{4, 900, 1100}}})}, 5, 0, padded("Ann"), underscores},
        {"free slot among players",
         {player("Ann", {{{1, 300, 100}}}), freeWithNumbers, player("Bob", {{{1, 250, 200}}})},
         1, 400, padded("Ann"), underscores},
        {"every record at the maximum",
         {player("Ann", {{{1, 200, 300}}}), player("Bob", {{{1, 300, 200}}})}, 1, 500, padded("Ann"), underscores},
        {"a name of blanks takes part",
         {player("Ann", {{{2, 900, 600}}}), player("                         ", {{{2, 50, 50}}})},
         2, 100, padded("Ann"), underscores},
        {"full table", full, 3, 1500 - 420, padded("P1"), padded("P42")},
    };
    Welcm& w = levelChooser();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        storeRecords(c.records);
        // After the first case a game screen is open, so its level-select button returns to the
        // chooser before the next level click.
        if (game()) testkit::click(game()->slctlev());
        testkit::click(w.imgl(c.level));
        EXPECT_EQ(program.state.currentlevel, c.level);
        EXPECT_EQ(program.state.scoretobeat, c.scoretobeat);
        EXPECT_EQ(program.state.firstrecordname, c.first);
        // The last record's name stays the free name unless the final record of the table holds a
        // player, as P42 does in the full table.
        EXPECT_EQ(program.state.lastrecordname, c.last);
    }
}

TEST_F(FrontEndTest, ALevelButtonClicksHidesTheTitleAndOpensAFreshGameScreenForItsLevel) {
    Welcm& w = levelChooser();
    rt.sound.played.clear();
    testkit::click(w.imgl(7));
    ASSERT_NE(game(), nullptr);
    EXPECT_TRUE(game()->screen().visible());
    EXPECT_FALSE(w.screen().visible());
    EXPECT_EQ(game()->lvlind().caption(), " 7");
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{"welcm.clk Clk1.wav", "Thegame.bigdkhool Dhkool2.wav"}));

    // Back to the chooser, and at once into another level: the old screen
    // goes now, and its pending discard never comes.
    testkit::click(game()->slctlev());
    EXPECT_TRUE(w.screen().visible());
    EXPECT_TRUE(w.imgl(1).visible());
    EXPECT_FALSE(w.titleletter(1).visible());
    // Waits 300 ms only, short of any discard delay, before opening level 12 at once.
    rt.advance(300);
    program.state.soundoff = 1;
    rt.sound.played.clear();
    testkit::click(w.imgl(12));
    // A further second lets any pending discard of the old screen fire; the new game screen must
    // still stand.
    rt.advance(1000);
    ASSERT_NE(game(), nullptr);
    EXPECT_TRUE(game()->screen().visible());
    EXPECT_EQ(game()->lvlind().caption(), " 12");
    // With sound off, neither the level click nor the new screen plays anything.
    EXPECT_TRUE(rt.sound.played.empty());
}

TEST_F(FrontEndTest, LevelsOneToThreeOpenOnAClickTheOthersOnTheReleaseOfAnyMouseButton) {
    struct Case {
        int level;
        Qt::MouseButton button;
        bool opens;
    };
    // Levels 1 to 3 open only on a left click; levels 4 and up open on the release of any mouse
    // button.
    const Case cases[] = {{1, Qt::LeftButton, true},   {2, Qt::RightButton, false}, {3, Qt::MiddleButton, false},
                          {4, Qt::LeftButton, true},   {9, Qt::RightButton, true},  {13, Qt::MiddleButton, true}};
    Welcm& w = levelChooser();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Reset, so that a case that does not open a level reads 0.
        program.state.currentlevel = 0;
        testkit::click(w.imgl(c.level), c.button);
        EXPECT_EQ(program.state.currentlevel, c.opens ? c.level : 0);
        EXPECT_EQ(w.screen().visible(), !c.opens);
        // Back to the chooser before the next case, whenever a game screen opened.
        if (game()) testkit::click(game()->slctlev());
    }
}

TEST_F(FrontEndTest, TheKeyboardOpensLevelsOneToThreeOnly) {
    Welcm& w = levelChooser();
    // Level 5 ignores both Space and Enter; level 2 opens on Space.
    ASSERT_TRUE(testkit::tabTo(w.imgl(5)));
    testkit::pressKey(w.screen(), Qt::Key_Space);
    testkit::pressKey(w.screen(), Qt::Key_Return);
    EXPECT_EQ(program.state.currentlevel, 0);
    ASSERT_TRUE(testkit::tabTo(w.imgl(2)));
    testkit::pressKey(w.screen(), Qt::Key_Space);
    EXPECT_EQ(program.state.currentlevel, 2);
}

TEST_F(FrontEndTest, QuitAsksNoClosesTheBoxAndYesEndsTheProgramOneHundredAndFiftyMillisecondsLater) {
    Welcm& w = startAndWait();
    rt.sound.played.clear();
    testkit::click(*w.quit);
    EXPECT_TRUE(w.quitframe().visible());
    EXPECT_EQ(w.quitframe().place(), (Place{4200, 5100, 3600, 2175}));
    testkit::click(*w.quit);  // again: only the click
    testkit::click(w.noquit());
    EXPECT_FALSE(w.quitframe().visible());
    // The close box asks too.
    testkit::pressCloseBox(w.screen());
    EXPECT_TRUE(w.quitframe().visible());
    EXPECT_EQ(rt.sound.played.size(), 4u);
    // Yes adds one more sound, and the box stays up until the end fires.
    testkit::click(w.yesquit());
    EXPECT_EQ(rt.sound.played.size(), 5u);
    EXPECT_TRUE(w.quitframe().visible());
    // The end comes at exactly 150 ms: not at 149, but one more millisecond brings it.
    rt.advance(149);
    EXPECT_EQ(rt.end.ends, 0);
    rt.advance(1);
    EXPECT_EQ(rt.end.ends, 1);
}

TEST_F(FrontEndTest, WithTheSoundOffTheQuitBoxIsSilent) {
    Welcm& w = startAndWait();
    program.state.soundoff = 1;
    rt.sound.played.clear();
    testkit::click(*w.quit);
    testkit::click(w.yesquit());
    // With sound off the end still comes after 150 ms, and nothing plays.
    rt.advance(150);
    EXPECT_EQ(rt.end.ends, 1);
    EXPECT_TRUE(rt.sound.played.empty());
}

}  // namespace
}  // namespace tumbrix::frontend
