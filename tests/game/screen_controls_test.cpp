// Sound switch, quit box, score window and name dialog buttons, and leaving a game.
#include "game_fixture.h"

namespace tumbrix::game {
namespace {

// The tests click the screen at this point rather than a named control, because the control found
// here changes between mutoo and swnd.
constexpr platform::Twips kSoundButtonX = 11190, kSoundButtonY = 8385;

TEST_F(GameScreenTest, MuteSilencesTheGameAndSoundSwitchesItBackOnWithAClick) {
    Thegame& screen = open(4);
    // Clears the sounds from opening, so only the clicks below are counted.
    rt.sound.played.clear();
    testkit::clickAt(screen.screen(), kSoundButtonX, kSoundButtonY);
    EXPECT_EQ(program.state.soundoff, 1);
    EXPECT_TRUE(rt.sound.played.empty());
    // While muted, swnd is the control at the switch point; after unmuting, mutoo is (see below).
    EXPECT_EQ(screen.screen().controlAt(kSoundButtonX, kSoundButtonY), &screen.swnd());

    showTurnButtons();
    // With sound off, turn clicks and quit clicks must both stay silent.
    testkit::click(screen.turnButton("lb3"));
    testkit::click(screen.qutt());
    EXPECT_TRUE(rt.sound.played.empty());

    testkit::clickAt(screen.screen(), kSoundButtonX, kSoundButtonY);
    EXPECT_EQ(program.state.soundoff, 0);
    // Switching sound back on plays the click for that same click.
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{"Thegame.clk Clk1.wav"}));
    EXPECT_EQ(screen.screen().controlAt(kSoundButtonX, kSoundButtonY), &screen.mutoo());
}

// Yes leaves the quit box showing, and the program ends only once 150 ms have passed.
TEST_F(GameScreenTest, QuitAsksAndYesEndsTheProgramOneHundredAndFiftyMillisecondsLater) {
    Thegame& screen = open(1);
    rt.sound.played.clear();
    testkit::click(screen.qutt());
    EXPECT_TRUE(screen.quitframe().visible());
    testkit::click(screen.noquit());
    EXPECT_FALSE(screen.quitframe().visible());
    testkit::click(screen.qutt());
    testkit::click(screen.yesquit());
    EXPECT_TRUE(screen.quitframe().visible()) << "the box stays on view";
    // Four sounds for the four clicks: qutt, noquit, qutt and yesquit.
    EXPECT_EQ(rt.sound.played.size(), 4u);
    // At 149 ms nothing has ended yet; the 150th millisecond ends it.
    rt.advance(149);
    EXPECT_EQ(rt.end.ends, 0);
    rt.advance(1);
    EXPECT_EQ(rt.end.ends, 1);
}

// Pressing No 50 ms after Yes hides the box, but the pending end still fires at 150 ms.
TEST_F(GameScreenTest, NoAfterYesDoesNotStopTheEndAndWithTheSoundOffNothingSounds) {
    program.state.soundoff = 1;
    Thegame& screen = open(1);
    testkit::click(screen.qutt());
    testkit::click(screen.yesquit());
    rt.advance(50);
    testkit::click(screen.noquit());
    EXPECT_FALSE(screen.quitframe().visible());
    rt.advance(100);
    EXPECT_EQ(rt.end.ends, 1);
    EXPECT_TRUE(rt.sound.played.empty());
}

TEST_F(GameScreenTest, TheQuitBoxBlocksNothingItDoesNotCover) {
    Thegame& screen = open(7);
    showTurnButtons();
    testkit::click(screen.qutt());
    testkit::click(screen.turnButton("ub44"));
    // The box is showing, yet the turn button still starts its timer, which is the only enabled
    // one.
    EXPECT_EQ(enabledTimers(), (std::vector<std::string>{"tl07u4"}));
    EXPECT_TRUE(screen.quitframe().visible());
}

TEST_F(GameScreenTest, TheCloseBoxAsksAsQuitDoes) {
    Thegame& screen = open(1);
    // The close box opens the quit box instead of hiding the screen or ending the program.
    testkit::pressCloseBox(screen.screen());
    EXPECT_TRUE(screen.quitframe().visible());
    EXPECT_TRUE(screen.screen().visible());
    EXPECT_EQ(rt.end.ends, 0);
}

// High Scores and the name label open their screens through the hooks on
// Program: High Scores before its sound, the name label after its click.
struct OpenerCase {
    const char* what;
    // Accessor that picks the control to click from the opened screen.
    const platform::Control& (*control)(Thegame&);
    // Member pointer to the Program hook that the click should call.
    std::function<bool()> Program::*hook;
    // How many sounds have already played when the hook is called.
    std::size_t soundsBeforeOpening;
    const char* sound;
};

// Lets gtest name each parameter by `what`.
void PrintTo(const OpenerCase& c, std::ostream* os) { *os << c.what; }

class Opener : public GameScreenTest, public ::testing::WithParamInterface<OpenerCase> {};

TEST_P(Opener, OpensItsScreenInItsPlaceAmongTheSoundsAndHoldsTheGameScreen) {
    const OpenerCase& c = GetParam();
    std::vector<std::size_t> soundsWhenOpened;
    // Replaces the hook through the member pointer; each call records how many sounds had played
    // at that moment.
    program.*c.hook = [&] {
        soundsWhenOpened.push_back(rt.sound.played.size());
        return true;
    };
    Thegame& screen = open(1);
    rt.sound.played.clear();
    testkit::click(c.control(screen));
    // High Scores calls its hook before any sound (0); the name label calls it after its click
    // sound (1).
    EXPECT_EQ(soundsWhenOpened, (std::vector<std::size_t>{c.soundsBeforeOpening}));
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{c.sound}));
    // The game screen stays disabled while the other screen is open.
    EXPECT_FALSE(screen.screen().enabled());
}

