// On every screen and dialog, the control that has the keyboard is one the
// player sees, as the screen opens and at each stop of Tab and Backtab: it
// lies in front at its centre, and a button shows its focus mark.
#include <filesystem>

#include "front_end_fixture.h"
#include "scores/besttime.h"
#include "scores/congrat.h"
#include "scores/score_screens.h"

namespace tumbrix::frontend {
namespace {

using testkit::click;

// The control that has the keyboard on `screen`, if any, as the player sees it.
::testing::AssertionResult keyboardSeen(const platform::Screen& screen) {
    // A screen where no control has the keyboard passes, since nothing can be hidden.
    const platform::Control* focus = screen.focusControl();
    if (!focus) return ::testing::AssertionSuccess();
    const platform::Place p = focus->screenPlace();
    // Hit-tests the centre of the focused control in screen coordinates. If another control lies
    // in front there, the keyboard is on something the player cannot see.
    const platform::Control* front = screen.controlAt(p.left + p.width / 2, p.top + p.height / 2);
    if (front != focus)
        return ::testing::AssertionFailure() << focus->name() << " has the keyboard under "
                                             << (front ? front->name() : std::string("nothing"));
    // Only buttons are checked for a drawn focus mark; other controls pass on the hit test alone.
    const auto* button = dynamic_cast<const platform::Button*>(focus);
    if (button && !testkit::focusMarkShows(testkit::grab(screen), *button))
        return ::testing::AssertionFailure() << focus->name() << " has the keyboard, and no focus mark is seen";
    return ::testing::AssertionSuccess();
}

// The using-declarations make the protected fixture members public, so the free lambdas in the
// case table can reach them.
class KeyboardSeenTest : public FrontEndTest {
public:
    // The ways to a state, for the table of cases.
    using FrontEndTest::front;
    using FrontEndTest::game;
    using FrontEndTest::levelChooser;
    using FrontEndTest::nameDialog;
    using FrontEndTest::scoreFile;
    using FrontEndTest::startAndWait;
    using FrontEndTest::storeRecords;

    // Built on the same program as the fixture's front end, so it finds the dialogs and windows
    // that program opens.
    scores::ScoreScreens scoreScreens{program};

