// The keyboard is never left on a control the player cannot see or use, nor
// taken from one the game disables for a moment. Disabled where it stands,
// the control that has it keeps it, held, with its focus mark: keys reach no
// other control meanwhile, Tab goes on from it, and it takes them again as
// it is enabled. Hidden, moved or covered, it hands the keyboard on, with
// its mark: to a control at its very place, else to the default button,
// else to the next in Tab order; and it comes back as soon as the control
// can have it again. Moved by the player meanwhile, it stays where they put it.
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
    // Every button seen with the mark.
    std::vector<std::string> marks() { return testkit::marksShown(grab(screen), screen); }
};

// Disabled where it stands, the middle arrow keeps the keyboard, held.
struct HoldCase {
    const char* what;
    // Disables the middle arrow, with the keyboard on it, and enables it again.
    void (*take)(KeyboardMovesOnTest&);
    void (*giveBack)(KeyboardMovesOnTest&);
};

void PrintTo(const HoldCase& c, std::ostream* os) { *os << c.what; }

class MiddleArrowHeld : public KeyboardMovesOnTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(MiddleArrowHeld, TheArrowKeepsTheKeyboardAndKeysReachNoOtherControl) {
    const HoldCase& c = GetParam();
    ASSERT_TRUE(testkit::tabTo(middle));
    c.take(*this);
    EXPECT_EQ(keyboardSeen(), "middle");
    EXPECT_EQ(marks(), std::vector<std::string>{"middle"});
    pressKey(screen, Qt::Key_Space);
    pressKey(screen, Qt::Key_Return);
    EXPECT_EQ(log, std::vector<std::string>{}) << "no button takes a key while the arrow holds the keyboard";

    c.giveBack(*this);
    EXPECT_EQ(keyboardSeen(), "middle");
    pressKey(screen, Qt::Key_Return);
    EXPECT_EQ(log, std::vector<std::string>{"middle"});
}

INSTANTIATE_TEST_SUITE_P(
    Keyboard, MiddleArrowHeld,
    ::testing::Values(
        HoldCase{"disabled", [](KeyboardMovesOnTest& t) { t.middle.setEnabled(false); },
                 [](KeyboardMovesOnTest& t) { t.middle.setEnabled(true); }},
        HoldCase{"disabled, with a default button that Enter would press",
                 [](KeyboardMovesOnTest& t) {
                     t.screen.setDefaultButton(&t.quit);
                     t.middle.setEnabled(false);
                 },
                 [](KeyboardMovesOnTest& t) { t.middle.setEnabled(true); }},
        HoldCase{"disabled after the arrows beside it",
                 [](KeyboardMovesOnTest& t) {
                     t.right.setEnabled(false);
                     t.left.setEnabled(false);
                     t.middle.setEnabled(false);
                 },
                 [](KeyboardMovesOnTest& t) {
                     t.right.setEnabled(true);
                     t.left.setEnabled(true);
                     t.middle.setEnabled(true);
                 }},
        HoldCase{"disabled before the arrows beside it, which are enabled again first",
                 [](KeyboardMovesOnTest& t) {
                     t.middle.setEnabled(false);
                     t.right.setEnabled(false);
                     t.inner.setEnabled(false);
                     t.left.setEnabled(false);
                 },
                 [](KeyboardMovesOnTest& t) {
                     t.inner.setEnabled(true);
                     t.left.setEnabled(true);
                     t.right.setEnabled(true);
                     t.middle.setEnabled(true);
                 }},
        HoldCase{"disabled while its screen takes no input",
                 [](KeyboardMovesOnTest& t) {
                     t.screen.setEnabled(false);
                     t.middle.setEnabled(false);
                     t.screen.setEnabled(true);
                 },
                 [](KeyboardMovesOnTest& t) { t.middle.setEnabled(true); }},
        HoldCase{"disabled while another window has the keyboard",
                 [](KeyboardMovesOnTest& t) {
                     Screen other(t.rt.runtime(), "other", "Other", 3000, 1500);
                     other.show();
                     ASSERT_EQ(testkit::activeScreen({&t.screen, &other}), &other);
                     t.middle.setEnabled(false);
                     t.screen.show();
                     ASSERT_EQ(testkit::activeScreen({&t.screen, &other}), &t.screen);
                 },
                 [](KeyboardMovesOnTest& t) { t.middle.setEnabled(true); }}));

// While the middle arrow holds the keyboard, the game goes on, one event at
// a time. Once it shows a control that takes the keyboard and was not in
// view (as play opens after the shuffle that Start began), the keyboard goes
// on from the arrow as Tab would.
struct GoOnCase {
    const char* what;
    void (*event)(KeyboardMovesOnTest&);
    const char* keyboard;
};

void PrintTo(const GoOnCase& c, std::ostream* os) { *os << c.what; }

class WhileHeld : public KeyboardMovesOnTest, public ::testing::WithParamInterface<GoOnCase> {};

