// The keyboard is never left on a control the player cannot see or use. As
// the control that has it is hidden, disabled or covered, it goes on, with
// its focus mark: to a control at its very place, else to the default
// button, else to the next in Tab order; and it comes back as soon as the
// control can have it again, unless the player has moved it meanwhile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/screen.h"
#include "support/driver.h"
#include "support/fake_runtime.h"

namespace tumbrix::platform {
namespace {

using testkit::focusMarkShows;
using testkit::grab;
using testkit::pressKey;

// A row of arrows, a panel with a button of its own, Quit, and a pair of
// buttons sharing one place, Mute in front of Sound; a cover and a curtain
// (a frame) lie over the middle arrow once shown.
class KeyboardMovesOnTest : public ::testing::Test {
public:
    testkit::FakeRuntime rt;
    Screen screen{rt.runtime(), "keys", "Keys", 9000, 4500};
    Button& left = screen.button("left", {0, 0, 1000, 500}, {.caption = "Left"});
    Button& middle = screen.button("middle", {1500, 0, 1000, 500}, {.caption = "Middle"});
    Button& right = screen.button("right", {3000, 0, 1000, 500}, {.caption = "Right"});
    Frame& panel = screen.frame("panel", {0, 1000, 2500, 1000}, {});
    Button& inner = panel.button("inner", {250, 250, 1000, 500}, {.caption = "Inner"});
    Button& quit = screen.button("quit", {3000, 1250, 1000, 500}, {.caption = "Quit"});
    Button& sound = screen.button("sound", {4500, 1250, 1000, 500}, {.caption = "Sound"});
    Button& mute = screen.button("mute", {4500, 1250, 1000, 500}, {.caption = "Mute"});
    Button& cover = screen.button("cover", {1500, 0, 1000, 500}, {.caption = "Cover", .visible = false});
    Button& shade = screen.button("shade", {1500, 0, 1000, 500}, {.caption = "Shade", .visible = false, .enabled = false});
    Frame& curtain = screen.frame("curtain", {1250, 0, 1500, 750}, {.visible = false});
    std::vector<std::string> log;

    void SetUp() override {
        for (Button* b : {&left, &middle, &right, &inner, &quit, &sound, &mute, &cover})
            b->onClick = [this, b] { log.push_back(b->name()); };
        screen.show();
        ASSERT_EQ(testkit::activeScreen({&screen}), &screen);
    }

    // The name of the control that has the keyboard, where the player sees
    // its mark; what it is when the mark does not show.
    std::string keyboardSeen() {
        auto* b = dynamic_cast<Button*>(screen.focusControl());
        if (!b) return "nowhere";
        return focusMarkShows(grab(screen), *b) ? b->name() : b->name() + " without its mark";
    }
};

struct MoveCase {
    const char* what;
    // Takes the keyboard from the middle arrow, and gives the arrow back.
    void (*take)(KeyboardMovesOnTest&);
    void (*giveBack)(KeyboardMovesOnTest&);
    const char* goesTo;
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.what; }

class MiddleArrowLost : public KeyboardMovesOnTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MiddleArrowLost, TheKeyboardGoesOnToAControlThePlayerSeesAndComesBack) {
    const MoveCase& c = GetParam();
    ASSERT_TRUE(testkit::tabTo(middle));
    c.take(*this);
    EXPECT_EQ(keyboardSeen(), c.goesTo);
    pressKey(screen, Qt::Key_Space);
    EXPECT_EQ(log, std::vector<std::string>{c.goesTo}) << "Space presses the button that shows the mark";