    game::Thegame& playLevel(int level) {
        click(levelChooser().imgl(level));
        return *game();
    }
    // The new-score dialog as a won game opens it, with a name given or not.
    scores::Congrat& newScoreDialog(bool named) {
        game::Thegame& screen = playLevel(1);
        // Sets the state a won level leaves, then asks for the dialog inside a dispatch as the
        // program would. The game screen is disabled only if the dialog actually shows.
        program.state.nameselected = named ? 1 : 0;
        program.state.playername = "Ann";
        program.state.timescore = 350;
        program.state.movesscore = 1500;
        rt.runtime().dispatch([&] {
            if (program.showNewScoreDialog()) screen.screen().setEnabled(false);
        });
        return *scoreScreens.congrat.find();
    }
    scores::Besttime& scoreWindow() {
        // Two scored players give the score window a list to show; the Scores control on the game
        // screen then opens it.
        storeRecords({player("Ann", {{1, 350, 1500}}), player("Bob", {{2, 100, 900}})});
        click(playLevel(1).scoro());
        return *scoreScreens.besttime.find();
    }
};

struct SeenCase {
    const char* what;
    // A plain function pointer, which the captureless lambdas in the table convert to.
    platform::Screen& (*open)(KeyboardSeenTest&);
};
// Lets gtest print the case's description instead of raw bytes in its output.
void PrintTo(const SeenCase& c, std::ostream* os) { *os << c.what; }

class EveryScreen : public KeyboardSeenTest, public ::testing::WithParamInterface<SeenCase> {};

TEST_P(EveryScreen, TheKeyboardIsAlwaysOnAControlThePlayerSees) {
    // Each parameter runs in its own fixture, so each case starts from a fresh program and working
    // folder.
    platform::Screen& screen = GetParam().open(*this);
    ASSERT_NE(testkit::activeScreen({&screen}), nullptr) << "the screen has the keyboard";
    EXPECT_TRUE(keyboardSeen(screen)) << "as it opens";
    // More stops than any screen's round has, both ways.
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        // Thirty presses each way go further than any screen's cycle of stops, so wrapping around
        // at the ends is checked too.
        for (int stop = 1; stop <= 30; ++stop) {
            testkit::pressKey(screen, key);
            EXPECT_TRUE(keyboardSeen(screen)) << (key == Qt::Key_Tab ? "Tab " : "Backtab ") << stop;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, EveryScreen,
    ::testing::Values(
        SeenCase{"the title screen",
                 [](KeyboardSeenTest& t) -> platform::Screen& { return t.startAndWait().screen(); }},
        SeenCase{"the level chooser",
                 [](KeyboardSeenTest& t) -> platform::Screen& { return t.levelChooser().screen(); }},
        SeenCase{"the title's quit box",
                 [](KeyboardSeenTest& t) -> platform::Screen& {
                     Welcm& w = t.startAndWait();
                     // Quit opens its frame on the title screen itself, so that screen is the one
                     // checked.
                     click(*w.quit);
                     return w.screen();
                 }},
        SeenCase{"the about box",
                 [](KeyboardSeenTest& t) -> platform::Screen& {
                     click(*t.startAndWait().aboute);
                     return t.front.abwt.find()->screen();
                 }},
        SeenCase{"the game screen, level 1",
                 [](KeyboardSeenTest& t) -> platform::Screen& { return t.playLevel(1).screen(); }},
        SeenCase{"the game screen, level 10",
                 [](KeyboardSeenTest& t) -> platform::Screen& { return t.playLevel(10).screen(); }},
        SeenCase{"the game screen, level 12",
                 [](KeyboardSeenTest& t) -> platform::Screen& { return t.playLevel(12).screen(); }},
        SeenCase{"the game's quit box",
                 [](KeyboardSeenTest& t) -> platform::Screen& {
                     game::Thegame& g = t.playLevel(1);
                     click(g.qutt());
                     return g.screen();
                 }},
        SeenCase{"the instructions",
                 [](KeyboardSeenTest& t) -> platform::Screen& {
                     click(*t.startAndWait().instructo);
                     // The instructions show on the game screen, not on a screen of their own.
                     return t.game()->screen();
                 }},
        SeenCase{"the name dialog",
                 [](KeyboardSeenTest& t) -> platform::Screen& {
                     // With two stored players the dialog opens with both the list and the text
                     // box.
                     t.storeRecords({player("Ann"), player("Bob")});
                     click(t.playLevel(1).namlb());
                     return t.nameDialog()->screen();
                 }},
        SeenCase{"the name dialog's note",
                 [](KeyboardSeenTest& t) -> platform::Screen& {
                     click(t.playLevel(1).namlb());
                     // Ok with nothing given puts the note up on the same dialog screen.
                     click(*t.nameDialog()->okname);
                     return t.nameDialog()->screen();
                 }},
        SeenCase{"the new-score dialog, no name given",
                 [](KeyboardSeenTest& t) -> platform::Screen& { return t.newScoreDialog(false).screen(); }},
        SeenCase{"the new-score dialog, a name given",
                 [](KeyboardSeenTest& t) -> platform::Screen& { return t.newScoreDialog(true).screen(); }},
        SeenCase{"the new-score dialog's note",
                 [](KeyboardSeenTest& t) -> platform::Screen& {
                     scores::Congrat& d = t.newScoreDialog(false);
                     // Ok in the nameless new-score dialog brings up its note.
                     click(*d.okcongrat);
                     return d.screen();
                 }},
        SeenCase{"the score window", [](KeyboardSeenTest& t) -> platform::Screen& { return t.scoreWindow().screen(); }},
        SeenCase{"the score window's file note",
                 [](KeyboardSeenTest& t) -> platform::Screen& {
                     game::Thegame& g = t.playLevel(1);
                     // A directory in place of the score file makes the file unreadable, so the
                     // score window opens with its file note.
                     std::filesystem::remove(t.scoreFile());
                     std::filesystem::create_directory(t.scoreFile());
                     click(g.scoro());
                     return t.scoreScreens.besttime.find()->screen();
                 }},
        SeenCase{"the score window with a player's details",
                 [](KeyboardSeenTest& t) -> platform::Screen& {
                     scores::Besttime& w = t.scoreWindow();
                     // Picks the second name, and slectname then shows that player's details on
                     // the same window.
                     testkit::clickListItem(*w.namelist, 1);
                     click(*w.slectname);
                     return w.screen();
                 }}));

}  // namespace
}  // namespace tumbrix::frontend
