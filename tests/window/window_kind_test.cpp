// What the windows offer in their title bars under a window manager: the
// dialogs and boxes their close box alone, which still closes them, the
// title and game screens minimise too, and none maximise; minimising the
// game screen takes the dialog holding it along, and bringing either back
// brings back both.
#include <algorithm>

#include "frontend/about_box.h"
#include "scores/besttime.h"
#include "scores/congrat.h"
#include "window/real_window.h"

namespace tumbrix::frontend {
namespace {

std::string listed(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& n : names) text += (text.empty() ? "" : " ") + n;
    return text;
}

// The window manager's offer for a shown screen's window: close always;
// minimise only on a main screen; maximise never, as no screen changes size.
void expectOffer(const platform::Screen& screen, bool box) {
    ASSERT_TRUE(waitFor([&] { return !allowedActions(screen).empty(); }))
        << screen.name() << " was never taken in by the window manager";
    const std::vector<std::string> actions = allowedActions(screen);
    const auto offers = [&](const char* action) {
        return std::find(actions.begin(), actions.end(), action) != actions.end();
    };
    EXPECT_TRUE(offers("CLOSE")) << screen.name() << " offers " << listed(actions);
    EXPECT_EQ(offers("MINIMIZE"), !box) << screen.name() << " offers " << listed(actions);
    EXPECT_FALSE(offers("MAXIMIZE_HORZ") || offers("MAXIMIZE_VERT")) << screen.name() << " offers " << listed(actions);
}

// What a main screen asks for in its title bar: minimise and close, and no
// maximise button, which would do nothing on a window of a fixed size.
void expectMinimiseAndCloseAsked(const platform::Screen& screen) {
    const TitleBarAsked asked = askedOfTitleBar(screen);
    EXPECT_FALSE(asked.maximiseButton) << screen.name() << " asks for a maximise button";
    EXPECT_FALSE(asked.maximise) << screen.name() << " asks to be maximised";
    EXPECT_TRUE(asked.minimiseButton && asked.minimise) << screen.name() << " asks for no minimise";
    EXPECT_TRUE(asked.close) << screen.name() << " asks for no close";
}

TEST_F(RealWindowTest, DialogsAndBoxesOfferTheirCloseBoxAloneAndTheScreensMinimiseToo) {
    Welcm& w = startAndWait();
    ASSERT_TRUE(waitFor([&] { return active(w.screen()); })) << "the title screen never became active";
    expectOffer(w.screen(), false);

    click(*w.aboute);
    ASSERT_TRUE(waitFor([&] { return front.abwt.find() && active(front.abwt.find()->screen()); }));
    expectOffer(front.abwt.find()->screen(), true);
    click(*front.abwt.find()->closeabout);

    ASSERT_TRUE(waitFor([&] { return active(w.screen()); }));
    click(*w.play);
    click(w.imgl(1));
    ASSERT_TRUE(waitFor([&] { return game() && active(game()->screen()); }));
    game::Thegame& screen = *game();
    expectOffer(screen.screen(), false);

    click(screen.namlb());
    ASSERT_TRUE(waitFor([&] { return nameDialog() && active(nameDialog()->screen()); }));
    expectOffer(nameDialog()->screen(), true);
    click(*nameDialog()->cnclname);

    ASSERT_TRUE(waitFor([&] { return active(screen.screen()); }));
    click(screen.scoro());
    auto scores = [&] { return scoreScreens.besttime.find(); };
    ASSERT_TRUE(waitFor([&] { return scores() && active(scores()->screen()); }));
    expectOffer(scores()->screen(), true);
    click(*scores()->closebest);

    ASSERT_TRUE(waitFor([&] { return active(screen.screen()); }));
    rt.runtime().dispatch([&] {
        if (program.showNewScoreDialog()) screen.screen().setEnabled(false);
    });
    auto congrat = [&] { return scoreScreens.congrat.find(); };
    ASSERT_TRUE(waitFor([&] { return congrat() && active(congrat()->screen()); }));
    expectOffer(congrat()->screen(), true);
}

// Most window managers draw the buttons a window's Motif hints ask for,
// whatever actions they then allow.
TEST_F(RealWindowTest, TheTitleAndGameScreensAskForNoMaximiseButton) {
    Welcm& w = startAndWait();
    ASSERT_TRUE(waitFor([&] { return active(w.screen()); })) << "the title screen never became active";
    expectMinimiseAndCloseAsked(w.screen());
    expectOffer(w.screen(), false);

    click(*w.play);
    click(w.imgl(1));
    ASSERT_TRUE(waitFor([&] { return game() && active(game()->screen()); }));
    expectMinimiseAndCloseAsked(game()->screen());
    expectOffer(game()->screen(), false);
}

TEST_F(RealWindowTest, TheNameDialogsCloseBoxCancelsIt) {
    Entername* dialog = openNameDialog();
    ASSERT_NE(dialog, nullptr);
    pressCloseBox(dialog->screen());
    EXPECT_TRUE(waitFor([&] { return nameDialog() == nullptr; })) << "the close box closed the dialog";
    EXPECT_TRUE(waitFor([&] { return active(game()->screen()); })) << "the game screen has the keyboard back";
    EXPECT_TRUE(game()->namlb().enabled()) << "as Cancel leaves it";
    EXPECT_EQ(program.state.nameselected, 0);
}

class MinimisedGameScreen : public RealWindowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(MinimisedGameScreen, TakesItsDialogAlongAndBothComeBack) {
    const bool byDialog = GetParam();
    Entername* dialog = openNameDialog();
    ASSERT_NE(dialog, nullptr);
    const platform::Screen& held = game()->screen();

    xdotool({"windowminimize", windowId(held)});
    EXPECT_TRUE(waitFor([&] { return minimised(held) && minimised(dialog->screen()); }))
        << "the dialog went along: " << minimised(dialog->screen());

    xdotool({"windowactivate", windowId(byDialog ? dialog->screen() : held)});
    EXPECT_TRUE(waitFor([&] { return !minimised(held) && !minimised(dialog->screen()); }))
        << "back: game screen " << !minimised(held) << ", dialog " << !minimised(dialog->screen());
    EXPECT_TRUE(waitFor([&] { return active(dialog->screen()) && seenWhole(dialog->screen()); }))
        << "the dialog is in front with the keyboard";
}

INSTANTIATE_TEST_SUITE_P(RealWindow, MinimisedGameScreen, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "BroughtBackByTheDialog" : "BroughtBackByItself");
                         });

}  // namespace
}  // namespace tumbrix::frontend
