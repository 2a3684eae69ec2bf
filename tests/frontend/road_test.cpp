// The whole road of a game as a new player takes it, on the real screens:
// start-up, the title, a level, a name, Start, the shuffle, play to the win,
// the stored score, the score window, back to the chooser and out.
#include "front_end_fixture.h"
#include "scores/besttime.h"
#include "scores/congrat.h"
#include "scores/score_screens.h"
#include "support/as_player.h"
#include "support/journal_of.h"
#include "support/play.h"

namespace tumbrix::frontend {
namespace {

class RoadTest : public FrontEndTest {
protected:
    scores::ScoreScreens scoreScreens{program};

    // Repeatable, well spread draws for the target and the shuffle.
    void scriptDraws(int count) {
        testkit::addSpreadDraws(rt.random, count, 12345u);
    }
};

TEST_F(RoadTest, ANewPlayerGoesFromStartUpToAStoredScoreAndOut) {
    // Start-up in an empty folder: the buttons come after the title.
    Welcm& w = start();
    EXPECT_FALSE(w.play->visible());
    rt.advance(7000);
    ASSERT_TRUE(w.play->visible());

    testkit::click(*w.play);
    testkit::click(w.imgl(1));
    ASSERT_NE(game(), nullptr);
    game::Thegame& screen = *game();
    EXPECT_EQ(program.state.scoretobeat, 0);

    testkit::click(screen.namlb());
    ASSERT_NE(nameDialog(), nullptr);
    testkit::click(*nameDialog()->nametext);
    testkit::typeText(nameDialog()->screen(), QStringLiteral("Neo"));
    testkit::click(*nameDialog()->okname);
    ASSERT_EQ(nameDialog(), nullptr);
    EXPECT_EQ(program.state.playername, "Neo");

    // Start, and the shuffle until the turn buttons show.
    scriptDraws(2000);
    testkit::click(screen.strt());
    for (int ms = 0; ms < 60000 && !screen.turnButton("lb4").visible(); ms += 100) rt.advance(100);
    ASSERT_TRUE(screen.turnButton("lb4").visible()) << "the shuffle ends";

    // The shortest way back to the target, turn button by turn button.
    ASSERT_FALSE(testkit::playWayBack(screen, rt, 20).empty()) << "the shuffle leaves the board mixed";
    EXPECT_EQ(screen.shufnot().caption(), "Well done");
    EXPECT_TRUE(screen.shufnot().visible());

    // The new-score dialog stores the game at once under the given name.
    scores::Congrat* congrat = scoreScreens.congrat.find();
    ASSERT_NE(congrat, nullptr);
    EXPECT_FALSE(screen.screen().enabled());
    scores::ScoreTable table;
    ASSERT_TRUE(scores::ScoreFile(rt.workDir).load(table));
    const auto stored = table.find(scores::paddedName("Neo"));
    ASSERT_TRUE(stored);
    EXPECT_GT(scores::recordLevelScore(table.record(*stored), 1), 0);

    testkit::click(*congrat->showscore);
    scores::Besttime* window = scoreScreens.besttime.find();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->screen().visible());
    testkit::click(*window->closebest);
    EXPECT_TRUE(screen.screen().enabled());