TEST_P(WhileHeld, TheKeyboardGoesOnOnlyAsTheGameShowsAControlThatTakesIt) {
    cover.setLeft(6000);
    shade.setLeft(7500);
    ASSERT_TRUE(testkit::tabTo(middle));
    rt.runtime().dispatch([&] { middle.setEnabled(false); });
    ASSERT_EQ(keyboardSeen(), "middle");
    rt.runtime().dispatch([&] { GetParam().event(*this); });
    EXPECT_EQ(keyboardSeen(), GetParam().keyboard);
}

INSTANTIATE_TEST_SUITE_P(
    Keyboard, WhileHeld,
    ::testing::Values(GoOnCase{"shows a button", [](KeyboardMovesOnTest& t) { t.cover.setVisible(true); }, "right"},
                      GoOnCase{"shows a disabled button", [](KeyboardMovesOnTest& t) { t.shade.setVisible(true); },
                               "middle"},
                      GoOnCase{"shows a button and then enables the arrow",
                               [](KeyboardMovesOnTest& t) {
                                   t.cover.setVisible(true);
                                   t.middle.setEnabled(true);
                               },
                               "middle"},
                      GoOnCase{"disables and enables the buttons in view",
                               [](KeyboardMovesOnTest& t) {
                                   for (Button* b : {&t.right, &t.quit}) b->setEnabled(false);
                                   for (Button* b : {&t.right, &t.quit}) b->setEnabled(true);
                               },
                               "middle"}));

// Hidden, moved or covered, the middle arrow hands the keyboard on.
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
        MoveCase{"hidden", [](KeyboardMovesOnTest& t) { t.middle.setVisible(false); },
                 [](KeyboardMovesOnTest& t) { t.middle.setVisible(true); }, "right"},
        MoveCase{"hidden, with a default button that Enter would press",
                 [](KeyboardMovesOnTest& t) {
                     t.screen.setDefaultButton(&t.quit);
                     t.middle.setVisible(false);
                 },
                 [](KeyboardMovesOnTest& t) { t.middle.setVisible(true); }, "quit"},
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
        MoveCase{"hidden after the arrows beside it are disabled",
                 [](KeyboardMovesOnTest& t) {
                     t.right.setEnabled(false);
                     t.left.setEnabled(false);
                     t.middle.setVisible(false);
                 },
                 [](KeyboardMovesOnTest& t) {
                     t.right.setEnabled(true);
                     t.left.setEnabled(true);
                     t.middle.setVisible(true);
                 },
                 "inner"},
        MoveCase{"hidden before the arrows beside it, which go on with the keyboard",
                 [](KeyboardMovesOnTest& t) {
                     t.middle.setVisible(false);
                     t.right.setVisible(false);
                     t.inner.setVisible(false);
                     t.left.setVisible(false);
                 },
                 [](KeyboardMovesOnTest& t) {
                     t.inner.setVisible(true);
                     t.middle.setVisible(true);
                     t.left.setVisible(true);
                     t.right.setVisible(true);
                 },
                 "quit"},
        MoveCase{"held, then hidden",
                 [](KeyboardMovesOnTest& t) {
                     t.middle.setEnabled(false);
                     t.middle.setVisible(false);
                 },
                 [](KeyboardMovesOnTest& t) {
                     t.middle.setVisible(true);
                     t.middle.setEnabled(true);
                 },
                 "right"},
        MoveCase{"held, then moved",
                 [](KeyboardMovesOnTest& t) {
                     t.middle.setEnabled(false);
                     t.middle.setLeft(6000);
                 },
                 [](KeyboardMovesOnTest& t) { t.middle.setEnabled(true); }, "right"},
        MoveCase{"held, then covered by a button shown in its place",
                 [](KeyboardMovesOnTest& t) {
                     t.middle.setEnabled(false);
                     t.cover.setVisible(true);
                 },
                 [](KeyboardMovesOnTest& t) {
                     t.cover.setVisible(false);
                     t.middle.setEnabled(true);
                 },
                 "cover"}));

TEST_F(KeyboardMovesOnTest, TheLastControlInTabOrderHandsTheKeyboardRoundToTheFirst) {
    ASSERT_TRUE(testkit::tabTo(mute));
    sound.setVisible(false);
    mute.setVisible(false);
    EXPECT_EQ(keyboardSeen(), "left");
}

// A frame's control is held as the frame is disabled, and hands the
// keyboard on as the frame is hidden.
TEST_F(KeyboardMovesOnTest, AControlInAFrameIsHeldAsTheFrameIsDisabledAndGoesOnAsItIsHidden) {
    for (const bool hide : {true, false}) {
        SCOPED_TRACE(hide ? "hidden" : "disabled");
        ASSERT_TRUE(testkit::tabTo(inner));
        if (hide) panel.setVisible(false);
        else panel.setEnabled(false);
        EXPECT_EQ(keyboardSeen(), hide ? "quit" : "inner");
        if (hide) panel.setVisible(true);
        else panel.setEnabled(true);
        EXPECT_EQ(keyboardSeen(), "inner");
    }
}

// The player moved the keyboard while the arrow could not have it, held or
// lent: it stays where they put it. Tab and Backtab go on from where the
// keyboard stood: from the held arrow, or from the one it was lent to.
struct MovedCase {
    const char* what;
    void (*move)(KeyboardMovesOnTest&);
    const char* staysFromHeld;
    const char* staysFromLent;
};

