// The instructions tour on the game screen: its pages, Next and Close, from
// the title screen and from a game.
#include "frontend/tour_pages.h"
#include "front_end_fixture.h"

namespace tumbrix::frontend {
namespace {

using platform::Rgb;

// Holds references into a game screen's tour controls. They stay valid only as long as that screen
// lives.
struct TourView {
    platform::Frame& frame;
    platform::Label& text;
    platform::Button& next;
    platform::Button& close;
    platform::PictureArray& markers;
};

// Finds the frame, the text label and the Next and Close buttons by their control names, and takes
// the "marki" picture array.
TourView tourOf(game::Thegame& screen) {
    platform::Screen& s = screen.screen();
    return {*dynamic_cast<platform::Frame*>(s.find("instrctframe")), *dynamic_cast<platform::Label*>(s.find("mark0lb")),
            *dynamic_cast<platform::Button*>(s.find("instnext")), *dynamic_cast<platform::Button*>(s.find("instclose")),
            s.pictures("marki")};
}

// Page 1 as opened: 'Click To Play' is in quotes. The text shown after Close lacks them.
const std::string kPageOne =
    "When you click on 'Click To Play' (At the right bottom of the first screen), the thirteen levels buttons will "
    "show. Click on one of them to play the level you like. Then the screen - surrounded by red - will show.";

class TourTest : public FrontEndTest {
protected:
    // A game of `level` opened from the level chooser.
    game::Thegame& playLevel(int level) {
        // Opens the level chooser and picks `level`. The returned reference is to the game screen
        // that opens.
        Welcm& w = levelChooser();
        testkit::click(w.imgl(level));
        return *game();
    }
};

TEST_F(TourTest, NextGoesThroughTheEighteenPagesAndBackToTheFirst) {
    const Rgb cream{255, 233, 164};
    // Each page's expected text colour, and its visible markers as element index, left and top in
    // element order.
    struct Page {
        Rgb colour;
        std::vector<std::array<int, 3>> markers;  // element, left, top
    };
    const Page pages[18] = {
        {cream, {{0, 0, 0}}},
        {cream, {{4, 6000, 30}}},
        {cream, {{5, 5910, 5700}}},
        {cream, {{4, 6000, 1650}, {5, 5910, 5700}}},
        {cream, {{5, 4740, 4440}}},
        {cream, {{5, 2040, 4020}}},
        {cream, {{1, 1800, 675}, {5, 2040, 4020}}},
        {cream, {{5, 1170, 2025}}},
        {cream, {{2, 6720, 1920}, {5, 1170, 2025}}},
        {cream, {{4, 6000, 5310}}},
        {cream, {{4, 6000, 3690}}},
        {cream, {{4, 6000, 4710}}},
        {cream, {{4, 6000, 510}}},
        {cream, {{4, 6000, 840}}},
        {{0, 255, 0}, {{3, 7200, 4710}}},
        {{255, 235, 164}, {{3, 7200, 5310}}},
        {{255, 30, 0}, {{3, 7200, 3690}}},
        {{227, 227, 255}, {{3, 7200, 510}}},
    };
    // The tour is opened from a running level, so the tour is not in its title mode.
    game::Thegame& screen = playLevel(5);
    TourView tour = tourOf(screen);
    testkit::click(screen.instrctbton());
    ASSERT_TRUE(tour.frame.visible());
    // Sounds are cleared after opening, so only the Next clicks are counted.
    rt.sound.played.clear();
    // n = 1 checks page 1 as opened, with no click. n = 2 to 18 each click Next. n = 19 clicks
    // Next on page 18 and expects page 1 again, for 18 clicks in all.
    for (int n = 1; n <= 19; ++n) {
        const int page = n == 19 ? 1 : n;
        SCOPED_TRACE("page " + std::to_string(page));
        if (n > 1) testkit::click(tour.next);
        EXPECT_EQ(program.state.tourpage, page);
        EXPECT_EQ(tour.text.caption(), tourPage(page).text);
        EXPECT_EQ(tour.text.foreColor(), pages[page - 1].colour);
        std::vector<std::array<int, 3>> shown;
        for (const auto& [e, marker] : tour.markers.elements())
            if (marker->visible()) shown.push_back({e, marker->left(), marker->top()});
        EXPECT_EQ(shown, pages[page - 1].markers);
    }
    // Even pages sound long, odd ones (and the way back to page 1) short.
    ASSERT_EQ(rt.sound.played.size(), 18u);
    for (std::size_t i = 0; i < 18; ++i)
        EXPECT_EQ(rt.sound.played[i].holder, i % 2 == 0 ? "Thegame.bigkhroog" : "Thegame.bigdkhool") << i + 2;
}

TEST_F(TourTest, ThePageTextsAreTheGamesOwnWordsWithTheirLineBreaksAndEllipses) {
    EXPECT_EQ(tourPage(1).text, kPageOne);
    EXPECT_EQ(tourPage(2).text,
              "Click on 'Enter Your Name'. Then select your name, or type it if you are new player. This step is "
              "optional and you can just start.\rThe game will not memorize your name until you score one of the "
              "best scores in any of the levels.");
    // The literal is split after "\x85" so the next letter, a hex digit, is not read as part of
    // the escape.
    EXPECT_EQ(tourPage(3).text, "When you click on 'Start'\x85" "click Next\x85");
    EXPECT_EQ(tourPage(4).text,
              "When you click on 'Start'\x85\r'Shuffling\x85' shows, and the cubes (or the squares) start to "
              "shuffle for some time.");
    EXPECT_EQ(tourPage(8).text, "When you move the mouse over this cube \x85 click Next\x85");
    // The double spaces are part of the game's text and must be kept.
    EXPECT_NE(tourPage(13).text.find("500,  1900 and zero"), std::string::npos);
    EXPECT_NE(tourPage(14).text.find("playing.  If your total"), std::string::npos);
    EXPECT_EQ(tourPage(18).text,
              "This color applies only to Your Score and Max. Score. The score is in this color if you can't score "
              "the maximum but you can still make a new record for you.");
}

TEST_F(TourTest, OpenedFromTheTitleItCoversAGameScreenWithoutALevelAndCloseDiscardsIt) {
    Welcm& w = startAndWait();
    // Sound is turned off after the title animation, so the Next and Close clicks add nothing and
    // only the Instructions click is heard.
    program.state.soundoff = 1;  // only the Instructions click sounds
    rt.sound.played.clear();
    testkit::click(*w.instructo);
    ASSERT_NE(game(), nullptr);
    game::Thegame& screen = *game();
    TourView tour = tourOf(screen);
    EXPECT_TRUE(screen.screen().visible());
    EXPECT_FALSE(w.screen().visible());
    EXPECT_TRUE(tour.frame.visible());
    EXPECT_EQ(program.state.tourfromtitle, 1);
    EXPECT_EQ(program.state.tourpage, 1);
    EXPECT_EQ(tour.text.caption(), kPageOne);
    EXPECT_TRUE(screen.strt().covered());

    // Neither Enter nor Tab reaches the covered Start button.
    bool started = false;
    // onClick is replaced so that any activation of Start, by key or focus, sets the flag.
    screen.strt().onClick = [&] { started = true; };
    testkit::pressKey(screen.screen(), Qt::Key_Return);
    EXPECT_FALSE(started);
    // The focus round may reach only the tour's two buttons while the tour covers the screen.
    for (const std::string& name : testkit::tabRound(screen.screen())) EXPECT_TRUE(name == "instnext" || name == "instclose") << name;

    testkit::click(tour.next);
    // Closing a tour opened from the title discards the game screen, shows the title again and
    // clears tourfromtitle.
    testkit::click(tour.close);
    EXPECT_EQ(game(), nullptr);
    EXPECT_TRUE(w.screen().visible());
    EXPECT_EQ(program.state.tourfromtitle, 0);
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"welcm.clk Clk1.wav"});

