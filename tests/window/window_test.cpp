// Dialogs in real windows under a window manager: they stay in front of the
// screen they hold and take the keyboard.
#include "platform/qt/screen_window.h"
#include "scores/besttime.h"
#include "window/real_window.h"

namespace tumbrix::frontend {
namespace {

using platform::detail::windowOf;

TEST_F(RealWindowTest, TheNameDialogStaysInFrontAndTakesTheNameTypedAtOnce) {
    ASSERT_NE(openNameDialog(), nullptr);
    game::Thegame& screen = *game();
    EXPECT_TRUE(waitFor([&] { return seenWhole(nameDialog()->screen()); }));

    clickTheHeldScreenBeside(nameDialog()->screen());

    xdotool({"type", "--delay", "20", "Zed"});
    xdotool({"key", "Return"});
    EXPECT_TRUE(waitFor([&] { return nameDialog() == nullptr; })) << "Enter did not accept the name";
    EXPECT_EQ(program.state.playername, "Zed");
    EXPECT_TRUE(waitFor([&] { return active(screen.screen()); })) << "the game screen has the keyboard back";
}

TEST_F(RealWindowTest, ANameTypedAsSoonAsTheDialogOpensIsTaken) {
    game::Thegame* screen = openLevelOne();
    ASSERT_NE(screen, nullptr);
    click(screen->namlb());
    ASSERT_TRUE(waitFor([&] { return nameDialog() && windowOf(nameDialog()->screen())->isVisible(); }))
        << "the name dialog did not open";

    xdotool({"type", "--delay", "20", "Zed"});
    xdotool({"key", "Return"});
    EXPECT_TRUE(waitFor([&] { return nameDialog() == nullptr; })) << "Enter did not accept the name";
    EXPECT_EQ(program.state.playername, "Zed");
}

TEST_F(RealWindowTest, TheScoreWindowStaysInFront) {
    game::Thegame* screen = openLevelOne();
    ASSERT_NE(screen, nullptr);
    click(screen->scoro());
    auto scores = [&] { return scoreScreens.besttime.find(); };
    ASSERT_TRUE(waitFor([&] { return scores() && active(scores()->screen()); }))
        << "the score window did not open with the keyboard";

    clickTheHeldScreenBeside(scores()->screen());
}

}  // namespace
}  // namespace tumbrix::frontend
