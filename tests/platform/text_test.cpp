// Game text is one byte a character in the Windows-1252 set: what the
// player sees and types is that set, and nothing outside it gets in.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <memory>

#include "platform/controls.h"
#include "platform/qt/charset.h"
#include "platform/qt/control_item.h"
#include "platform/qt/screen_window.h"
#include "platform/screen.h"
#include "support/driver.h"
#include "support/fake_runtime.h"

namespace tumbrix::platform {
namespace {

// Checks single bytes against the characters they must show as, then round-trips every byte value
// from 0 to 255 through toQString and fromQString to show the mapping loses nothing either way.
TEST(Charset, BytesShowAsTheirCharactersAndComeBackUnchanged) {
    struct Case {
        unsigned char byte;
        char16_t shown;
    };
    // Spans plain ASCII, the 0x80 to 0x9F range where the set places punctuation and letters
    // instead of control codes, and 0x81, which comes back as U+0081 so that it still round-trips.
    const Case cases[] = {
        {0x41, u'A'},    {0x80, u'\u20AC'}, {0x85, u'\u2026'}, {0x8A, u'\u0160'}, {0x92, u'\u2019'},
        {0x99, u'\u2122'}, {0x9F, u'\u0178'}, {0x81, u'\u0081'}, {0xA0, u'\u00A0'}, {0xE9, u'\u00E9'},
        {0xFF, u'\u00FF'},
    };
    for (const Case& c : cases) {
        const std::string text(1, static_cast<char>(c.byte));
        EXPECT_EQ(detail::toQString(text), QString(QChar(c.shown))) << int(c.byte);
    }
    std::string every;
    // All 256 byte values, the zero byte included, held in one std::string whose length is
    // explicit, so no byte ends the text early.
    for (int b = 0; b < 256; ++b) every.push_back(static_cast<char>(b));
    EXPECT_EQ(detail::fromQString(detail::toQString(every)), every);
}

class TextTest : public ::testing::Test {
protected:
    testkit::FakeRuntime rt;
    std::unique_ptr<Screen> screen = std::make_unique<Screen>(rt.runtime(), "test", "Test", 6000, 4500);

    // Reaches the QLineEdit behind a TextBox; the dynamic_cast expects the box's item to be a
    // TextBoxItem.
    QLineEdit* edit(const TextBox& box) { return dynamic_cast<detail::TextBoxItem*>(box.item())->edit(); }
};

TEST_F(TextTest, CaptionsTextAndListItemsShowInTheSet) {
    TextBox& box = screen->textBox("box", {300, 300, 3000, 400}, {.text = "Wait\x85"});
    ListBox& list = screen->listBox("list", {300, 900, 3000, 1500}, {});
    list.addItem("\x80 5");
    screen->setCaption("Jos\xe9\x99");
    screen->show();
    // The edit shows U+2026 for byte 0x85, so the bytes are converted when they are put on screen,
    // not only when they are read back.
    EXPECT_EQ(edit(box)->text(), QString::fromUtf8("Wait\u2026"));
    EXPECT_EQ(dynamic_cast<detail::ListBoxItem*>(list.item())->list()->item(0)->text(), QString::fromUtf8("\u20AC 5"));
    EXPECT_EQ(detail::windowOf(*screen)->windowTitle(), QString::fromUtf8("Jos\u00E9\u2122"));
}

TEST_F(TextTest, TypedAndPastedTextKeepsOnlyCharactersOfTheSet) {
    TextBox& box = screen->textBox("box", {300, 300, 3000, 400}, {.maxLength = 10});
    int changes = 0;
    box.onChange = [&] { ++changes; };
    screen->setInitialFocus(&box);
    screen->show();

    struct Case {
        const char* what;
        void (*enter)(const Screen&, const QString&);
        const char* utf8;
        std::string bytes;
        int changes;
    };
    // Each case gives the UTF-8 entered, the bytes the box must then hold and the onChange count:
    // pasting a, U+2603, b and U+0160 keeps a, b and 0x8A and fires one change, while a paste with
    // nothing in the set fires none.
    const Case cases[] = {
        {"typed letters of the set", testkit::typeText, "\u00E9\u20AC\u2026", "\xe9\x80\x85", 3},
        {"a typed character outside the set", testkit::typeText, "\u2603", "", 0},
        {"pasted text", testkit::paste, "a\u2603b\u0160", "ab\x8a", 1},
        {"pasted text outside the set", testkit::paste, "\u2603\U0001F600", "", 0},
    };
    for (const Case& c : cases) {
        // The count is reset after the clearing, so only the changes from the entry below are
        // counted.
        box.setText("");
        changes = 0;
        c.enter(*screen, QString::fromUtf8(c.utf8));
        EXPECT_EQ(box.text(), c.bytes) << c.what;
        EXPECT_EQ(changes, c.changes) << c.what;
        // The shown text must match the kept bytes, so a dropped character does not stay on
        // screen.
        EXPECT_EQ(edit(box)->text(), detail::toQString(c.bytes)) << c.what;
    }
}

}  // namespace
}  // namespace tumbrix::platform