void PrintTo(const MovedCase& c, std::ostream* os) { *os << c.what; }

class MovedMeanwhile : public KeyboardMovesOnTest, public ::testing::WithParamInterface<MovedCase> {};

TEST_P(MovedMeanwhile, TheKeyboardStaysWhereItWasPut) {
    const MovedCase& c = GetParam();
    for (const bool held : {true, false}) {
        SCOPED_TRACE(held ? "held by the disabled arrow" : "lent by the hidden arrow");
        ASSERT_TRUE(testkit::tabTo(middle));
        if (held) middle.setEnabled(false);
        else middle.setVisible(false);
        ASSERT_EQ(keyboardSeen(), held ? "middle" : "right");
        c.move(*this);
        const char* stays = held ? c.staysFromHeld : c.staysFromLent;
        ASSERT_EQ(keyboardSeen(), stays);
        middle.setEnabled(true);
        middle.setVisible(true);
        EXPECT_EQ(keyboardSeen(), stays);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keyboard, MovedMeanwhile,
    ::testing::Values(
        MovedCase{"Tab", [](KeyboardMovesOnTest& t) { pressKey(t.screen, Qt::Key_Tab); }, "right", "inner"},
        MovedCase{"Backtab", [](KeyboardMovesOnTest& t) { pressKey(t.screen, Qt::Key_Backtab); }, "left", "left"},
        MovedCase{"a click", [](KeyboardMovesOnTest& t) { testkit::click(t.quit); }, "quit", "quit"},
        MovedCase{"the game", [](KeyboardMovesOnTest& t) { t.screen.focusOn(t.quit); }, "quit", "quit"}));

TEST_F(KeyboardMovesOnTest, WithNoControlToTakeItTheKeyboardGoesToTheFirstThatCan) {
    ASSERT_TRUE(testkit::tabTo(middle));
    for (Button* b : {&left, &right, &inner, &quit, &mute}) b->setEnabled(false);
    middle.setVisible(false);
    EXPECT_EQ(keyboardSeen(), "nowhere");
    pressKey(screen, Qt::Key_Return);
    EXPECT_TRUE(log.empty());
    quit.setEnabled(true);
    EXPECT_EQ(keyboardSeen(), "quit") << "the first control that can take it";
    middle.setVisible(true);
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
// a quarter of a second, whose last tick enables them again. The arrow that
// Tab reached keeps the keyboard through each turn, with its mark, and no
// other control shows one: a key pressed during the turn reaches no control,
// and one pressed after it turns the line again.
struct PressCase {
    const char* what;
    struct Press {
        Qt::Key key;
        int msAfterTheOneBefore;
    };
    std::vector<Press> presses;
    int turns;
};

void PrintTo(const PressCase& c, std::ostream* os) { *os << c.what; }

class ArrowPresses : public KeyboardMovesOnTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(ArrowPresses, OnlyAPressOnceTheTurnIsOverTurnsTheLineAgain) {
    const PressCase& c = GetParam();
    Timer& turn = screen.timer("turn", 50);
    int ticks = 0;
    const std::vector<Button*> arrows{&right, &middle, &left};
    for (Button* arrow : arrows) {
        arrow->onClick = [&, arrow] {
            log.push_back(arrow->name());
            for (Button* b : arrows) b->setEnabled(false);
            ticks = 0;
            turn.setEnabled(true);
        };
    }
    turn.onTick = [&] {
        if (++ticks < 5) return;
        turn.setEnabled(false);
        for (Button* b : arrows) b->setEnabled(true);
    };

    ASSERT_TRUE(testkit::tabTo(middle));
    for (const PressCase::Press& press : c.presses) {
        rt.advance(press.msAfterTheOneBefore);
        pressKey(screen, press.key);
        ASSERT_FALSE(middle.enabled()) << "a turn runs";
        EXPECT_EQ(marks(), std::vector<std::string>{"middle"}) << "during the turn";
    }
    rt.advance(1000);
    EXPECT_EQ(keyboardSeen(), "middle") << "after the turns";
    EXPECT_EQ(log, std::vector<std::string>(static_cast<std::size_t>(c.turns), "middle"));
}

INSTANTIATE_TEST_SUITE_P(
    Keyboard, ArrowPresses,
    ::testing::Values(
        PressCase{"each press a second after the one before",
                  {{Qt::Key_Return, 0}, {Qt::Key_Space, 1000}, {Qt::Key_Return, 1000}},
                  3},
        PressCase{"Enter again 0.12 s after Enter, and a second later",
                  {{Qt::Key_Return, 0}, {Qt::Key_Return, 120}, {Qt::Key_Return, 1000}},
                  2},
        PressCase{"Space 0.12 s after Enter, and Enter a second later",
                  {{Qt::Key_Return, 0}, {Qt::Key_Space, 120}, {Qt::Key_Return, 1000}},
                  2}));

}  // namespace
}  // namespace tumbrix::platform
