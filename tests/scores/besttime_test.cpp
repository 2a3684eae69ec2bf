// The score window, driven through its controls.
#include <QWindow>

#include "platform/qt/screen_window.h"
#include "score_screens_fixture.h"
#include "support/journal_of.h"

namespace tumbrix::scores {
namespace {

using testkit::click;

// The caption a free place in the top three shows: 25 underscores.
const std::string kFree(25, '_');

// Reads the three captions in row order so a whole column of the top three compares as one vector.
std::vector<std::string> captions(const std::array<platform::Label*, 3>& labels) {
    return {labels[0]->caption(), labels[1]->caption(), labels[2]->caption()};
}

// With file.reset() leaving an empty table, the window opens at its narrow width: no names listed,
// each top place free with a score of "0", and the game screen disabled while it shows.
TEST_F(ScoreScreensTest, TheScoreButtonOnAnEmptyTableOpensTheWindowNarrow) {
    ASSERT_TRUE(file.reset());
    pressScoreButton();
    ASSERT_NE(besttime(), nullptr);
    Besttime& w = *besttime();
    EXPECT_TRUE(w.screen().visible());
    EXPECT_FALSE(gameEnabled());
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"Thegame.bigdkhool Dhkool2.wav"});
    EXPECT_EQ(w.namelist->count(), 0);
    EXPECT_EQ(w.screen().width(), Besttime::kNarrowWidth);
    EXPECT_EQ(captions(w.topname), (std::vector<std::string>{kFree, kFree, kFree}));
    EXPECT_EQ(captions(w.topscore), (std::vector<std::string>{"0", "0", "0"}));
    EXPECT_EQ(w.topframe->caption(), "Highest Scores - Total");
    // Each control the narrow window must show ends within kNarrowWidth; the casts to Control*
    // only let three different control types share one initializer list.
    for (const platform::Control* c : {static_cast<platform::Control*>(w.restscore), static_cast<platform::Control*>(w.slectname),
                                       static_cast<platform::Control*>(w.closebest)})
        EXPECT_LE(c->left() + c->width(), Besttime::kNarrowWidth) << c->name();
    // namelb starts at or past the narrow edge, so the details panel lies in the part of the
    // window that is cut off.
    EXPECT_GE(w.namelb->left(), Besttime::kNarrowWidth) << "the details lie outside";
}

// The narrow window ends with the face of its left half: its right edge
// shows the same wash as the face beside the lists, nothing of the details
// panel beyond it.
TEST_F(ScoreScreensTest, TheNarrowWindowShowsNothingOfTheHiddenDetails) {
    ASSERT_TRUE(file.reset());
    pressScoreButton();
    Besttime& w = *besttime();
    ASSERT_EQ(w.screen().width(), Besttime::kNarrowWidth);
    const QImage seen = testkit::grab(w.screen());
    // Scaled back by kTwipsPerPixel, the grab covers the window's full width, so its last pixel
    // columns are the window's own right edge.
    ASSERT_EQ(seen.width() * platform::kTwipsPerPixel, Besttime::kNarrowWidth);
    // The mean lightness of a column of pixels, from `top` down `rows` rows.
    const auto lightness = [&seen](int x, int top, int rows) {
        double sum = 0;
        for (int y = top; y < top + rows; ++y) sum += qGray(seen.pixel(x, y));
        return sum / rows;
    };
    // Between the top three and the level buttons, where no control lies.
    const int faceTop = (w.topframe->top() + w.topframe->height()) / platform::kTwipsPerPixel + 2;
    const int faceRows = w.lv[0]->top() / platform::kTwipsPerPixel - 2 - faceTop;
    double face = 0;
    // Averages columns 40 to 319, dividing each by their count of 280, so face is the mean
    // lightness of the bare face; the image must be at least 320 pixels wide.
    for (int x = 40; x < 320; ++x) face += lightness(x, faceTop, faceRows) / 280;
    // The right edge, from the top to the bottom but for the face's rim.
    for (int x = seen.width() - 4; x < seen.width(); ++x)
        EXPECT_NEAR(lightness(x, 10, seen.height() - 20), face, 12) << "column " << x;
}

