// A game played from the keyboard alone in a real window, the keys coming
// through the X server: the keyboard is never left on a button the game has
// disabled or covered, and its mark shows on the desktop where it is.
#include "support/play.h"
#include "window/real_window.h"

namespace tumbrix::frontend {
namespace {

// Enter starts level 1 and Tab reaches its first turn arrow: each Enter
// there turns the line, once the turn before is over, while the mark shows
// on Quit during the turn. Enter on Mute gives Sound, with the mark, and
// Enter again gives Mute.
TEST_F(RealWindowTest, EnterTwiceOnATurnArrowTurnsTwiceAndOnMuteSwitchesTheSoundOffAndOn) {
    testkit::addSpreadDraws(rt.random, 2000, 4242u);
    game::Thegame* opened = openLevelOne();
    ASSERT_NE(opened, nullptr);
    game::Thegame& screen = *opened;
    const platform::Screen& keys = screen.screen();
    const auto markShowsOn = [&](const platform::Button& button) {
        return waitFor([&] { return testkit::focusMarkShows(shownOnDesktop(keys), button); });
    };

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

    ASSERT_TRUE(tabOnKeyboardTo(screen.mutoo()));
    const platform::Place sound = screen.mutoo().screenPlace();
    const auto seenThere = [&] { return keys.controlAt(sound.left + sound.width / 2, sound.top + sound.height / 2); };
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
