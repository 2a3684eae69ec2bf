// The game's screens in real windows, under a window manager, with the
// player's clicks and keys sent through the X server. Run by
// run-window-tests.sh, which starts the server and the window manager.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QThread>
#include <functional>

#include "frontend/front_end_fixture.h"
#include "platform/qt/screen_window.h"
#include "scores/besttime.h"
#include "scores/score_screens.h"

namespace tumbrix::frontend {
namespace {

using platform::detail::windowOf;

// Long enough for a loaded machine; the checks never time anything.
constexpr int kPatienceMs = 15000;

// Lets the toolkit and the window manager work until `done` holds.
bool waitFor(const std::function<bool()>& done) {
    for (int waited = 0; waited < kPatienceMs; waited += 20) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (done()) return true;
        QThread::msleep(20);
    }
    return done();
}

// The X input tool: the pointer and the keyboard as the player has them,
// through the server and so through the window manager.
void xdotool(const QStringList& args) {
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), args);
    ASSERT_TRUE(tool.waitForFinished(kPatienceMs)) << "xdotool did not answer";
    ASSERT_EQ(tool.exitCode(), 0) << "xdotool " << args.join(' ').toStdString() << ": "
                                  << tool.readAllStandardError().toStdString();
}

// A left click at a point of a screen's client area, in pixels.
void clickAt(const platform::Screen& screen, QPoint pixels) {
    const QPoint at = windowOf(screen)->viewport()->mapToGlobal(pixels);
    xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())});
    xdotool({"click", "1"});
}

void click(const platform::Control& control) {
    const platform::Place p = control.screenPlace();
    clickAt(control.screen(), QPoint((p.left + p.width / 2) / platform::kTwipsPerPixel,
                                     (p.top + p.height / 2) / platform::kTwipsPerPixel));
}

bool active(const platform::Screen& screen) {
    auto* window = windowOf(screen);
    return window && window->isVisible() && window->isActiveWindow();
}

// Whether the desktop shows the screen's client area whole: what the X
// server has on screen there is what the window draws, all but a few pixels
// (a blinking text cursor).
bool seenWhole(const platform::Screen& screen) {
    auto* window = windowOf(screen);
    if (!window) return false;
    const QRect area(window->viewport()->mapToGlobal(QPoint(0, 0)), window->viewport()->size());
    const QImage own = window->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage shown =
        QGuiApplication::primaryScreen()
            ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    if (own.size() != shown.size()) return false;
    long differ = 0;
    for (int y = 0; y < own.height(); ++y)
        for (int x = 0; x < own.width(); ++x) differ += own.pixel(x, y) != shown.pixel(x, y);
    return differ * 100 < static_cast<long>(own.width()) * own.height();
}

class RealWindowTest : public FrontEndTest {
protected:
    scores::ScoreScreens scoreScreens{program};

    // The game screen of level 1, up and active.
    game::Thegame& openLevelOne() {
        testkit::click(levelChooser().imgl(1));
        game::Thegame* g = game();
        EXPECT_NE(g, nullptr);
        EXPECT_TRUE(waitFor([&] { return active(g->screen()); })) << "the game screen never became active";
        return *g;
    }

    // A click on the held game screen, away from the dialog: the dialog is
    // still seen whole afterwards and has the keyboard.
    void clickTheHeldScreenBeside(const platform::Screen& dialog) {
        const platform::Screen& held = game()->screen();
        const QRect over = windowOf(dialog)->geometry().translated(-windowOf(held)->geometry().topLeft());
        const QPoint beside(over.left() > 60 ? 30 : held.width() / platform::kTwipsPerPixel - 30, 30);
        clickAt(held, beside);
        EXPECT_TRUE(waitFor([&] { return active(dialog) && seenWhole(dialog); }))
            << "after a click on the game screen, " << dialog.name() << " is not in front with the keyboard";
    }
};

TEST_F(RealWindowTest, TheNameDialogStaysInFrontAndTakesTheNameTypedAtOnce) {
    game::Thegame& g = openLevelOne();
    click(g.namlb());
    ASSERT_TRUE(waitFor([&] { return nameDialog() && active(nameDialog()->screen()); }))
        << "the name dialog did not open with the keyboard";
    EXPECT_TRUE(waitFor([&] { return seenWhole(nameDialog()->screen()); }));

    clickTheHeldScreenBeside(nameDialog()->screen());

    xdotool({"type", "--delay", "20", "Zed"});
    xdotool({"key", "Return"});
    EXPECT_TRUE(waitFor([&] { return nameDialog() == nullptr; })) << "Enter did not accept the name";
    EXPECT_EQ(program.state.playername, "Zed");
    EXPECT_TRUE(waitFor([&] { return active(g.screen()); })) << "the game screen has the keyboard back";
}

TEST_F(RealWindowTest, ANameTypedAsSoonAsTheDialogOpensIsTaken) {
    game::Thegame& g = openLevelOne();
    click(g.namlb());
    ASSERT_TRUE(waitFor([&] { return nameDialog() && windowOf(nameDialog()->screen())->isVisible(); }))
        << "the name dialog did not open";

    xdotool({"type", "--delay", "20", "Zed"});
    xdotool({"key", "Return"});
    EXPECT_TRUE(waitFor([&] { return nameDialog() == nullptr; })) << "Enter did not accept the name";
    EXPECT_EQ(program.state.playername, "Zed");
}

TEST_F(RealWindowTest, TheScoreWindowStaysInFront) {
    game::Thegame& g = openLevelOne();
    click(g.scoro());
    auto scores = [&] { return scoreScreens.besttime.find(); };
    ASSERT_TRUE(waitFor([&] { return scores() && active(scores()->screen()); }))
        << "the score window did not open with the keyboard";

    clickTheHeldScreenBeside(scores()->screen());
}

}  // namespace
}  // namespace tumbrix::frontend