INSTANTIATE_TEST_SUITE_P(
    GameScreen, Opener,
    ::testing::Values(OpenerCase{"High Scores", [](Thegame& s) -> const platform::Control& { return s.scoro(); },
                                 &Program::showScoreWindow, 0, "Thegame.bigdkhool Dhkool2.wav"},
                      OpenerCase{"the name label", [](Thegame& s) -> const platform::Control& { return s.namlb(); },
                                 &Program::showNameDialog, 1, "Thegame.clk Clk1.wav"}));

// Select Level zeroes the game and player state but keeps the level, the score to beat and the
// time score. It hides the screen, shows the title, and discards the game screen 600 ms later.
TEST_F(GameScreenTest, SelectLevelClearsTheGameAndItsPlayerAndLeavesForTheLevelChooser) {
    int titleShown = 0;
    program.showTitleScreen = [&] {
        ++titleShown;
        return true;
    };
    Thegame& screen = open(9);
    auto& s = program.state;
    auto& game = program.game;
    s.playername = "Ann";
    // Nonzero values throughout, so the reset below can be seen.
    s.nameselected = s.hasrecord = 1;
    s.levelrecord = 900;
    s.totalrecord = 12000;
    s.scoretobeat = 900;
    game.movecount = 12;
    game.clockseconds = 40;
    game.targetstate = 7;
    game.rollphase = 1;
    game.shuffleflag = game.shuffledone = 1;
    game.shuffleticks = 30;
    game.overflag(4, 4) = 1;
    for (int level = 1; level <= kLevelCount; ++level) game.block(level)[0] = 3;
    screen.tcwnter().setEnabled(true);
    // A running turn timer must be stopped; ideunload is left as the only enabled timer.
    screen.turnTimer(9, {Direction::Down, 2}).setEnabled(true);
    rt.sound.played.clear();

    testkit::click(screen.slctlev());

    EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{"Thegame.bigkhroog dkhool.wav"}));
    EXPECT_EQ(enabledTimers(), (std::vector<std::string>{"ideunload"}));
    EXPECT_EQ(game.movecount, 0);
    EXPECT_EQ(game.clockseconds, 0);
    EXPECT_EQ(game.targetstate, 0);
    EXPECT_EQ(game.rollphase, 0);
    EXPECT_EQ(game.shuffleflag, 0);
    EXPECT_EQ(game.shuffledone, 0);
    EXPECT_EQ(game.shuffleticks, 0);
    // The vector keeps one block per level, with every word zeroed rather than removed.
    ASSERT_EQ(game.cellstates.size(), cellStateWords()) << "every level keeps its block";
    for (auto word : game.cellstates) EXPECT_EQ(word, 0);
    for (auto flag : game.overflags) EXPECT_EQ(flag, 0);
    EXPECT_EQ(s.playername, "");
    EXPECT_EQ(s.nameselected, 0);
    EXPECT_EQ(s.hasrecord, 0);
    EXPECT_EQ(s.levelrecord, 0);
    EXPECT_EQ(s.totalrecord, 0);
    EXPECT_EQ(s.movesscore, 0);
    EXPECT_EQ(s.currentlevel, 9) << "the level stays";
    EXPECT_EQ(s.scoretobeat, 900) << "the score to beat stays";
    EXPECT_EQ(s.timescore, 2000) << "the time score stays";
    EXPECT_FALSE(screen.screen().visible());
    EXPECT_EQ(titleShown, 1);

    // The game screen still exists at 599 ms and is gone at 600 ms.
    rt.advance(599);
    EXPECT_TRUE(program.thegame.exists());
    rt.advance(1);
    EXPECT_FALSE(program.thegame.exists());
    EXPECT_EQ(rt.sound.played.size(), 1u) << "no load-step sound follows";
}

TEST_F(GameScreenTest, ShowingTheGameScreenWhileItsDiscardIsPendingKeepsIt) {
    Thegame& screen = open(1);
    testkit::click(screen.slctlev());
    rt.advance(300);
    // Showing the screen 300 ms into the pending discard cancels it: 1300 ms in, the same object
    // still exists and is visible.
    program.thegame.show();
    rt.advance(1000);
    ASSERT_TRUE(program.thegame.exists());
    EXPECT_EQ(program.thegame.find(), &screen);
    EXPECT_TRUE(screen.screen().visible());
}

TEST_F(GameScreenTest, EnterPressesStartOnlyWhileItIsShownUsableAndInFront) {
    Thegame& screen = open(1);
    int starts = 0;
    // Replaces the click handler so that presses can be counted.
    screen.strt().onClick = [&] { ++starts; };
    testkit::pressKey(screen.screen(), Qt::Key_Return);
    EXPECT_EQ(starts, 1);
    screen.strt().setEnabled(false);
    testkit::pressKey(screen.screen(), Qt::Key_Return);
    EXPECT_EQ(starts, 1);

    // On level 12 a click at the Start place reaches strt2, and Enter nothing.
    Thegame& twelve = open(12);
    int strt2 = 0, strt = 0;
    twelve.strt2().onClick = [&] { ++strt2; };
    twelve.strt().onClick = [&] { ++strt; };
    testkit::pressKey(twelve.screen(), Qt::Key_Return);
    // A click at the Start place counts for strt2 only, and the Enter press counts for neither.
    testkit::clickAt(twelve.screen(), 8655, 8385);
    EXPECT_EQ(strt, 0);
    EXPECT_EQ(strt2, 1);
}

}  // namespace
}  // namespace tumbrix::game
