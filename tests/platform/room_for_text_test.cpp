// A caption shows whole: it is measured as it is painted, a label given
// room grows within it as far as its caption needs, and a note makes way
// for its message, its Close and frame moving and growing, its screen
// growing as a last resort.
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "platform/controls.h"
#include "platform/note_layout.h"
#include "platform/qt/control_item.h"
#include "platform/screen.h"
#include "support/driver.h"
#include "support/fake_runtime.h"

namespace tumbrix::platform {
namespace {

// About `lines` lines of the 10-point bold text below, 3000 twips wide.
std::string words(int lines) {
    std::string text;
    for (int i = 0; i < lines * 2; ++i) text += "Some words. ";
    return text;
}

class RoomForText : public ::testing::Test {
protected:
    testkit::FakeRuntime rt;
    Screen screen{rt.runtime(), "s", "S", 6000, 3000};
};

struct CaptionCase {
    const char* what;
    Align align;
    bool wordWrap;
    std::string caption;
};
void PrintTo(const CaptionCase& c, std::ostream* os) { *os << c.what; }

class MeasuredAsPainted : public RoomForText, public ::testing::WithParamInterface<CaptionCase> {};

// The ink of a painted caption fills the rectangle measured for it: from
// its first line to its last, and where it is aligned.
TEST_P(MeasuredAsPainted, TheCaptionsInkFillsItsMeasure) {
    const CaptionCase& c = GetParam();
    const Label& label = screen.label("label", {300, 300, 3000, 2400},
                                      {.caption = c.caption,
                                       .font = {"Times New Roman", 12, true},
                                       .align = c.align,
                                       .wordWrap = c.wordWrap,
                                       .back = kWhite});
    screen.show();
    const QImage seen = testkit::grab(screen);
    const QRect box = detail::paintedPixels(label);
    QRect ink;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (testkit::pixel(seen, x, y) != kWhite) ink |= QRect(x, y, 1, 1);
    const QRect text = detail::paintedCaption(label);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_TRUE(text.contains(ink)) << "ink " << ink.x() << "," << ink.y() << " " << ink.width() << " x "
                                    << ink.height() << " beyond the measure " << text.x() << "," << text.y() << " "
                                    << text.width() << " x " << text.height();
    // The space above a capital and below the baseline is a few pixels.
    EXPECT_LE(ink.top() - text.top(), 6);
    EXPECT_LE(text.bottom() - ink.bottom(), 6);
    EXPECT_LE(ink.left() - text.left(), 3);
    EXPECT_LE(text.right() - ink.right(), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Caption, MeasuredAsPainted,
    ::testing::Values(CaptionCase{"one line, left", Align::Left, false, "Some words."},
                      CaptionCase{"wrapped at words, centred", Align::Centre, true, words(4)},
                      CaptionCase{"lines broken at character 13, right", Align::Right, true, "One\rtwo\r\nThree"},
                      CaptionCase{"a word longer than a line", Align::Centre, true,
                                  "/home/someone/games/tumbrix/shared/the-scores-of-the-whole-family/Bestscores"}));

TEST_F(RoomForText, ALabelGrowsDownThenUpWithinItsRoomAndComesBackWithAShortCaption) {
    const Place built{600, 1200, 3000, 300};
    const Place room{600, 600, 3000, 1500};
    Label& label = screen.label("label", built, {.font = {"Arial", 10, true}, .wordWrap = true, .room = room});
    const auto bottom = [](const Label& l) { return l.top() + l.height(); };

    label.setCaption("Short.");
    EXPECT_EQ(label.place(), built);

    label.setCaption(words(3));
    ASSERT_GT(label.captionHeight(), built.height);
    ASSERT_LT(label.captionHeight(), room.top + room.height - built.top) << "the text is to fit below";
    EXPECT_EQ(label.top(), built.top) << "down first";
    EXPECT_EQ(label.height(), label.captionHeight());

    label.setCaption(words(5));
    ASSERT_GT(label.captionHeight(), room.top + room.height - built.top);
    ASSERT_LT(label.captionHeight(), room.height);
    EXPECT_EQ(bottom(label), room.top + room.height) << "then up";
    EXPECT_EQ(label.height(), label.captionHeight());

    label.setCaption(words(20));
    EXPECT_EQ(label.place(), room) << "no more than the room";

    label.setCaption("Short.");
    EXPECT_EQ(label.place(), built);
}

TEST_F(RoomForText, ANoteMakesWayForItsMessageAndIsAsBuiltOnceHidden) {
    const Place builtNote{300, 150, 3300, 1500};
    const Place builtClose{1150, 1050, 1000, 375};
    Frame& note = screen.frame("note", builtNote, {.visible = false, .note = true});
    Label& message = note.label("message", {0, 150, 3300, 900},
                                {.font = {"Arial", 10, true}, .align = Align::Centre, .wordWrap = true});
    Button& close = note.button("close", builtClose, {.caption = "Close"});
    NoteLayout layout(note, message, close);

    // Each message's text ends above Close, and the note within the screen,
    // as far from its bottom as from its top.
    for (int lines : {2, 5, 12, 2}) {
        SCOPED_TRACE(std::to_string(lines) + " lines");
        message.setCaption(words(lines));
        note.setVisible(true);
        layout.fit();
        EXPECT_LE(message.top() + message.captionHeight(), close.top());
        EXPECT_LE(message.captionHeight(), message.height());
        EXPECT_LE(close.top() + close.height(), note.height());
        EXPECT_EQ(close.left(), builtClose.left);
        EXPECT_EQ(note.top(), builtNote.top);
        EXPECT_LE(note.top() + note.height() + builtNote.top, screen.height());
        if (message.captionHeight() <= builtClose.top - 150) {
            EXPECT_EQ(note.place(), builtNote) << "a message that fits leaves the note as built";
            EXPECT_EQ(screen.height(), 3000);
        }
    }
    message.setCaption(words(12));
    layout.fit();
    ASSERT_GT(screen.height(), 3000) << "a long message grows the screen";
    note.setVisible(false);
    layout.fit();
    EXPECT_EQ(note.place(), builtNote);
    EXPECT_EQ(close.place(), builtClose);
    EXPECT_EQ(screen.height(), 3000);
}

}  // namespace
}  // namespace tumbrix::platform