// A level score is time plus moves: Bob 600 + 900 = 1500, Ann 200 + 300 = 500, Cy Di 10 + 20 = 30,
// and Ed's 1 + 1 = 2 misses the top three.
TEST_F(ScoreScreensTest, TheWindowListsTheStoredNamesAsStoredAndTheTopThreeInTotal) {
    storeTable({player("Ann", 1, 200, 300), groupReplacement(player("Bob", 2, 600, 900), 1, 0, 0),
                player("Cy Di", 3, 10, 20), player("Ed", 4, 1, 1)});
    pressScoreButton();
    Besttime& w = *besttime();
    const std::vector<std::string> expected{paddedName("Bob"), paddedName("Ann"), paddedName("Cy Di"), paddedName("Ed")};
    // The list puts Bob before Ann although Ann is passed first; each name appears padded as
    // paddedName makes it.
    EXPECT_EQ(w.namelist->items(), expected);
    EXPECT_EQ(captions(w.topname), (std::vector<std::string>{paddedName("Bob"), paddedName("Ann"), paddedName("Cy Di")}));
    EXPECT_EQ(captions(w.topscore), (std::vector<std::string>{"1500", "500", "30"}));
    EXPECT_EQ(w.screen().width(), Besttime::kNarrowWidth);
}

TEST_F(ScoreScreensTest, SelectingANameWidensTheWindowAndShowsThePlayersDetails) {
    // A name takes only 25 of these 26 characters; the 25-character prefix, inner blank included,
    // is what is stored and shown.
    const std::string full = "Abcdefghijkl mnopqrstuvwxy";  // 26: cut below
    std::string record = player("Ann", 1, 200, 300);
    record = groupReplacement(record, 2, 600, 900);
    record = groupReplacement(record, 13, 7, 8);
    storeTable({record, player(full.substr(0, 25), 5, 1000, 1100)});
    pressScoreButton();
    Besttime& w = *besttime();

    // Clearing the fake sound log makes the checks below see only the clicks that follow.
    rt.sound.played.clear();
    click(*w.slectname);
    EXPECT_TRUE(rt.sound.played.empty()) << "nothing selected: nothing happens";
    EXPECT_EQ(w.screen().width(), Besttime::kNarrowWidth);

    // Index 1 is Ann here, and index 0 is the 25-character player.
    testkit::clickListItem(*w.namelist, 1);
    click(*w.slectname);
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"besttime.clk Clk1.wav"});
    EXPECT_EQ(w.screen().width(), Besttime::kWidenedWidth);
    EXPECT_EQ(w.namelb->caption(), "Ann");
    EXPECT_EQ(program.state.detailsname, "Ann");
    struct Row {
        int row;
        const char *time, *moves, *level;
    };
    // Rows 0 to 12 hold levels 1 to 13 and row 13 the totals; each level value is time plus moves.
    // For Ann, row 12 is 7 + 8 = 15, and row 13 sums 200 + 600 + 7 = 807 time and 300 + 900 + 8 =
    // 1208 moves, giving 807 + 1208 = 2015.
    for (const Row& r : {Row{0, "200", "300", "500"}, Row{1, "600", "900", "1500"}, Row{6, "0", "0", "0"},
                         Row{12, "7", "8", "15"}, Row{13, "807", "1208", "2015"}}) {
        EXPECT_EQ(w.timeValue[r.row]->caption(), r.time) << "row " << r.row;
        EXPECT_EQ(w.movesValue[r.row]->caption(), r.moves) << "row " << r.row;
        EXPECT_EQ(w.levelValue[r.row]->caption(), r.level) << "row " << r.row;
    }

    testkit::clickListItem(*w.namelist, 0);
    click(*w.slectname);
    EXPECT_EQ(w.namelb->caption(), full.substr(0, 25)) << "a 25-character name whole, inner blank kept";
    // The second player's only level is 5, at row 4: 1000 + 1100 = 2100.
    EXPECT_EQ(w.levelValue[4]->caption(), "2100");
    // Row 0 held Ann's 500, so "0" shows that the labels for levels the new player lacks are
    // rewritten too.
    EXPECT_EQ(w.levelValue[0]->caption(), "0") << "every label replaced";
}

TEST_F(ScoreScreensTest, CloseGivesTheGameScreenBackAndTheWindowGoesEightHundredMillisecondsLater) {
    ASSERT_TRUE(file.reset());
    pressScoreButton();
    // Set by hand so the check below shows that Close clears it.
    program.state.detailsname = "someone";
    rt.sound.played.clear();
    click(*besttime()->closebest);
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"besttime.bigdkhool dkhool.wav"});
    EXPECT_TRUE(gameEnabled());
    EXPECT_EQ(program.state.detailsname, "");
    EXPECT_FALSE(besttime()->screen().visible());
    rt.advance(799);
    EXPECT_NE(besttime(), nullptr);
    rt.advance(1);
    EXPECT_EQ(besttime(), nullptr);
}

