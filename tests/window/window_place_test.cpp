// Where the windows open under a window manager: centred by their client
// areas, the name dialog on the game screen wherever the player has moved
// it, the others on the desktop; and a screen shown again comes back where
// it stood.
#include <QGuiApplication>
#include <QScreen>
#include <cstdlib>

#include "frontend/about_box.h"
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

// The client area's place on the desktop comes to rest at `where`; a
// failure tells where it stands instead.
::testing::AssertionResult comesToRestAt(const platform::Screen& screen, QRect where) {
    if (waitFor([&] { return clientOnDesktop(screen) == where; })) return ::testing::AssertionSuccess();
    const QRect at = clientOnDesktop(screen);
    return ::testing::AssertionFailure() << screen.name() << " stands at " << at.x() << "," << at.y() << ", not at "
                                         << where.x() << "," << where.y();
}

// The client area centred on the desktop, to the pixel that halving rounds off.
QRect centredOnDesktop(const platform::Screen& screen) {
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize size = windowOf(screen)->size();
    return QRect(desktop.topLeft() + QPoint((desktop.width() - size.width()) / 2,
                                            (desktop.height() - size.height()) / 2),
                 size);
}

// Window managers that frame a window only after it is mapped hand it back
// framed or not as it is hidden; the title screen hidden by the about box
// and by a game, and shown again each time, stays where it stood.
TEST_F(RealWindowTest, TheTitleScreenComesBackWhereItStoodAndTheAboutBoxOpensCentredEachTime) {
    Welcm& w = startAndWait();
    ASSERT_TRUE(waitFor([&] { return active(w.screen()); })) << "the title screen never became active";
    const QRect title = centredOnDesktop(w.screen());
    ASSERT_TRUE(comesToRestAt(w.screen(), title)) << "the title opens centred";

    for (int round = 1; round <= 4; ++round) {
        SCOPED_TRACE("about box, round " + std::to_string(round));
        click(*w.aboute);
        ASSERT_TRUE(waitFor([&] { return front.abwt.find() && active(front.abwt.find()->screen()); }))
            << "the about box did not open with the keyboard";
        Abwt& about = *front.abwt.find();
        EXPECT_TRUE(comesToRestAt(about.screen(), centredOnDesktop(about.screen())));
        click(*about.closeabout);
        ASSERT_TRUE(waitFor([&] { return active(w.screen()); })) << "Close did not bring the title back";
        EXPECT_TRUE(comesToRestAt(w.screen(), title));
    }

    click(*w.play);
    click(w.imgl(1));
    ASSERT_TRUE(waitFor([&] { return game() && active(game()->screen()); })) << "level 1 opened no active game screen";
    EXPECT_TRUE(comesToRestAt(game()->screen(), centredOnDesktop(game()->screen())));
    click(game()->slctlev());
    ASSERT_TRUE(waitFor([&] { return active(w.screen()); }))
        << "Select level did not bring the title back";
    EXPECT_TRUE(comesToRestAt(w.screen(), title));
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
