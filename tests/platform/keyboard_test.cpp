// Tab, Space and Enter reach only buttons the player can see and use: shown,
// enabled and not covered at their centre by another control. (Where the
// keyboard goes from one that stops being so: keyboard_moves_on_test.cpp.)
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <QString>

#include "platform/controls.h"
#include "platform/screen.h"
#include "support/driver.h"
#include "support/fake_runtime.h"

namespace tumbrix::platform {
namespace {

using testkit::pressKey;
using testkit::tabRound;

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

class KeyboardTest : public ::testing::Test {
public:
    testkit::FakeRuntime rt;
    Screen screen{rt.runtime(), "keys", "Keys", 6000, 4500};
    Button& other = screen.button("other", {3000, 0, 1000, 500}, {.caption = "Other"});
    Button& target = screen.button("target", {0, 0, 1000, 500}, {.caption = "Target"});
    Button& cover = screen.button("cover", {0, 0, 1000, 500}, {.caption = "Cover", .visible = false});
    Frame& panel = screen.frame("panel", {0, 0, 2000, 1000}, {.visible = false});
    std::vector<std::string> log;

    void logClicks(Button& b) {
        b.onClick = [this, &b] { log.push_back(b.name()); };
    }
};

struct KeyCase {
    const char* what;
    void (*change)(KeyboardTest&);
    // The button that Space and Enter press after the change; "" for none.
    const char* keyboard;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.what; }

class TargetState : public KeyboardTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(TargetState, TabSpaceAndEnterReachTheButtonOnlyWhenThePlayerCanUseIt) {
    const KeyCase& c = GetParam();
    screen.setDefaultButton(&other);
    screen.setInitialFocus(&target);
    screen.show();
    ASSERT_EQ(screen.focusControl(), &target);
    logClicks(target);
    logClicks(other);
    logClicks(cover);