// A press of the score button before the 800 ms pass reuses the hidden window with its width,
// level caption and details untouched, and cancels the pending discard, as the 2000 ms wait then
// shows.
TEST_F(ScoreScreensTest, TheScoreButtonWithinTheDelayShowsTheWindowAsItWas) {
    storeTable({player("Ann", 1, 200, 300)});
    pressScoreButton();
    Besttime* w = besttime();
    testkit::clickListItem(*w->namelist, 0);
    click(*w->slectname);
    click(*w->lv[6]);
    click(*w->closebest);
    rt.advance(500);
    pressScoreButton();
    EXPECT_EQ(besttime(), w) << "the same window";
    EXPECT_TRUE(w->screen().visible());
    EXPECT_FALSE(gameEnabled());
    EXPECT_EQ(w->screen().width(), Besttime::kWidenedWidth);
    EXPECT_EQ(w->topframe->caption(), "Highest Scores - Level 7");
    EXPECT_EQ(w->namelb->caption(), "Ann");
    rt.advance(2000);
    EXPECT_EQ(besttime(), w) << "the discard was called off";
    click(*w->closebest);
    rt.advance(800);
    // After the full 800 ms the window was discarded, so this press builds a new one, narrow and
    // on Total.
    pressScoreButton();
    EXPECT_EQ(besttime()->screen().width(), Besttime::kNarrowWidth) << "built afresh";
    EXPECT_EQ(besttime()->topframe->caption(), "Highest Scores - Total");

    // Closed, the level left and another chosen quickly: the window shown
    // again stays above the new game screen.
    w = besttime();
    click(*w->closebest);
    // open(2) brings up a new game screen while the closed window still awaits its discard; the
    // window reused 100 ms later must have the new game screen's window handle as its transient
    // parent.
    open(2);
    rt.advance(100);
    pressScoreButton();
    EXPECT_EQ(besttime(), w);
    EXPECT_FALSE(gameEnabled());
    EXPECT_EQ(w->screen().window()->windowHandle()->transientParent(), game().screen().window()->windowHandle());
    click(*w->closebest);
    EXPECT_TRUE(gameEnabled());
}

TEST_F(ScoreScreensTest, TheCloseBoxAndEnterAreTheWindowsClose) {
    ASSERT_TRUE(file.reset());
    pressScoreButton();
    // The close box acts as Close: the game is enabled, the window hidden, and discarded after the
    // same 800 ms.
    testkit::pressCloseBox(besttime()->screen());
    EXPECT_TRUE(gameEnabled());
    EXPECT_FALSE(besttime()->screen().visible());
    rt.advance(800);
    EXPECT_EQ(besttime(), nullptr);

    pressScoreButton();
    // Return on the window acts as closebest.
    testkit::pressKey(besttime()->screen(), Qt::Key_Return);
    EXPECT_TRUE(gameEnabled());
    EXPECT_FALSE(besttime()->screen().visible());
}

TEST_F(ScoreScreensTest, LevelButtonsRankByLevelScoreWithTiesToTheLowerRecord) {
    // By total: A B C D E F; on level 7 B and F tie at the top.
    storeTable({groupReplacement(player("A", 1, 900, 900), 7, 10, 10), groupReplacement(player("B", 2, 800, 800), 7, 30, 30),
                player("C", 3, 700, 700), player("D", 5, 100, 50), groupReplacement(player("E", 4, 20, 20), 7, 20, 20),
                groupReplacement(player("F", 7, 30, 30), 13, 0, 1)});
    pressScoreButton();
    Besttime& w = *besttime();
    struct Case {
        platform::Button* button;
        const char* caption;
        std::vector<std::string> names, scores;
    };
    // Level 7: B with 30 + 30 = 60 and F with 30 + 30 = 60 tie, and B, the lower record, goes
    // first, then E with 20 + 20 = 40. Level 5 has only D with 100 + 50 = 150, and A and B, the
    // lowest records, fill the rest at 0. Level 13 has F with 0 + 1 = 1. Total: A 1800 + 20 =
    // 1820, B 1600 + 60 = 1660, C 1400.
    const Case cases[] = {
        {w.lv[6], "Highest Scores - Level 7", {"B", "F", "E"}, {"60", "60", "40"}},
        {w.lv[4], "Highest Scores - Level 5", {"D", "A", "B"}, {"150", "0", "0"}},
        {w.lv[12], "Highest Scores - Level 13", {"F", "A", "B"}, {"1", "0", "0"}},
        {w.lvtotal, "Highest Scores - Total", {"A", "B", "C"}, {"1820", "1660", "1400"}},
    };
    for (const Case& c : cases) {
        rt.sound.played.clear();
        click(*c.button);
        // Each level button and Total plays the click once.
        EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"besttime.clk Clk1.wav"}) << c.caption;
        EXPECT_EQ(w.topframe->caption(), c.caption);
        std::vector<std::string> padded;
        for (const std::string& n : c.names) padded.push_back(paddedName(n));
        EXPECT_EQ(captions(w.topname), padded) << c.caption;
        EXPECT_EQ(captions(w.topscore), c.scores) << c.caption;
    }
    // With soundoff set, the same buttons play nothing.
    program.state.soundoff = 1;
    rt.sound.played.clear();
    click(*w.lv[0]);
    click(*w.lvtotal);
    EXPECT_TRUE(rt.sound.played.empty());
}

