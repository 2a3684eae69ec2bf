// Screens and controls driven through their real widgets, offscreen.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/controls.h"
#include "platform/screen.h"
#include "platform/screen_slot.h"
#include "support/driver.h"
#include "support/fake_runtime.h"

namespace tumbrix::platform {
namespace {

using testkit::click;
using testkit::clickAt;
using testkit::moveTo;

// Each test gets a fresh fake runtime and a 6000 × 4500 twip screen named "test".
class ScreenTest : public ::testing::Test {
protected:
    testkit::FakeRuntime rt;
    // `rt` is declared before `screen`, so it is built first and destroyed last.
    std::unique_ptr<Screen> screen = std::make_unique<Screen>(rt.runtime(), "test", "Test", 6000, 4500);
    std::vector<std::string> log;

    void logClicks(Control& c) {
        // Entries read as name, index, then " click". Controls that are not in an array show an
        // index of -1, as in "p-1 click".
        c.onClick = [this, &c] { log.push_back(c.name() + std::to_string(c.index()) + " click"); };
    }
};

TEST_F(ScreenTest, ClientAreaIsMeasuredInTwips) {
    screen->show();
    const QImage image = testkit::grab(*screen);
    // A screen of 6000 × 4500 twips gives 400 × 300 pixels, that is, 15 twips a pixel.
    EXPECT_EQ(image.size(), QSize(400, 300));
}

TEST_F(ScreenTest, ButtonsAndFramesLieInFrontOfPicturesAndLabelsWhateverIsBroughtForward) {
    Button& button = screen->button("b", {0, 0, 1500, 1500}, {.caption = "B"});
    Picture& picture = screen->picture("p", {0, 0, 1500, 1500}, {});
    Label& label = screen->label("l", {0, 0, 1500, 1500}, {.caption = "L"});
    screen->show();
    picture.bringToFront();
    label.bringToFront();
    EXPECT_EQ(screen->controlAt(750, 750), &button);
    button.setVisible(false);
    EXPECT_EQ(screen->controlAt(750, 750), &label);
    picture.bringToFront();
    EXPECT_EQ(screen->controlAt(750, 750), &picture);

    logClicks(picture);
    logClicks(label);
    // Only the frontmost picture gets the click; the label behind it gets nothing.
    clickAt(*screen, 750, 750);
    EXPECT_EQ(log, (std::vector<std::string>{"p-1 click"}));
}

// A note is made with its screen and shown later: by then the screen may
// have brought other controls forward.
TEST_F(ScreenTest, ANoteLiesInFrontOfEveryControlWhateverIsMadeOrBroughtForwardAfterIt) {
    // The note is made first and hidden, so by its order alone it would lie behind every control
    // made after it.
    Frame& note = screen->frame("note", {0, 0, 3000, 1500}, {.visible = false, .note = true});
    // The message is a child of the note and is placed relative to it.
    Label& message = note.label("message", {0, 0, 3000, 600}, {.caption = "Message"});
    Button& early = screen->button("early", {0, 0, 1500, 1500}, {.caption = "Early"});
    Frame& panel = screen->frame("panel", {1500, 0, 1500, 1500}, {});
    Button& later = screen->button("later", {0, 900, 3000, 600}, {.caption = "Later"});
    early.bringToFront();
    screen->show();
    note.setVisible(true);
    panel.bringToFront();
    for (const Control* c : std::initializer_list<const Control*>{&early, &panel, &later}) {
        EXPECT_TRUE(note.inFrontOf(*c)) << c->name();
        EXPECT_FALSE(c->inFrontOf(note)) << c->name();
    }
    // The message covers the note's top 600 twips across its full 3000 width, so both points in
    // that band hit the message, while (2000, 1200) hits the note itself.
    EXPECT_EQ(screen->controlAt(300, 300), &message);
    EXPECT_EQ(screen->controlAt(2000, 300), &message);
    EXPECT_EQ(screen->controlAt(2000, 1200), &note);
    logClicks(later);
    // The point lies on both the note and the later button; the note takes the click.
    clickAt(*screen, 300, 1200);
    EXPECT_TRUE(log.empty()) << "a click on the note reaches nothing behind it";
    note.setVisible(false);
    // With the note hidden, early (which was brought forward) lies ahead of later at this point,
    // even though later was made after it.
    EXPECT_EQ(screen->controlAt(300, 1200), &early);
}

TEST_F(ScreenTest, ControlsMadeLaterLieInFrontAndArrayElementsKeepTheirNumbers) {
    Picture& a = screen->picture("cell", 20, {0, 0, 1050, 1050}, {});
    // Stacking follows the order of making, not the element number: b, element 10, is made last
    // and lies in front.
    Picture& b = screen->picture("cell", 10, {0, 0, 1050, 1050}, {});
    screen->show();
    EXPECT_TRUE(b.inFrontOf(a));
    EXPECT_EQ(&screen->pictures("cell")[20], &a);
    EXPECT_EQ(&screen->pictures("cell")[10], &b);
    a.bringToFront();
    EXPECT_EQ(screen->controlAt(500, 500), &a);
}

TEST_F(ScreenTest, LabelArraysAreAddressedByNameAndElementNumber) {
    Label& t = screen->label("letter", 3, {0, 0, 300, 300}, {.caption = "T"});
    Label& u = screen->label("letter", 1, {300, 0, 300, 300}, {});
    // Element 2 exists, so has(2) is true, but it is hidden and so left out of `shown`.
    screen->label("letter", 2, {600, 0, 300, 300}, {}).setVisible(false);
    screen->show();
    const LabelArray& letters = screen->labels("letter");
    EXPECT_EQ(&letters[3], &t);
    EXPECT_EQ(&letters[1], &u);
    EXPECT_EQ(t.index(), 3);
    EXPECT_EQ(screen->find("letter", 1), &u);
    EXPECT_TRUE(letters.has(2));
    EXPECT_FALSE(letters.has(0));
    std::string shown;
    // Elements come in rising element number even though 3 was made first. With 1 captionless,
    // this gives "1" + "" + "3" + "T" = "13T".
    for (const auto& [element, label] : letters.elements())
        if (label->visible()) shown += std::to_string(element) + label->caption();
    EXPECT_EQ(shown, "13T");
}

TEST_F(ScreenTest, AMissingArrayOrElementIsAProgramError) {
    // The threadsafe style runs each death statement in a freshly started process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    screen->label("letter", 1, {0, 0, 300, 300}, {});
    screen->picture("cell", 1, {0, 0, 300, 300}, {});
    EXPECT_DEATH(screen->labels("letter")[2], "letter\\(2\\) does not exist");
    EXPECT_DEATH(screen->pictures("cell")[0], "cell\\(0\\) does not exist");
    // An array asked for as the wrong kind fails like a missing one: "letter" exists only as
    // labels.
    EXPECT_DEATH(screen->pictures("letter"), "control array letter does not exist on test");
    EXPECT_DEATH(screen->labels("cell"), "control array cell does not exist on test");
}

TEST_F(ScreenTest, ADisabledPictureRaisesNoEventsAndShieldsWhatLiesBehind) {
    Picture& behind = screen->picture("behind", {0, 0, 1500, 1500}, {});
    Picture& front = screen->picture("front", {0, 0, 1500, 1500}, {.enabled = false});
    screen->show();
    for (Picture* p : {&behind, &front}) {
        logClicks(*p);
        p->onMouseMove = [this, p](const MouseEvent&) { log.push_back(p->name() + " move"); };
        p->onMouseUp = [this, p](const MouseEvent&) { log.push_back(p->name() + " up"); };
    }
    moveTo(*screen, 300, 300);
    moveTo(*screen, 600, 600);
    clickAt(*screen, 600, 600);
    // gtest streams the message only on failure, so `front()` is called only when the log is not
    // empty.
    EXPECT_TRUE(log.empty()) << log.front();

    front.setEnabled(true);
    moveTo(*screen, 900, 900);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "front move");
    log.clear();
    clickAt(*screen, 900, 900, Qt::RightButton);
    clickAt(*screen, 900, 900);
    // Moves raised during the clicks are removed. The right click raises only an up, while the
    // left click raises an up and a click.
    std::erase(log, "front move");
    EXPECT_EQ(log, (std::vector<std::string>{"front up", "front up", "front-1 click"}));
}

// The place covers 1500 to 2999 twips on each axis, inclusive.
TEST_F(ScreenTest, MouseEventsCarryTheButtonAndAPlaceInsideTheControl) {
    Picture& p = screen->picture("p", {1500, 1500, 1500, 1500}, {});
    screen->show();
    // The pointer lands exactly on the control's place, not a pixel beside it.
    EXPECT_EQ(screen->controlAt(1500, 1500), &p);
    EXPECT_EQ(screen->controlAt(1499, 1500), nullptr);
    EXPECT_EQ(screen->controlAt(2999, 2999), &p);
    EXPECT_EQ(screen->controlAt(3000, 2999), nullptr);
    std::vector<MouseEvent> ups;
    p.onMouseUp = [&](const MouseEvent& e) { ups.push_back(e); };
    clickAt(*screen, 1800, 2100, Qt::RightButton);
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0].button, kRightButton);
    // The coordinates are relative to the control: 1800 − 1500 = 300 and 2100 − 1500 = 600.
    EXPECT_EQ(ups[0].x, 300);
    EXPECT_EQ(ups[0].y, 600);
}