    // The focus was on the button before it changed.
    c.change(*this);
    pressKey(screen, Qt::Key_Space);
    pressKey(screen, Qt::Key_Return);
    const std::string pressed = c.keyboard;
    EXPECT_EQ(log, (pressed.empty() ? std::vector<std::string>{} : std::vector<std::string>{pressed, pressed}));
    EXPECT_EQ(contains(tabRound(screen), "target"), c.keyboard == std::string("target"));
}

INSTANTIATE_TEST_SUITE_P(
    Keyboard, TargetState,
    ::testing::Values(KeyCase{"shown, enabled, uncovered", [](KeyboardTest&) {}, "target"},
                      KeyCase{"hidden", [](KeyboardTest& t) { t.target.setVisible(false); }, "other"},
                      KeyCase{"disabled where it stands, holding the keyboard",
                              [](KeyboardTest& t) { t.target.setEnabled(false); }, ""},
                      KeyCase{"covered by a button", [](KeyboardTest& t) { t.cover.setVisible(true); }, "cover"},
                      KeyCase{"covered by a frame", [](KeyboardTest& t) { t.panel.setVisible(true); }, "other"},
                      KeyCase{"brought in front of the button that covered it",
                              [](KeyboardTest& t) {
                                  t.cover.setVisible(true);
                                  t.target.bringToFront();
                              },
                              "target"},
                      KeyCase{"overlapped away from its centre",
                              [](KeyboardTest& t) {
                                  t.cover.setLeft(600);
                                  t.cover.setVisible(true);
                              },
                              "target"}));

TEST_F(KeyboardTest, AClickOnAControlInFrontGivesNoFocusToTheButtonBehind) {
    screen.show();
    cover.setVisible(true);
    cover.setEnabled(false);
    testkit::click(target);
    EXPECT_EQ(screen.focusControl(), nullptr);
    cover.setVisible(false);
    testkit::click(target);
    EXPECT_EQ(screen.focusControl(), &target);
}

TEST_F(KeyboardTest, EnterPressesNothingWhenNeitherTheFocusNorTheDefaultTakesTheKeyboard) {
    screen.setDefaultButton(&target);
    screen.setInitialFocus(&other);
    screen.show();
    logClicks(target);
    logClicks(other);
    logClicks(cover);
    other.setEnabled(false);
    cover.setEnabled(false);
    cover.setVisible(true);
    pressKey(screen, Qt::Key_Return);
    EXPECT_TRUE(log.empty());
}

TEST_F(KeyboardTest, AButtonMayLetTheKeyboardReachItUnderAnother) {
    // Close lies under OK at the same place; only the keyboard reaches it.
    Button& close = screen.button("close", {0, 2000, 1000, 500}, {.caption = "Close", .keyboardWhenCovered = true});
    Button& ok = screen.button("ok", {0, 2000, 1000, 500}, {.caption = "OK"});
    screen.setDefaultButton(&ok);
    screen.show();
    logClicks(close);
    logClicks(ok);
    const std::vector<std::string> round = tabRound(screen);
    EXPECT_TRUE(contains(round, "close"));
    EXPECT_TRUE(contains(round, "ok"));
    ASSERT_TRUE(testkit::tabTo(close));
    pressKey(screen, Qt::Key_Space);
    pressKey(screen, Qt::Key_Return);
    // The keyboard gone elsewhere, the pointer reaches the button in front.
    pressKey(screen, Qt::Key_Tab);
    testkit::click(close);
    EXPECT_EQ(log, (std::vector<std::string>{"close", "close", "ok"}));
}

// The button that has the keyboard is one the player sees: one reached under
// another lies in front of it while it has the keyboard, with its focus
// mark, and the pointer reaches it there; it goes back under as the
// keyboard leaves it, whichever way, and Tab goes on in the order it was
// given.
TEST_F(KeyboardTest, AButtonReachedUnderAnotherLiesInFrontWhileItHasTheKeyboard) {
    // Tab goes to OK, then to Close, which lies under it.
    Button& ok = screen.button("ok", {0, 2000, 1000, 500}, {.caption = "OK"});
    Button& close = screen.button("close", {0, 2000, 1000, 500}, {.caption = "Close", .keyboardWhenCovered = true});
    ok.bringToFront();
    screen.setDefaultButton(&ok);
    screen.show();
    ASSERT_EQ(testkit::activeScreen({&screen}), &screen);
    logClicks(close);
    logClicks(ok);
    const auto inFront = [&] { return screen.controlAt(500, 2250); };
    const QImage okSeen = testkit::grab(screen).copy(0, 133, 67, 34);

    ASSERT_TRUE(testkit::tabTo(ok));
    ASSERT_EQ(inFront(), &ok);
    pressKey(screen, Qt::Key_Tab);
    ASSERT_EQ(screen.focusControl(), &close);
    EXPECT_EQ(inFront(), &close);
    EXPECT_TRUE(testkit::focusMarkShows(testkit::grab(screen), close));
    pressKey(screen, Qt::Key_Return);
    EXPECT_EQ(log, std::vector<std::string>{"close"}) << "Enter presses the button seen";

    pressKey(screen, Qt::Key_Backtab);
    EXPECT_EQ(screen.focusControl(), &ok) << "Backtab goes back to the button it uncovers";
    EXPECT_EQ(inFront(), &ok);
    EXPECT_TRUE(testkit::focusMarkShows(testkit::grab(screen), ok));

    // Left by Tab to the next control, and by a click on another.
    pressKey(screen, Qt::Key_Tab);
    ASSERT_EQ(inFront(), &close);
    pressKey(screen, Qt::Key_Tab);
    EXPECT_NE(screen.focusControl(), &close);
    EXPECT_EQ(inFront(), &ok);
    ASSERT_TRUE(testkit::tabTo(close));
    testkit::click(other);
    EXPECT_EQ(inFront(), &ok);
    EXPECT_EQ(testkit::grab(screen).copy(0, 133, 67, 34), okSeen) << "OK shows as it did before";
    testkit::click(ok);
    EXPECT_EQ(log, (std::vector<std::string>{"close", "ok"}));
}

// While another window has the keyboard, the button keeps its place in
// front: the keyboard comes back to it.
TEST_F(KeyboardTest, AButtonReachedUnderAnotherStaysInFrontWhileAnotherWindowIsActive) {
    Button& ok = screen.button("ok", {0, 2000, 1000, 500}, {.caption = "OK"});
    Button& close = screen.button("close", {0, 2000, 1000, 500}, {.caption = "Close", .keyboardWhenCovered = true});
    ok.bringToFront();
    Screen second(rt.runtime(), "second", "Second", 3000, 1500);
    screen.show();
    ASSERT_EQ(testkit::activeScreen({&screen}), &screen);
    ASSERT_TRUE(testkit::tabTo(close));
    second.show();
    ASSERT_EQ(testkit::activeScreen({&screen, &second}), &second);
    EXPECT_EQ(screen.controlAt(500, 2250), &close);
    screen.show();
    ASSERT_EQ(testkit::activeScreen({&screen, &second}), &screen);
    EXPECT_EQ(screen.focusControl(), &close);
    EXPECT_EQ(screen.controlAt(500, 2250), &close);
}

// A button that something came in front of while it had the keyboard (as
// Sound comes in front of Mute, clicked) stays behind it: it is not one
// reached from the keyboard under another. The keyboard went on to the
// button in front, and is there as the window comes back.
TEST_F(KeyboardTest, AButtonCoveredWhileItHasTheKeyboardStaysBehindWhenTheWindowComesBack) {
    Screen second(rt.runtime(), "second", "Second", 3000, 1500);
    screen.show();
    ASSERT_EQ(testkit::activeScreen({&screen}), &screen);
    testkit::click(target);
    ASSERT_EQ(screen.focusControl(), &target);
    cover.setVisible(true);
    second.show();
    ASSERT_EQ(testkit::activeScreen({&screen, &second}), &second);
    screen.show();
    ASSERT_EQ(testkit::activeScreen({&screen, &second}), &screen);
    EXPECT_EQ(screen.controlAt(500, 250), &cover);
    EXPECT_EQ(screen.focusControl(), &cover);
}

TEST_F(KeyboardTest, TabGoesOnWhenTheButtonThatHadTheFocusIsHidden) {
    screen.show();
    // A click gives the button the focus (and makes the window the active one).
    testkit::click(target);
    ASSERT_EQ(screen.focusControl(), &target);
    target.setVisible(false);
    EXPECT_EQ(tabRound(screen), (std::vector<std::string>{"other"}));
}

TEST_F(KeyboardTest, TheKeyboardGoesBackToTheFirstButtonThePlayerCanUse) {
    screen.show();
    ASSERT_TRUE(testkit::tabTo(target));
    screen.focusFirst();
    EXPECT_EQ(screen.focusControl(), &other);
    // Past the ones the player cannot use.
    other.setEnabled(false);
    target.setVisible(false);
    cover.setVisible(true);
    screen.focusFirst();
    EXPECT_EQ(screen.focusControl(), &cover);
}

// A note shown over a screen gives its Close the keyboard: as the screen is
// shown when it is not yet, else at once; a Close the player cannot use
// leaves the keyboard where it was.
TEST_F(KeyboardTest, TheKeyboardGoesToTheControlAskedForAsSoonAsTheScreenShows) {
    Button& close = panel.button("close", {500, 500, 1000, 400}, {.caption = "Close"});
    screen.setInitialFocus(&other);
    panel.setVisible(true);
    screen.focusOn(close);
    screen.show();
    ASSERT_EQ(testkit::activeScreen({&screen}), &screen);
    EXPECT_EQ(screen.focusControl(), &close);

    ASSERT_TRUE(testkit::tabTo(other));
    screen.focusOn(close);
    EXPECT_EQ(screen.focusControl(), &close);
    logClicks(close);
    pressKey(screen, Qt::Key_Space);
    EXPECT_EQ(log, std::vector<std::string>{"close"});

    ASSERT_TRUE(testkit::tabTo(other));
    close.setEnabled(false);
    screen.focusOn(close);
    EXPECT_EQ(screen.focusControl(), &other);
}

// While a note shows it holds the keyboard: Tab and Backtab stay on its
// Close, and what is typed reaches no box, not even one clicked where it
// shows beside the note; Space and Enter press Close alone. Once the note is
// gone, Tab goes round the screen again.
class NoteKeyboardTest : public KeyboardTest {
public:
    TextBox& box = screen.textBox("box", {0, 2000, 3000, 400}, {});
    ListBox& list = screen.listBox("list", {4000, 1000, 1500, 1500}, {});
    // Over all of the box but its last 100 twips; the list lies beside it.
    Frame& note = screen.frame("note", {0, 1000, 3500, 1300}, {.visible = false, .note = true});
    Button& close = note.button("close", {1000, 600, 1200, 400}, {.caption = "Close"});
};

TEST_F(NoteKeyboardTest, ANoteThatShowsHoldsTheKeyboard) {
    screen.setInitialFocus(&box);
    screen.show();
    ASSERT_EQ(screen.focusControl(), &box);
    close.onClick = [this] {
        log.push_back("close");
        note.setVisible(false);
        screen.setDefaultButton(&other);
    };
    logClicks(other);
    for (const Qt::Key closing : {Qt::Key_Space, Qt::Key_Return}) {
        SCOPED_TRACE(closing == Qt::Key_Space ? "Space" : "Enter");
        log.clear();
        note.setVisible(true);
        screen.setDefaultButton(&close);
        screen.focusOn(close);
        EXPECT_EQ(tabRound(screen), std::vector<std::string>{"close"});
        pressKey(screen, Qt::Key_Backtab);
        EXPECT_EQ(screen.focusControl(), &close);
        testkit::clickAt(screen, 1500, 2370);
        EXPECT_EQ(screen.focusControl(), &close) << "a click on the box beside the note";
        testkit::typeText(screen, QStringLiteral("Zed"));
        EXPECT_EQ(box.text(), "");
        pressKey(screen, closing);
        EXPECT_EQ(log, std::vector<std::string>{"close"});
        EXPECT_FALSE(note.visible());
        const std::vector<std::string> round = tabRound(screen);
        EXPECT_TRUE(contains(round, "box"));
        EXPECT_TRUE(contains(round, "list"));
        EXPECT_TRUE(contains(round, "other"));
    }
}

// The ring that shows where the keyboard is stands out on any face: on a
// plain one, pale or of a middle shade on either side, and on a dark or
// light picture.
TEST_F(KeyboardTest, TheFocusMarkShowsOnEveryFace) {
    Button& dark = screen.button("dark", {0, 1500, 1575, 495}, {.picture = "about/close"});
    Button& light = screen.button("light", {0, 2500, 1575, 495}, {.picture = "about/background"});
    Button& brown = screen.button("brown", {2000, 1500, 1575, 495}, {.caption = "Close", .back = {192, 96, 48}});
    Button& grey = screen.button("grey", {2000, 2500, 1575, 495}, {.caption = "Close", .back = {140, 140, 140}});
    screen.show();
    ASSERT_EQ(testkit::activeScreen({&screen}), &screen);
    for (Button* b : {&target, &dark, &light, &brown, &grey}) {
        EXPECT_FALSE(testkit::focusMarkShows(testkit::grab(screen), *b)) << b->name() << " before it has the focus";
        ASSERT_TRUE(testkit::tabTo(*b));
        EXPECT_TRUE(testkit::focusMarkShows(testkit::grab(screen), *b)) << b->name();
    }
}

// A dialog opened from the active window takes the keyboard at once: the
// player types and presses Enter without pointing first.
class DialogKeyboardTest : public KeyboardTest {
public:
    Screen dialog{rt.runtime(), "dialog", "Dialog", 4500, 3000};
    ListBox& list = dialog.listBox("list", {150, 150, 3000, 1500}, {});
    TextBox& box = dialog.textBox("box", {150, 1800, 3000, 400}, {});
    Button& ok = dialog.button("ok", {150, 2400, 1000, 400}, {.caption = "Ok"});