    // Opened again, the screen is built afresh on page 1.
    testkit::click(*w.instructo);
    EXPECT_EQ(tourOf(*game()).text.caption(), kPageOne);
}

TEST_F(TourTest, OpenedDuringAGameTheClockGoesOnAndCloseUncoversTheGameOnPageOne) {
    game::Thegame& screen = playLevel(2);
    // The game clock is switched on, so it can be seen to keep counting under the tour.
    screen.tcwnter().setEnabled(true);
    TourView tour = tourOf(screen);
    rt.sound.played.clear();
    testkit::click(screen.instrctbton());
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"Thegame.bigdkhool Dhkool2.wav"});
    // Four clicks of Next move the tour from page 1 to page 5 before the clock is advanced.
    for (int i = 0; i < 4; ++i) testkit::click(tour.next);
    // 3 × 967 ms of virtual time must bring the game clock to 3 seconds while the tour is shown.
    rt.advance(967 * 3);
    EXPECT_EQ(program.game.clockseconds, 3);

    testkit::click(tour.close);
    EXPECT_EQ(game(), &screen);
    EXPECT_FALSE(tour.frame.visible());
    EXPECT_EQ(program.state.tourpage, 5) << "Close leaves the page number to the openers";
    // Close resets the label to page 1's text without quotes, and marker 0 is shown again.
    // tourpage itself stays at 5.
    EXPECT_EQ(tour.text.caption(), tourPageOneAfterClose());
    EXPECT_EQ(tourPageOneAfterClose(),
              "When you click on Click To Play (At the right bottom of the first screen), the thirteen levels "
              "buttons will show. Click on one of them to play the level you like. Then the screen - surrounded by "
              "red - will show.");
    EXPECT_TRUE(tour.markers[0].visible());
    EXPECT_FALSE(tour.markers[5].visible());

    // Reopening sets the page back to 1 but keeps the text that Close left.
    testkit::click(screen.instrctbton());
    EXPECT_EQ(program.state.tourpage, 1);
    EXPECT_EQ(tour.text.caption(), tourPageOneAfterClose());
}

TEST_F(TourTest, OpenedFromTheChooserWhileTheOldGameWaitsToGoItKeepsThatScreen) {
    game::Thegame& screen = playLevel(3);
    // Leaving for the chooser puts the old game in its waiting state. The 200 ms advance happens
    // before it is gone.
    testkit::click(screen.slctlev());
    rt.advance(200);
    testkit::click(*title().instructo);
    rt.advance(1000);
    // A second later, the tour opened from the title's Instructions is still on that same screen,
    // not a new one.
    ASSERT_EQ(game(), &screen);
    EXPECT_TRUE(screen.screen().visible());
    EXPECT_TRUE(tourOf(screen).frame.visible());
}

}  // namespace
}  // namespace tumbrix::frontend
