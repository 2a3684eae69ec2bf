// The pointer the X server shows over the buttons of the boxes that come up
// on a screen after it was built (the quit boxes, the tour, the dialogs): the
// hand, as over every button.
#include "platform/qt/paint.h"
#include "window/real_window.h"

namespace tumbrix::frontend {
namespace {

class HandPointer;

struct HandCase {
    const char* where;
    // Brings the screens there; gives the buttons that must show the hand,
    // or none when they did not come up.
    std::vector<const platform::Control*> (HandPointer::*reach)();
};
void PrintTo(const HandCase& c, std::ostream* os) { *os << c.where; }

class HandPointer : public RealWindowTest, public ::testing::WithParamInterface<HandCase> {
public:
    std::vector<const platform::Control*> titleQuitBox() {
        Welcm& w = startAndWait();
        EXPECT_TRUE(waitFor([&] { return active(w.screen()); })) << "the title screen never became active";
        click(*w.quit);
        return {w.quit, &w.yesquit(), &w.noquit()};
    }
    std::vector<const platform::Control*> gameQuitBox() {
        game::Thegame* screen = openLevelOne();
        if (!screen) return {};
        click(screen->qutt());
        return {&screen->qutt(), &screen->yesquit(), &screen->noquit()};
    }
    std::vector<const platform::Control*> tour() {
        game::Thegame* screen = openLevelOne();
        if (!screen) return {};
        click(screen->instrctbton());
        return {screen->screen().find("instnext"), screen->screen().find("instclose")};
    }
    std::vector<const platform::Control*> nameDialogButtons() {
        Entername* d = openNameDialog();
        if (!d) return {};
        return {d->okname, d->cnclname};
    }
};

TEST_P(HandPointer, ShowsOverEveryButton) {
    const std::vector<const platform::Control*> buttons = (this->*GetParam().reach)();
    ASSERT_FALSE(buttons.empty());
    const QCursor hand = platform::detail::cursorFor("hand");
    const PointerPicture handPicture{hand.pixmap().width(), hand.pixmap().height(), hand.hotSpot().x(),
                                     hand.hotSpot().y()};
    for (const platform::Control* button : buttons) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(waitFor([&] { return button->showing(); })) << button->name() << " never showed";
        pointTo(*button);
        EXPECT_TRUE(waitFor([&] { return shownPointer() == handPicture; }))
            << "over " << button->name() << " the pointer is " << shownPointer() << ", not the hand ("
            << handPicture << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(RealWindow, HandPointer,
                         ::testing::Values(HandCase{"TitleQuitBox", &HandPointer::titleQuitBox},
                                           HandCase{"GameQuitBox", &HandPointer::gameQuitBox},
                                           HandCase{"Tour", &HandPointer::tour},
                                           HandCase{"NameDialog", &HandPointer::nameDialogButtons}),
                         [](const ::testing::TestParamInfo<HandCase>& info) { return std::string(info.param.where); });

}  // namespace
}  // namespace tumbrix::frontend