TEST_F(ScreenTest, EnterPressesTheDefaultButtonOnlyWhileVisibleEnabledAndInFront) {
    Button& start = screen->button("start", {300, 300, 1020, 750}, {.caption = "Start"});
    // The hidden cover spans the whole screen; when shown, it lies over the start button.
    Frame& cover = screen->frame("cover", {0, 0, 6000, 4500}, {.visible = false});
    screen->setDefaultButton(&start);
    screen->show();
    logClicks(start);

    struct Case {
        const char* what;
        bool visible, enabled, covered;
        bool pressed;
    };
    const Case cases[] = {
        {"visible, enabled, in front", true, true, false, true},
        {"hidden", false, true, false, false},
        {"disabled", true, false, false, false},
        {"covered by a frame", true, true, true, false},
    };
    // Each case sets all three states, so nothing carries over from the case before.
    for (const Case& c : cases) {
        log.clear();
        start.setVisible(c.visible);
        start.setEnabled(c.enabled);
        cover.setVisible(c.covered);
        testkit::pressKey(*screen, Qt::Key_Return);
        EXPECT_EQ(log.size(), c.pressed ? 1u : 0u) << c.what;
    }
}

TEST_F(ScreenTest, TabMovesTheFocusAndSpaceClicksTheFocusedButton) {
    Button& first = screen->button("first", {0, 0, 1000, 500}, {.caption = "1"});
    Button& hidden = screen->button("hidden", {0, 600, 1000, 500}, {.caption = "h", .visible = false});
    Button& second = screen->button("second", {0, 1200, 1000, 500}, {.caption = "2"});
    screen->show();
    logClicks(first);
    logClicks(hidden);
    logClicks(second);
    testkit::pressKey(*screen, Qt::Key_Tab);
    EXPECT_EQ(screen->focusControl(), &first);
    testkit::pressKey(*screen, Qt::Key_Tab);
    // The second Tab skips the hidden button and moves straight from first to second.
    EXPECT_EQ(screen->focusControl(), &second);
    testkit::pressKey(*screen, Qt::Key_Space);
    EXPECT_EQ(log, (std::vector<std::string>{"second-1 click"}));
}

