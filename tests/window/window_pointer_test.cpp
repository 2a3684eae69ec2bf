// The pointer the X server shows over the buttons of the boxes that come up
// on a screen after it was built (the quit boxes, the tour, the dialogs): the
// hand, as over every button.
#include "platform/qt/paint.h"
#include "window/real_window.h"

namespace tumbrix::frontend {
namespace {

class HandPointer : public RealWindowTest {
protected:
    // The pointer over each of `buttons`, once it shows, is the hand.
    void expectTheHandOver(const char* where, std::initializer_list<const platform::Control*> buttons) {
        const QCursor hand = platform::detail::cursorFor("hand");
        const PointerPicture handPicture{hand.pixmap().width(), hand.pixmap().height(), hand.hotSpot().x(),
                                         hand.hotSpot().y()};
        for (const platform::Control* button : buttons) {
            ASSERT_NE(button, nullptr) << where;
            ASSERT_TRUE(waitFor([&] { return button->showing(); })) << where << ": " << button->name() << " never showed";
            pointTo(*button);
            EXPECT_TRUE(waitFor([&] { return shownPointer() == handPicture; }))
                << where << ": over " << button->name() << " the pointer is " << shownPointer() << ", not the hand ("
                << handPicture << ")";
        }
    }
};

// One run walks the title's quit box, then on the game screen of level 1 its
// quit box, the tour and the name dialog.
TEST_F(HandPointer, ShowsOverEveryButtonOfTheBoxesThatComeUpLater) {
    Welcm& w = startAndWait();
    ASSERT_TRUE(waitFor([&] { return active(w.screen()); })) << "the title screen never became active";
    click(*w.quit);
    expectTheHandOver("the title's quit box", {w.quit, &w.yesquit(), &w.noquit()});
    click(w.noquit());

    ASSERT_TRUE(waitFor([&] { return !w.noquit().showing(); })) << "No closed the title's quit box";
    click(*w.play);
    click(w.imgl(1));
    ASSERT_TRUE(waitFor([&] { return game() && active(game()->screen()); })) << "level 1 opened no active game screen";
    game::Thegame& screen = *game();
    click(screen.qutt());
    expectTheHandOver("the game's quit box", {&screen.qutt(), &screen.yesquit(), &screen.noquit()});
    click(screen.noquit());

    ASSERT_TRUE(waitFor([&] { return !screen.noquit().showing(); })) << "No closed the game's quit box";
    click(screen.instrctbton());
    const platform::Control* close = screen.screen().find("instclose");
    expectTheHandOver("the tour", {screen.screen().find("instnext"), close});
    ASSERT_NE(close, nullptr);
    click(*close);

    ASSERT_TRUE(waitFor([&] { return !close->showing(); })) << "Close ended the tour";
    click(screen.namlb());
    ASSERT_TRUE(waitFor([&] { return nameDialog() && active(nameDialog()->screen()); }))
        << "the name dialog did not open with the keyboard";
    expectTheHandOver("the name dialog", {nameDialog()->okname, nameDialog()->cnclname});
}

}  // namespace
}  // namespace tumbrix::frontend
