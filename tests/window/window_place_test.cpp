// Where the windows open under a window manager once the player has moved
// the game screen: the name dialog on the game screen, the new-score dialog
// and the score window in the middle of the desktop.
#include <QGuiApplication>
#include <QScreen>
#include <cstdlib>

#include "platform/qt/screen_window.h"
#include "scores/besttime.h"
#include "scores/congrat.h"
#include "window/real_window.h"

namespace tumbrix::frontend {
namespace {

using platform::detail::windowOf;

// The middle of a screen's client area on the desktop.
QPoint middle(const platform::Screen& screen) { return windowOf(screen)->geometry().center(); }

// Client areas centred on each other, to the pixel that halving rounds off.
::testing::AssertionResult centredOn(const platform::Screen& screen, QPoint at) {
    const QPoint off = middle(screen) - at;
    if (std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << screen.name() << " opens " << off.x() << "," << off.y()
                                         << " pixels away from the middle it belongs to";
}

TEST_F(RealWindowTest, TheNameDialogOpensOnTheMovedGameScreenAndTheScoreWindowsOnTheDesktop) {
    game::Thegame* opened = openLevelOne();
    ASSERT_NE(opened, nullptr);
    const platform::Screen& held = opened->screen();
    const QPoint desktop = QGuiApplication::primaryScreen()->geometry().center();
    ASSERT_TRUE(centredOn(held, desktop)) << "the game screen opens in the middle of the desktop";

    xdotool({"windowmove", "--sync", windowId(held), "20", "40"});
    ASSERT_TRUE(waitFor([&] { return (middle(held) - desktop).manhattanLength() > 200; }))
        << "the window manager did not move the game screen";
    const QPoint game = middle(held);

    click(opened->namlb());
    ASSERT_TRUE(waitFor([&] { return nameDialog() && active(nameDialog()->screen()); }));
    EXPECT_TRUE(centredOn(nameDialog()->screen(), game));
    click(*nameDialog()->cnclname);

    ASSERT_TRUE(waitFor([&] { return active(held); }));
    click(opened->scoro());
    auto scores = [&] { return scoreScreens.besttime.find(); };
    ASSERT_TRUE(waitFor([&] { return scores() && active(scores()->screen()); }));
    EXPECT_TRUE(centredOn(scores()->screen(), desktop));
    click(*scores()->closebest);

    ASSERT_TRUE(waitFor([&] { return active(held); }));
    rt.runtime().dispatch([&] {
        if (program.showNewScoreDialog()) opened->screen().setEnabled(false);
    });
    auto congrat = [&] { return scoreScreens.congrat.find(); };
    ASSERT_TRUE(waitFor([&] { return congrat() && active(congrat()->screen()); }));
    EXPECT_TRUE(centredOn(congrat()->screen(), desktop));
    EXPECT_TRUE(waitFor([&] { return seenWhole(congrat()->screen()); })) << "in front of the game screen";
}

}  // namespace
}  // namespace tumbrix::frontend