    void open(Control& first) {
        screen.show();
        testkit::click(target);
        ASSERT_EQ(testkit::activeScreen({&screen}), &screen);
        for (const char* name : {"Ann", "Bob", "Cy"}) list.addItem(name);
        logClicks(ok);
        dialog.setDefaultButton(&ok);
        dialog.setOwner(&screen);
        dialog.setInitialFocus(&first);
        dialog.show();
        screen.setEnabled(false);
    }
};

TEST_F(DialogKeyboardTest, TypingGoesToTheFirstBoxAndEnterToTheDefaultButton) {
    open(box);
    EXPECT_EQ(testkit::activeScreen({&screen, &dialog}), &dialog);
    testkit::typeOnKeyboard(QStringLiteral("Zed"));
    EXPECT_EQ(box.text(), "Zed");
    testkit::pressOnKeyboard(Qt::Key_Return);
    EXPECT_EQ(log, std::vector<std::string>{"ok"});
}

TEST_F(DialogKeyboardTest, TheArrowKeysMoveThroughAListThatStartsWithNothingPicked) {
    open(list);
    testkit::pressOnKeyboard(Qt::Key_Tab);
    testkit::pressOnKeyboard(Qt::Key_Backtab);
    EXPECT_EQ(list.listIndex(), -1) << "the keyboard alone picks nothing";
    testkit::pressOnKeyboard(Qt::Key_Down);
    EXPECT_EQ(list.selectedText(), "Ann");
    testkit::pressOnKeyboard(Qt::Key_Down);
    testkit::pressOnKeyboard(Qt::Key_Down);
    testkit::pressOnKeyboard(Qt::Key_Up);
    EXPECT_EQ(list.selectedText(), "Bob");
    testkit::pressOnKeyboard(Qt::Key_Return);
    EXPECT_EQ(log, std::vector<std::string>{"ok"});
}

}  // namespace
}  // namespace tumbrix::platform