TEST_F(ScreenTest, ADisabledScreenTakesNoInputButItsTimersGoOn) {
    Button& b = screen->button("b", {0, 0, 1500, 1500}, {.caption = "B"});
    Timer& t = screen->timer("t", 100);
    int ticks = 0;
    t.onTick = [&] { ++ticks; };
    screen->show();
    logClicks(b);
    t.setEnabled(true);
    screen->setEnabled(false);
    click(b);
    rt.advance(250);
    EXPECT_TRUE(log.empty());
    // Running 250 ms with an interval of 100 gives ticks at 100 and 200, while the screen is
    // disabled.
    EXPECT_EQ(ticks, 2);
    screen->setEnabled(true);
    click(b);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(ScreenTest, AHiddenScreenTakesNoInput) {
    Button& b = screen->button("b", {0, 0, 1500, 1500}, {.caption = "B"});
    screen->show();
    logClicks(b);
    screen->hide();
    click(b);
    EXPECT_TRUE(log.empty());
}

TEST_F(ScreenTest, FramesHoldTheirControlsRelativeToThemAndHideThem) {
    Frame& frame = screen->frame("box", {1500, 1500, 3000, 1500}, {.caption = "Box"});
    Button& yes = frame.button("yes", {300, 300, 720, 420}, {.caption = "Yes"});
    screen->show();
    // Frame-relative places add to the frame's own: 1500 + 300 = 1800.
    EXPECT_EQ(yes.screenPlace(), (Place{1800, 1800, 720, 420}));
    logClicks(yes);
    // The point (2100, 2000) lies inside yes, which spans 1800–2519 across and 1800–2219 down.
    clickAt(*screen, 2100, 2000);
    EXPECT_EQ(log.size(), 1u);
    frame.setVisible(false);
    EXPECT_FALSE(yes.showing());
    clickAt(*screen, 2100, 2000);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(ScreenTest, AFrameCaptionChangesOnScreen) {
    // A white back lets the caption change show up as different pixels.
    Frame& frame = screen->frame("box", {300, 300, 4500, 1500}, {.caption = "One", .back = {255, 255, 255}});
    screen->show();
    const QImage before = testkit::grab(*screen);
    frame.setCaption("Highest Scores - Level 13");
    EXPECT_EQ(frame.caption(), "Highest Scores - Level 13");
    EXPECT_NE(testkit::grab(*screen), before) << "the longer caption is drawn";
}

TEST_F(ScreenTest, TheTextBoxMaximumHoldsForTypingAndPasting) {
    TextBox& box = screen->textBox("name", {300, 300, 3000, 400}, {.maxLength = 5});
    int changes = 0;
    box.onChange = [&] { ++changes; };
    screen->setInitialFocus(&box);
    screen->show();
    testkit::typeText(*screen, QStringLiteral("abcdefgh"));
    EXPECT_EQ(box.text(), "abcde");
    // Only five changes are raised for eight keystrokes; the keys beyond the maximum raise none.
    EXPECT_EQ(changes, 5);
    box.setText("");
    testkit::paste(*screen, QStringLiteral("0123456789"));
    EXPECT_EQ(box.text(), "01234");
    // Text set from code is cut to the maximum as well: "far t".
    box.setText("far too long");
    EXPECT_EQ(box.text(), "far t");
}

TEST_F(ScreenTest, TextIsOneByteACharacter) {
    TextBox& box = screen->textBox("name", {300, 300, 3000, 400}, {});
    screen->setInitialFocus(&box);
    screen->show();
    testkit::typeText(*screen, QString::fromUtf8("Jos\xc3\xa9"));
    // The two UTF-8 bytes typed for é are stored as the single byte 0xE9.
    EXPECT_EQ(box.text(), "Jos\xe9");
}

TEST_F(ScreenTest, PickingFromTheListRaisesClickWithTheSelection) {
    ListBox& list = screen->listBox("names", {300, 300, 3000, 1500}, {});
    list.addItem("Ann");
    list.addItem("Bob");
    screen->show();
    std::vector<std::string> picked;
    list.onClick = [&] { picked.push_back(list.selectedText()); };
    // Nothing is selected until an item is picked.
    EXPECT_EQ(list.listIndex(), -1);
    EXPECT_EQ(list.selectedText(), "");
    testkit::clickListItem(list, 1);
    EXPECT_EQ(picked, (std::vector<std::string>{"Bob"}));
    EXPECT_EQ(list.listIndex(), 1);
    list.clear();
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.selectedText(), "");
}

TEST_F(ScreenTest, TheCloseBoxGoesToTheScreensHandler) {
    int closes = 0;
    screen->onCloseBox = [&] { ++closes; };
    screen->show();
    testkit::pressCloseBox(*screen);
    EXPECT_EQ(closes, 1);
    // The handler runs, but the screen stays visible; closing is left to the handler.
    EXPECT_TRUE(screen->visible());
}

// A screen of its own kind, kept in a slot, for the discard cases.
struct DialogScreen {
    // Builds two timers, at 100 and 150 ms, plus an ok button. The timers start disabled, as the
    // check after rebuilding relies on.
    explicit DialogScreen(Runtime& rt) : s(rt, "dialog", "Dialog", 3000, 3000) {
        tick = &s.timer("tick", 100);
        other = &s.timer("other", 150);
        ok = &s.button("ok", {0, 0, 1000, 500}, {.caption = "Ok"});
    }
    Screen& screen() { return s; }
    Screen s;
    Timer* tick;
    Timer* other;
    Button* ok;
};

// The tick at 100 discards the screen. The rest of its own handler still runs, but "other", due at
// 150, never does.
TEST_F(ScreenTest, AScreenMayDiscardItselfFromItsOwnTickAndNothingOfItRunsAfter) {
    int builds = 0;
    ScreenSlot<DialogScreen> slot(rt.runtime(), [&] {
        ++builds;
        return std::make_unique<DialogScreen>(rt.runtime());
    });
    std::vector<std::string> ticks;
    auto& d = slot.show();
    d.tick->onTick = [&] {
        ticks.push_back("tick");
        slot.discard();
        ticks.push_back("after discard");
    };
    d.other->onTick = [&] { ticks.push_back("other"); };
    d.tick->setEnabled(true);
    d.other->setEnabled(true);
    rt.advance(1000);
    EXPECT_EQ(ticks, (std::vector<std::string>{"tick", "after discard"}));
    EXPECT_FALSE(slot.exists());

    // Built afresh on the next showing.
    slot.show();
    EXPECT_EQ(builds, 2);
    // The rebuilt screen starts with its tick disabled again; nothing carries over from the
    // discarded one.
    EXPECT_FALSE(slot.find()->tick->enabled());
}

TEST_F(ScreenTest, AClickMayDiscardItsOwnScreen) {
    ScreenSlot<DialogScreen> slot(rt.runtime(), [&] { return std::make_unique<DialogScreen>(rt.runtime()); });
    auto& d = slot.show();
    int clicks = 0;
    d.ok->onClick = [&] {
        ++clicks;
        slot.discard();
    };
    click(*d.ok);
    // Pending work is run before the checks, since the discard happens inside the click handler.
    testkit::settle();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(slot.exists());
}

// Both ticks fall due at 100. a's runs first and discards b before b's tick runs; a then ticks at
// 100, 200, 300, 400 and 500.
TEST_F(ScreenTest, ATickMayDiscardAnotherScreenWhoseTickIsAlsoDue) {
    ScreenSlot<DialogScreen> a(rt.runtime(), [&] { return std::make_unique<DialogScreen>(rt.runtime()); });
    ScreenSlot<DialogScreen> b(rt.runtime(), [&] { return std::make_unique<DialogScreen>(rt.runtime()); });
    std::vector<std::string> ticks;
    a.show().tick->onTick = [&] {
        ticks.push_back("a");
        b.discard();
    };
    b.show().tick->onTick = [&] { ticks.push_back("b"); };
    // a is enabled before b, so a's tick runs ahead at every tied time.
    a.get().tick->setEnabled(true);
    b.get().tick->setEnabled(true);
    rt.advance(500);
    EXPECT_EQ(ticks, (std::vector<std::string>{"a", "a", "a", "a", "a"}));
}

TEST_F(ScreenTest, NoHandlerRunsAfterTheProgramHasEnded) {
    Button& b = screen->button("b", {0, 0, 1500, 1500}, {.caption = "B"});
    Timer& t = screen->timer("t", 100);
    int ticks = 0;
    t.onTick = [&] {
        ++ticks;
        // The first tick, at 100, ends the program; the ticks due from 200 to 500 and the later
        // click run no handler, and the end is counted once.
        rt.runtime().endProgram();
    };
    screen->show();
    logClicks(b);
    t.setEnabled(true);
    rt.advance(500);
    click(b);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(rt.end.ends, 1);
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace tumbrix::platform