TEST_F(ScoreScreensTest, ResetEmptiesTheFileAndTheWindowAndKeepsWhatItShows) {
    std::vector<std::string> full;
    // 42 records fill the table; moves of 2000 - k give P3 1997, the record passed to
    // choosePlayer.
    for (int k = 1; k <= 42; ++k) full.push_back(player("P" + std::to_string(k), 2, 0, 2000 - k));
    storeTable(full);
    choosePlayer("P3", true, 1997);
    program.state.levelrecord = 1997;
    pressScoreButton();
    Besttime& w = *besttime();
    testkit::clickListItem(*w.namelist, 2);
    click(*w.slectname);
    click(*w.lv[6]);
    ASSERT_EQ(w.namelb->caption(), "P3");

    rt.sound.played.clear();
    click(*w.restscore);
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"besttime.clk Clk1.wav"});
    // 43 records of 157 bytes each make 6751 bytes: 42 emptied places followed by the marker
    // record.
    EXPECT_EQ(bytes().size(), 6751u);
    for (int n = 1; n <= 42; ++n) ASSERT_EQ(recordBytes(n), stored(emptyRecord())) << n;
    EXPECT_EQ(recordBytes(43), stored(markerRecord()));

    // The list, the name label, the detail values and the top three are cleared, while the level
    // caption, the widened width and the program's detailsname, scoretobeat and hasrecord stay as
    // they were.
    EXPECT_EQ(w.namelist->count(), 0);
    EXPECT_EQ(w.namelb->caption(), "");
    for (std::size_t row = 0; row < w.timeValue.size(); ++row) {
        EXPECT_EQ(w.timeValue[row]->caption(), "0");
        EXPECT_EQ(w.movesValue[row]->caption(), "0");
        EXPECT_EQ(w.levelValue[row]->caption(), "0");
    }
    EXPECT_EQ(captions(w.topname), (std::vector<std::string>{kFree, kFree, kFree}));
    EXPECT_EQ(captions(w.topscore), (std::vector<std::string>{"0", "0", "0"}));
    EXPECT_EQ(w.topframe->caption(), "Highest Scores - Level 7");
    EXPECT_EQ(w.screen().width(), Besttime::kWidenedWidth);
    EXPECT_EQ(program.state.detailsname, "P3");
    EXPECT_EQ(program.state.scoretobeat, 1997);
    EXPECT_EQ(program.state.hasrecord, 1);
    EXPECT_FALSE(gameEnabled());

    // A second reset writes the same bytes again.
    const std::string once = bytes();
    click(*w.restscore);
    EXPECT_EQ(bytes(), once);
    click(*w.closebest);
    rt.advance(800);

    // With no file at all, the reset makes it; a narrow window stays narrow.
    std::filesystem::remove(file.path());
    pressScoreButton();
    click(*besttime()->restscore);
    EXPECT_EQ(bytes().size(), 6751u);
    EXPECT_EQ(besttime()->screen().width(), Besttime::kNarrowWidth);
}

TEST_F(ScoreScreensTest, AScoreFileThatCannotBeReadIsToldInTheWindow) {
    // A folder in the file's place makes the read fail.
    std::filesystem::create_directory(file.path());
    pressScoreButton();
    Besttime& w = *besttime();
    EXPECT_TRUE(w.filenote->showing());
    EXPECT_NE(w.filenotelb->caption().find("could not be read"), std::string::npos);
    testkit::pressKey(w.screen(), Qt::Key_Return);  // Enter answers the note
    EXPECT_FALSE(w.filenote->showing());
    EXPECT_TRUE(w.screen().visible());
    // Reset fails on the same folder, and the note's caption changes to the save message.
    click(*w.restscore);
    EXPECT_NE(w.filenotelb->caption().find("could not be saved"), std::string::npos);
    click(*w.closebest);
    EXPECT_TRUE(gameEnabled());
}