    log.clear();
    c.giveBack(*this);
    EXPECT_EQ(keyboardSeen(), "middle");
    pressKey(screen, Qt::Key_Return);
    EXPECT_EQ(log, std::vector<std::string>{"middle"});
}

INSTANTIATE_TEST_SUITE_P(
    Keyboard, MiddleArrowLost,
    ::testing::Values(
        MoveCase{"disabled", [](KeyboardMovesOnTest& t) { t.middle.setEnabled(false); },
                 [](KeyboardMovesOnTest& t) { t.middle.setEnabled(true); }, "right"},
        MoveCase{"disabled, with a default button that Enter would press",
                 [](KeyboardMovesOnTest& t) {
                     t.screen.setDefaultButton(&t.quit);
                     t.middle.setEnabled(false);
                 },
                 [](KeyboardMovesOnTest& t) { t.middle.setEnabled(true); }, "quit"},
        MoveCase{"hidden", [](KeyboardMovesOnTest& t) { t.middle.setVisible(false); },
                 [](KeyboardMovesOnTest& t) { t.middle.setVisible(true); }, "right"},
        MoveCase{"covered by a button shown in its place", [](KeyboardMovesOnTest& t) { t.cover.setVisible(true); },
                 [](KeyboardMovesOnTest& t) { t.cover.setVisible(false); }, "cover"},
        MoveCase{"covered by a button brought forward",
                 [](KeyboardMovesOnTest& t) {
                     t.cover.setVisible(true);
                     t.middle.bringToFront();
                     t.cover.bringToFront();
                 },
                 [](KeyboardMovesOnTest& t) { t.middle.bringToFront(); }, "cover"},
        MoveCase{"covered by a button moved over it",
                 [](KeyboardMovesOnTest& t) {
                     t.cover.setLeft(6000);
                     t.cover.setVisible(true);
                     t.cover.setLeft(1500);
                 },
                 [](KeyboardMovesOnTest& t) { t.cover.setLeft(6000); }, "cover"},
        MoveCase{"covered by a disabled button", [](KeyboardMovesOnTest& t) { t.shade.setVisible(true); },
                 [](KeyboardMovesOnTest& t) { t.shade.setVisible(false); }, "right"},
        MoveCase{"covered by a frame", [](KeyboardMovesOnTest& t) { t.curtain.setVisible(true); },
                 [](KeyboardMovesOnTest& t) { t.curtain.setVisible(false); }, "right"},
        MoveCase{"disabled after the arrows beside it",
                 [](KeyboardMovesOnTest& t) {
                     t.right.setEnabled(false);
                     t.left.setEnabled(false);
                     t.middle.setEnabled(false);
                 },
                 [](KeyboardMovesOnTest& t) {
                     t.right.setEnabled(true);
                     t.left.setEnabled(true);
                     t.middle.setEnabled(true);
                 },
                 "inner"},
        MoveCase{"disabled before the arrows beside it, which go on with the keyboard",
                 [](KeyboardMovesOnTest& t) {
                     t.middle.setEnabled(false);
                     t.right.setEnabled(false);
                     t.inner.setEnabled(false);
                     t.left.setEnabled(false);
                 },
                 [](KeyboardMovesOnTest& t) {
                     t.inner.setEnabled(true);
                     t.middle.setEnabled(true);
                     t.left.setEnabled(true);
                     t.right.setEnabled(true);
                 },
                 "quit"},
        MoveCase{"disabled while its screen takes no input",
                 [](KeyboardMovesOnTest& t) {
                     t.screen.setEnabled(false);
                     t.middle.setEnabled(false);
                     t.screen.setEnabled(true);
                 },
                 [](KeyboardMovesOnTest& t) { t.middle.setEnabled(true); }, "right"}));

TEST_F(KeyboardMovesOnTest, TheLastControlInTabOrderHandsTheKeyboardRoundToTheFirst) {
    ASSERT_TRUE(testkit::tabTo(mute));
    mute.setEnabled(false);
    EXPECT_EQ(keyboardSeen(), "left");
}

TEST_F(KeyboardMovesOnTest, AControlInAFrameHandsTheKeyboardOnAsTheFrameIsHiddenOrDisabled) {
    for (const bool hide : {true, false}) {
        SCOPED_TRACE(hide ? "hidden" : "disabled");
        ASSERT_TRUE(testkit::tabTo(inner));
        if (hide) panel.setVisible(false);
        else panel.setEnabled(false);
        EXPECT_EQ(keyboardSeen(), "quit");
        if (hide) panel.setVisible(true);
        else panel.setEnabled(true);
        EXPECT_EQ(keyboardSeen(), "inner");
    }
}

// The player moved the keyboard while the arrow could not have it: it stays
// where they put it.
struct MovedCase {
    const char* what;
    void (*move)(KeyboardMovesOnTest&);
    const char* stays;
};

void PrintTo(const MovedCase& c, std::ostream* os) { *os << c.what; }

class MovedMeanwhile : public KeyboardMovesOnTest, public ::testing::WithParamInterface<MovedCase> {};

TEST_P(MovedMeanwhile, TheKeyboardStaysWhereItWasPut) {
    const MovedCase& c = GetParam();
    ASSERT_TRUE(testkit::tabTo(middle));
    middle.setEnabled(false);
    ASSERT_EQ(keyboardSeen(), "right");
    c.move(*this);
    ASSERT_EQ(keyboardSeen(), c.stays);
    middle.setEnabled(true);
    EXPECT_EQ(keyboardSeen(), c.stays);
}

INSTANTIATE_TEST_SUITE_P(
    Keyboard, MovedMeanwhile,
    ::testing::Values(MovedCase{"Tab", [](KeyboardMovesOnTest& t) { pressKey(t.screen, Qt::Key_Tab); }, "inner"},
                      MovedCase{"Backtab", [](KeyboardMovesOnTest& t) { pressKey(t.screen, Qt::Key_Backtab); }, "left"},
                      MovedCase{"a click", [](KeyboardMovesOnTest& t) { testkit::click(t.quit); }, "quit"},
                      MovedCase{"the game", [](KeyboardMovesOnTest& t) { t.screen.focusOn(t.quit); }, "quit"}));

TEST_F(KeyboardMovesOnTest, WithNoControlToTakeItTheKeyboardGoesToTheFirstThatCan) {
    ASSERT_TRUE(testkit::tabTo(middle));
    for (Button* b : {&left, &right, &inner, &quit, &mute}) b->setEnabled(false);
    middle.setEnabled(false);
    EXPECT_EQ(keyboardSeen(), "nowhere");
    pressKey(screen, Qt::Key_Return);
    EXPECT_TRUE(log.empty());
    quit.setEnabled(true);
    EXPECT_EQ(keyboardSeen(), "quit") << "the first control that can take it";
    middle.setEnabled(true);
    EXPECT_EQ(keyboardSeen(), "middle");
}

// Mute and Sound share one place; a click on either brings the other in
// front, by bringing it forward or by hiding itself and showing the other.
// Pressed from the keyboard, each hands the keyboard to the other, which
// shows the mark, so that the next Enter presses it.
struct SwapCase {
    const char* what;
    void (*swap)(Button& from, Button& to);
    bool bothShown;  // Sound lies under Mute, or is hidden
};

void PrintTo(const SwapCase& c, std::ostream* os) { *os << c.what; }

class SoundPair : public KeyboardMovesOnTest, public ::testing::WithParamInterface<SwapCase> {};

TEST_P(SoundPair, EachTakesTheKeyboardFromTheOtherItReplaces) {
    const SwapCase& c = GetParam();
    sound.onClick = [&] {
        log.push_back("sound");
        c.swap(sound, mute);
    };
    mute.onClick = [&] {
        log.push_back("mute");
        c.swap(mute, sound);
    };
    sound.setVisible(c.bothShown);
    ASSERT_TRUE(testkit::tabTo(mute));
    pressKey(screen, Qt::Key_Return);
    EXPECT_EQ(keyboardSeen(), "sound");
    pressKey(screen, Qt::Key_Return);
    EXPECT_EQ(keyboardSeen(), "mute");
    pressKey(screen, Qt::Key_Space);
    EXPECT_EQ(keyboardSeen(), "sound");
    EXPECT_EQ(log, (std::vector<std::string>{"mute", "sound", "mute"}));
}

INSTANTIATE_TEST_SUITE_P(Keyboard, SoundPair,
                         ::testing::Values(SwapCase{"BroughtForward", [](Button&, Button& to) { to.bringToFront(); }, true},
                                           SwapCase{"HiddenThenShown",
                                                    [](Button& from, Button& to) {
                                                        from.setVisible(false);
                                                        to.setVisible(true);
                                                    },
                                                    false},
                                           SwapCase{"ShownThenHidden",
                                                    [](Button& from, Button& to) {
                                                        to.setVisible(true);
                                                        to.bringToFront();
                                                        from.setVisible(false);
                                                    },
                                                    false}),
                         [](const ::testing::TestParamInfo<SwapCase>& info) { return std::string(info.param.what); });

// The arrows as the game has them: a press disables them all for a turn of
// a few ticks, whose last tick enables them again. Each press on the arrow
// that Tab reached turns its line; meanwhile the keyboard shows on the next
// control in Tab order.
TEST_F(KeyboardMovesOnTest, AnArrowDisabledForItsTurnHasTheKeyboardBackForTheNextPress) {
    Timer& turn = screen.timer("turn", 10);
    int ticks = 0;
    std::vector<std::string> turns;
    const std::vector<Button*> arrows{&right, &middle, &left};
    for (Button* arrow : arrows) {
        arrow->onClick = [&, arrow] {
            turns.push_back(arrow->name());
            for (Button* b : arrows) b->setEnabled(false);
            ticks = 0;
            turn.setEnabled(true);
        };
    }
    turn.onTick = [&] {
        if (++ticks < 4) return;
        turn.setEnabled(false);
        for (Button* b : arrows) b->setEnabled(true);
    };

    ASSERT_TRUE(testkit::tabTo(middle));
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Return}) {
        pressKey(screen, key);
        EXPECT_EQ(keyboardSeen(), "inner") << "during the turn";
        rt.advance(100);
        EXPECT_EQ(keyboardSeen(), "middle") << "after the turn";
    }
    EXPECT_EQ(turns, (std::vector<std::string>{"middle", "middle", "middle"}));
}

}  // namespace
}  // namespace tumbrix::platform
