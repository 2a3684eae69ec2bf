// Dialogs in real windows under a window manager: they stay in front of the
// screen they hold and take the keyboard.
#include "platform/qt/screen_window.h"
#include "scores/besttime.h"
#include "scores/congrat.h"
#include "window/real_window.h"

namespace tumbrix::frontend {
namespace {

using platform::detail::windowOf;

class NameFromTheKeyboard;

// How the name dialog comes to take the name the player types next.
struct TypedNameCase {
    const char* what;
    // Opens the dialog and does what comes before the typing; false, with
    // the failure added, when the dialog did not come up so.
    bool (NameFromTheKeyboard::*before)();
};
void PrintTo(const TypedNameCase& c, std::ostream* os) { *os << c.what; }

class NameFromTheKeyboard : public RealWindowTest, public ::testing::WithParamInterface<TypedNameCase> {
public:
    // The player clicks the held game screen first: the dialog stays in
    // front and keeps the keyboard.
    bool afterAClickOnTheGameScreen() {
        if (!openNameDialog()) return false;
        EXPECT_TRUE(waitFor([&] { return seenWhole(nameDialog()->screen()); }));
        clickTheHeldScreenBeside(nameDialog()->screen());
        return true;
    }
    // The player types while the window manager is still bringing the
    // dialog up.
    bool atOnce() {
        game::Thegame* screen = openLevelOne();
        if (!screen) return false;
        click(screen->namlb());
        const bool shown = waitFor([&] { return nameDialog() && windowOf(nameDialog()->screen())->isVisible(); });
        EXPECT_TRUE(shown) << "the name dialog did not open";
        return shown;
    }
    // Enter with the box empty brings the note; the player closes it with
    // the pointer.
    bool afterTheNote() {
        Entername* d = openNameDialog();
        if (!d) return false;
        xdotool({"key", "Return"});
        if (!waitFor([&] { return d->mistaknote->showing(); })) {
            ADD_FAILURE() << "Enter with nothing typed brought no note";
            return false;
        }
        EXPECT_EQ(d->notelb->caption(), "You did not Type your name!");
        click(*d->closnote);
        EXPECT_TRUE(waitFor([&] { return !d->mistaknote->showing() && d->nametext->showing(); }))
            << "the note's Close brought the box back";
        return true;
    }
};

TEST_P(NameFromTheKeyboard, TakesTheNameTypedAndEnter) {
    ASSERT_TRUE((this->*GetParam().before)());
    xdotool({"type", "--delay", "20", "Zed"});
    xdotool({"key", "Return"});
    EXPECT_TRUE(waitFor([&] { return nameDialog() == nullptr; })) << "Enter did not accept the name";
    EXPECT_EQ(program.state.playername, "Zed");
    EXPECT_TRUE(waitFor([&] { return active(game()->screen()); })) << "the game screen has the keyboard back";
}

INSTANTIATE_TEST_SUITE_P(
    RealWindow, NameFromTheKeyboard,
    ::testing::Values(TypedNameCase{"AfterAClickOnTheGameScreen", &NameFromTheKeyboard::afterAClickOnTheGameScreen},
                      TypedNameCase{"AtOnce", &NameFromTheKeyboard::atOnce},
                      TypedNameCase{"AfterTheNote", &NameFromTheKeyboard::afterTheNote}),
    [](const ::testing::TestParamInfo<TypedNameCase>& info) { return std::string(info.param.what); });

TEST_F(RealWindowTest, TheScoreWindowStaysInFront) {
    game::Thegame* screen = openLevelOne();
    ASSERT_NE(screen, nullptr);
    click(screen->scoro());
    auto scores = [&] { return scoreScreens.besttime.find(); };
    ASSERT_TRUE(waitFor([&] { return scores() && active(scores()->screen()); }))
        << "the score window did not open with the keyboard";

    clickTheHeldScreenBeside(scores()->screen());
}

// The new-score dialog from the keyboard alone: Enter on the empty box
// brings the note, whose Close has the keyboard and shows it; Space closes
// the note, and the name typed next is stored.
TEST_F(RealWindowTest, TheNewScoreDialogTakesTheNameTypedAfterTheNote) {
    game::Thegame* opened = openLevelOne();
    ASSERT_NE(opened, nullptr);
    program.state.timescore = 350;
    program.state.movesscore = 1500;
    rt.runtime().dispatch([&] {
        if (program.showNewScoreDialog()) opened->screen().setEnabled(false);
    });
    auto congrat = [&] { return scoreScreens.congrat.find(); };
    ASSERT_TRUE(waitFor([&] { return congrat() && active(congrat()->screen()); }))
        << "the new-score dialog did not open with the keyboard";
    scores::Congrat& d = *congrat();
    xdotool({"key", "Return"});
    ASSERT_TRUE(waitFor([&] { return d.mistaknote->showing(); })) << "Enter on the empty box brought no note";
    EXPECT_TRUE(waitFor([&] { return testkit::focusMarkShows(shownOnDesktop(d.screen()), *d.closnote); }))
        << "no focus mark on the note's Close";
    xdotool({"key", "space"});
    ASSERT_TRUE(waitFor([&] { return !d.mistaknote->showing(); })) << "Space did not close the note";
    xdotool({"type", "--delay", "20", "Gina"});
    xdotool({"key", "Return"});
    EXPECT_TRUE(waitFor([&] { return congrat() == nullptr; })) << "Enter did not take the name";
    scores::ScoreTable table;
    ASSERT_TRUE(scores::ScoreFile(rt.workDir).load(table));
    EXPECT_EQ(table.storedNames(), std::vector<std::string>{scores::paddedName("Gina")});
}

// Close, the about box's only button, has the keyboard as the box opens and
// shows it on the desktop; Enter closes the box, and so does Space.
TEST_F(RealWindowTest, TheAboutBoxClosesFromTheKeyboard) {
    Welcm& w = startAndWait();
    ASSERT_TRUE(waitFor([&] { return active(w.screen()); })) << "the title screen never became active";
    for (const char* key : {"Return", "space"}) {
        click(*w.aboute);
        ASSERT_TRUE(waitFor([&] { return front.abwt.find() && active(front.abwt.find()->screen()); }))
            << "the about box did not open with the keyboard";
        Abwt& about = *front.abwt.find();
        EXPECT_TRUE(waitFor([&] { return testkit::focusMarkShows(shownOnDesktop(about.screen()), *about.closeabout); }))
            << "no focus mark on Close";
        xdotool({"key", key});
        EXPECT_TRUE(waitFor([&] { return !about.screen().visible() && active(w.screen()); }))
            << key << " did not bring the title screen back";
    }
}

}  // namespace
}  // namespace tumbrix::frontend