    // Select level, then Quit and Yes.
    testkit::click(screen.slctlev());
    EXPECT_TRUE(w.screen().visible());
    EXPECT_TRUE(w.imgl(1).visible());
    testkit::click(*w.quit);
    testkit::click(w.yesquit());
    rt.advance(150);
    EXPECT_EQ(rt.end.ends, 1);
}

// Another game killed while it saved in place leaves the file cut short
// and its journal. The level chooser's read, or the name dialog's, puts it
// back where no message can show: the game's score window says so.
TEST_F(RoadTest, AStoreCutShortPutBackWhereNoMessageShowsIsToldByTheScoreWindow) {
    const std::string putBack = "The last save of the scores was cut short. The scores from before it are back.";
    for (const bool byTheNameDialog : {false, true}) {
        SCOPED_TRACE(byTheNameDialog ? "the name dialog" : "the level chooser");
        game::Program run{rt.runtime()};
        FrontEnd frontEnd{run};
        scores::ScoreScreens screens{run};
        rt.runtime().dispatch([&] { frontEnd.start(); });
        rt.advance(7000);
        Welcm& w = *frontEnd.welcm.find();
        testkit::click(*w.play);
        const auto cutShort = [&] {
            scores::ScoreTable table;
            ASSERT_TRUE(table.insert(player("Ann", {{1, 200, 300}})));
            ASSERT_TRUE(scores::ScoreFile(rt.workDir).save(table));
            writeFile(rt.workDir / "bestscores.journal", testkit::journalOf(fileBytes(scoreFile()), ""));
            std::filesystem::resize_file(scoreFile(), 100);
        };
        if (!byTheNameDialog) cutShort();
        testkit::click(w.imgl(1));
        game::Thegame& screen = *run.thegame.find();
        if (byTheNameDialog) {
            cutShort();
            testkit::click(screen.namlb());
            testkit::click(*frontEnd.entername.find()->cnclname);
        }
        EXPECT_FALSE(std::filesystem::exists(rt.workDir / "bestscores.journal")) << "put back";

        testkit::click(screen.scoro());
        scores::Besttime* window = screens.besttime.find();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->filenote->showing());
        EXPECT_EQ(window->filenotelb->caption(), putBack);
        EXPECT_EQ(window->namelist->items(), std::vector<std::string>{scores::paddedName("Ann")});
        testkit::click(*window->closfilenote);
        testkit::click(*window->closebest);
        rt.advance(1000);
        testkit::click(screen.scoro());
        EXPECT_FALSE(screens.besttime.find()->filenote->showing()) << "told once";
        testkit::click(*screens.besttime.find()->closebest);
        rt.advance(1000);
        std::filesystem::remove(scoreFile());
    }
}

// What a read of the score file keeps for later is told once, however
// many reads found it: a journal put back that the player cannot remove
// (the folder is theirs to read only) is found again by the level
// chooser's read and by the score window's own.
TEST_F(RoadTest, ASentenceKeptForLaterIsToldOnce) {
    // The journal holds Bob and Ann; the file, cut short meanwhile, Ann.
    const std::filesystem::path journal = rt.workDir / "bestscores.journal";
    storeRecords({player("Bob", {{1, 100, 100}}), player("Ann", {{1, 200, 300}})});
    const std::string both = fileBytes(scoreFile());
    writeFile(journal, testkit::journalOf(both, ""));
    writeFile(scoreFile(), both.substr(0, 157));
    using std::filesystem::perms;
    const perms everyone = perms::owner_read | perms::owner_write | perms::group_read | perms::group_write |
                           perms::others_read | perms::others_write;
    std::filesystem::permissions(scoreFile(), everyone);
    std::filesystem::permissions(rt.workDir / "bestscores.lock", everyone);
    std::filesystem::permissions(journal, perms::owner_read | perms::owner_write | perms::others_read);
    std::filesystem::permissions(rt.workDir, perms::owner_read | perms::owner_exec | perms::group_read |
                                                 perms::group_exec | perms::others_read | perms::others_exec);
    const std::string stays =
        "bestscores.journal cannot be removed: permission is denied. No score can be saved until it is gone.";
    {
        testkit::AsPlayer asPlayer;
        if (!asPlayer.available()) GTEST_SKIP() << asPlayer.why();
        Welcm& w = levelChooser();
        testkit::click(w.imgl(1));
        game::Thegame& screen = *game();
        testkit::click(screen.scoro());
        scores::Besttime* window = scoreScreens.besttime.find();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->filenote->showing());
        EXPECT_EQ(window->filenotelb->caption(), stays);
        EXPECT_EQ(window->namelist->items(),
                  (std::vector<std::string>{scores::paddedName("Bob"), scores::paddedName("Ann")}))
            << "the scores from before the save that was cut short";
        testkit::click(*window->closfilenote);
        testkit::click(*window->closebest);
    }
    std::filesystem::permissions(rt.workDir, perms::owner_all);
}

}  // namespace
}  // namespace tumbrix::frontend
