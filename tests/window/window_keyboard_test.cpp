// A game played from the keyboard alone in a real window, the keys coming
// through the X server: the keyboard is never left on a button the game has
// disabled or covered, and its mark shows on the desktop where it is.
#include "support/play.h"
#include "window/real_window.h"

namespace tumbrix::frontend {
namespace {

// Whether the screen shows the focus mark on `button` on the desktop, once
// the toolkit and the window manager are done.
bool markShowsOn(const platform::Button& button) {
    return waitFor([&] { return testkit::focusMarkShows(shownOnDesktop(button.screen()), button); });
}

// Enter starts level 1 and Tab reaches its first turn arrow: each Enter
// there turns the line, once the turn before is over, while the mark shows
// on Quit during the turn.
TEST_F(RealWindowTest, EnterTwiceOnATurnArrowReachedByTabTurnsItsLineTwice) {
    testkit::addSpreadDraws(rt.random, 2000, 4242u);
    game::Thegame* opened = openLevelOne();
    ASSERT_NE(opened, nullptr);
    game::Thegame& screen = *opened;

    xdotool({"key", "Return"});
    ASSERT_TRUE(waitFor([&] { return !screen.strt().enabled(); })) << "Enter did not press Start";
    platform::Button& arrow = screen.turnButton("lb3");
    for (int ms = 0; ms < 60000 && !(arrow.visible() && screen.slctlev().enabled()); ms += 100) rt.advance(100);
    ASSERT_TRUE(arrow.visible() && screen.slctlev().enabled()) << "the shuffle ends";
    // Neither turn wins the game.
    ASSERT_GE(testkit::shortestWayBack(1, program.game.block(1), program.game.targetstate).size(), 2u);

    ASSERT_TRUE(tabOnKeyboardTo(arrow));
    for (const char* moves : {"1", "2"}) {
        EXPECT_TRUE(markShowsOn(arrow)) << "no mark on the arrow before turn " << moves;
        xdotool({"key", "Return"});
        ASSERT_TRUE(waitFor([&] { return !arrow.enabled(); })) << "Enter did not press the arrow for turn " << moves;
        EXPECT_TRUE(markShowsOn(screen.qutt())) << "no mark on Quit during turn " << moves;
        for (int ms = 0; ms < 5000 && !arrow.enabled(); ms += 10) rt.advance(10);
        EXPECT_EQ(screen.mov().caption(), moves);
    }
    EXPECT_TRUE(markShowsOn(arrow)) << "no mark on the arrow after the turns";
}

// Enter on Mute gives Sound in its place, with the mark, and Enter again
// gives Mute.
TEST_F(RealWindowTest, EnterTwiceOnMuteGivesSoundAndThenMute) {
    game::Thegame* opened = openLevelOne();
    ASSERT_NE(opened, nullptr);
    game::Thegame& screen = *opened;
    ASSERT_TRUE(tabOnKeyboardTo(screen.mutoo()));
    const platform::Place place = screen.mutoo().screenPlace();
    const auto seenThere = [&] {
        return screen.screen().controlAt(place.left + place.width / 2, place.top + place.height / 2);
    };
    for (const int soundoff : {1, 0}) {
        const platform::Button& next = soundoff == 1 ? screen.swnd() : screen.mutoo();
        xdotool({"key", "Return"});
        EXPECT_TRUE(waitFor([&] { return program.state.soundoff == soundoff && seenThere() == &next; }))
            << "Enter did not give " << next.name();
        EXPECT_TRUE(markShowsOn(next)) << "no mark on " << next.name();
    }
}

}  // namespace
}  // namespace tumbrix::frontend