// While the note shows, the keyboard is on its Close, which shows it; Space
// closes the note, and Enter then closes the window.
TEST_F(ScoreScreensTest, TheFileNoteHoldsTheKeyboardWhileItShows) {
    std::filesystem::create_directory(file.path());
    pressScoreButton();
    Besttime& w = *besttime();
    // The score window, not the game screen, must be active so that the keys below reach it.
    ASSERT_EQ(testkit::activeScreen({&game().screen(), &w.screen()}), &w.screen());
    ASSERT_TRUE(w.filenote->showing());
    EXPECT_EQ(w.screen().focusControl(), w.closfilenote);
    // focusMarkShows reads the grabbed pixels, so the mark must be painted, not just the focus
    // set.
    EXPECT_TRUE(testkit::focusMarkShows(testkit::grab(w.screen()), *w.closfilenote)) << "no focus mark on Close";
    testkit::pressOnKeyboard(Qt::Key_Space);
    EXPECT_FALSE(w.filenote->showing());
    EXPECT_TRUE(w.screen().visible());
    // With the note gone, Return reaches the window itself and closes it.
    testkit::pressOnKeyboard(Qt::Key_Return);
    EXPECT_FALSE(w.screen().visible());
    EXPECT_TRUE(gameEnabled());
}

TEST_F(ScoreScreensTest, DamagedRecordsAreToldAndShownAsFreePlaces) {
    storeTable({player("Ann", 1, 200, 300), player("Bob", 1, 100, 100), player("Cy", 1, 50, 50)});
    std::string b = bytes();
    // Turns five bytes of the second record into text that does not read as a number; that record
    // begins 157 bytes in, and its first field comes 2 + 25 bytes further on.
    b.replace(157 + 2 + 25, 5, "xx  1");  // Bob's first field
    {
        std::ofstream out(file.path(), std::ios::binary | std::ios::trunc);
        out << b;
    }
    pressScoreButton();
    Besttime& w = *besttime();
    EXPECT_TRUE(w.filenote->showing());
    EXPECT_NE(w.filenotelb->caption().find("damaged"), std::string::npos);
    // Bob's damaged record is left out of the list, and Ann and Cy still show.
    EXPECT_EQ(w.namelist->items(), (std::vector<std::string>{paddedName("Ann"), paddedName("Cy")}));
    EXPECT_EQ(bytes(), b) << "reading changes nothing";
    EXPECT_FALSE(std::filesystem::exists(rt.workDir / "bestscores.bak")) << "nor keeps a copy";

    // Reset Scores writes over the damaged record: the file is kept first.
    click(*w.closfilenote);
    // Reset writes over the damaged record, so the damaged file is first copied to bestscores.bak
    // and the note names that copy.
    click(*w.restscore);
    EXPECT_TRUE(w.filenote->showing());
    EXPECT_EQ(w.filenotelb->caption(), "The score file had damaged records. They were kept as bestscores.bak.");
    EXPECT_TRUE(w.namelist->items().empty());
    std::ifstream in(rt.workDir / "bestscores.bak", std::ios::binary);
    // The copy holds exactly the damaged bytes written above.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), b);
}

TEST_F(ScoreScreensTest, AStoreCutShortIsPutBackAndToldOnceInTheWindow) {
    storeTable({player("Ann", 1, 200, 300), player("Bob", 1, 100, 100)});
    const std::string whole = bytes();
    // What a game killed while it wrote the file in place leaves.
    std::ofstream(rt.workDir / "bestscores.journal", std::ios::binary) << testkit::journalOf(whole, "");
    std::filesystem::resize_file(file.path(), 1000);

    pressScoreButton();
    Besttime& w = *besttime();
    EXPECT_TRUE(w.filenote->showing());
    EXPECT_EQ(w.filenotelb->caption(),
              "The last save of the scores was cut short. The scores from before it are back.");
    EXPECT_EQ(w.namelist->items(), (std::vector<std::string>{paddedName("Ann"), paddedName("Bob")}));
    // Opening puts back the file byte for byte from the journal and then removes the journal.
    EXPECT_EQ(bytes(), whole);
    EXPECT_FALSE(std::filesystem::exists(rt.workDir / "bestscores.journal"));

    click(*w.closebest);
    // 1000 ms passes the 800 ms discard, so the next press builds a fresh window, which must not
    // repeat the note.
    rt.advance(1000);
    pressScoreButton();
    EXPECT_FALSE(besttime()->filenote->showing()) << "told once";
}

}  // namespace
}  // namespace tumbrix::scores
