// The frame every Start runs: sound, "Target", locks, blanks, player panel,
// and the hand-over to the shuffle; and the guard that keeps a Start to its
// own levels.
#include <algorithm>
#include <cmath>

#include "start_fixture.h"

namespace tumbrix::game::start {
namespace {

using Names = std::vector<std::string>;

// Sorts a copy, so the timer checks do not depend on the order the timers are listed in.
Names sorted(Names names) {
    std::ranges::sort(names);
    return names;
}

struct FrameCase {
    int level;
    bool soundOn;
};

void PrintTo(const FrameCase& c, std::ostream* os) { *os << "level " << c.level << (c.soundOn ? " sound" : " mute"); }

class StartFrame : public StartTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(StartFrame, LocksTheScreenShowsTargetAndHandsOverToTheShuffle) {
    const FrameCase& c = GetParam();
    // The state keeps the opposite flag: soundoff is 1 when the case runs muted.
    program.state.soundoff = c.soundOn ? 0 : 1;
    Thegame& screen = startLevel(c.level, 0.5);

    // The click sound and the shuffle sound timer come only with the sound on; the shuffle timer
    // runs either way.
    EXPECT_EQ(soundsPlayed(), (c.soundOn ? Names{"Thegame.clk Clk1.wav"} : Names{}));
    EXPECT_EQ(sorted(enabledTimers()), (c.soundOn ? Names{"shf", "shfswnd"} : Names{"shf"}));
    // The shuffle's first tick is 500 ms after the Start.
    EXPECT_EQ(timerNamed("shf").interval(), 500);
    EXPECT_TRUE(screen.trgtl().visible());
    EXPECT_EQ(screen.trgtl().caption(), "Target");
    EXPECT_TRUE(screen.shufnot().visible());
    EXPECT_EQ(screen.shufnot().caption(), "Shuffling...");
    for (auto* b : {&screen.strt(), &screen.strt1(), &screen.strt2(), &screen.scoro(), &screen.slctlev()})
        EXPECT_FALSE(b->enabled()) << b->name();
    EXPECT_EQ(program.game.shuffleflag, 1);
    // The one seed and one draw are the target draw; the Start itself draws nothing more.
    EXPECT_EQ(rt.random.seeds, 1);
    EXPECT_EQ(rt.random.drawn, 1);
    // No placeholder is left anywhere on the grid.
    for (int x = 1; x <= 4; ++x) {
        for (int y = 1; y <= 4; ++y) {
            // Elements 10 and 20 of each cell and 0 of each strip are the placeholders a Start
            // hides.
            EXPECT_FALSE(screen.f(x, y)[10].visible());
            EXPECT_FALSE(screen.f(x, y)[20].visible());
        }
        EXPECT_FALSE(screen.u(x)[0].visible());
        EXPECT_FALSE(screen.r(x)[0].visible());
    }
    // The game itself has not begun: no turn, no clock, no score touched.
    EXPECT_EQ(program.game.movecount, 0);
    EXPECT_EQ(program.game.clockseconds, 0);
    // The moves score starts at the level's maximum before any turn.
    EXPECT_EQ(program.state.movesscore, levelRow(c.level).moves.max);
    EXPECT_EQ(screen.mov().caption(), "0000");
    EXPECT_FALSE(screen.turnButton("lb4").visible());
}

INSTANTIATE_TEST_SUITE_P(EveryStart, StartFrame,
                         ::testing::Values(FrameCase{2, true}, FrameCase{2, false}, FrameCase{8, true},
                                           FrameCase{10, true}, FrameCase{11, false}, FrameCase{12, false},
                                           FrameCase{13, true}));

TEST_F(StartTest, ASecondClickChangesNothing) {
    Thegame& screen = startLevel(6, 0.0);
    // Queues a draw of 0.99, which would pick a different state from the first draw of 0.0 if a
    // second Start drew.
    rt.random.draws = {0.99};
    testkit::click(screen.strt());
    // Both a toolkit click and a raised click on the now disabled button leave the first target
    // and the single seed in place.
    screen.strt().raiseClick();
    EXPECT_EQ(program.game.targetstate, 1);
    EXPECT_EQ(rt.random.seeds, 1);
}

// --- The player panel ---------------------------------------------------------

struct PanelCase {
    int level;
    bool named;
    bool record;
    double total;
    int stored;
    bool maxScoreShown;
    // `yours` holds the stored total; `yourps` holds the best total still reachable.
    const char* yours;   // expected captions
    const char* yourps;
};

// Names each case in test output by level, naming and record.
void PrintTo(const PanelCase& c, std::ostream* os) {
    *os << "level " << c.level << (c.named ? " named" : " unnamed") << (c.record ? " with record" : "");
}

class PlayerPanel : public StartTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(PlayerPanel, ShowsTheNameAndTheBestReachableTotal) {
    const PanelCase& c = GetParam();
    Thegame& screen = open(c.level);
    if (c.named) {
        // As the name dialog leaves it.
        program.state.nameselected = 1;
        program.state.playername = "Ada";
        screen.namlb().setEnabled(false);
    }
    if (c.record) {
        program.state.hasrecord = 1;
        program.state.totalrecord = c.total;
        program.state.levelrecord = static_cast<std::int16_t>(c.stored);
    }
    rt.random.draws = {0.3};
    testkit::click(screen.startButton(levelRow(c.level).startbutton));

    EXPECT_EQ(screen.yourpsl().visible(), c.maxScoreShown);
    EXPECT_EQ(screen.yours().caption(), c.yours);
    EXPECT_EQ(screen.yourps().caption(), c.yourps);
    const platform::Rgb green{0, 255, 0};
    // Both captions turn green only when a record is stored.
    EXPECT_EQ(screen.yours().foreColor() == green, c.record);
    EXPECT_EQ(screen.yourps().foreColor() == green, c.record);
    if (c.named) {
        EXPECT_EQ(screen.namlb2().caption(), "Ada");
        // A named player's name is shown in namlb2, in front of namlb, which keeps its prompt.
        EXPECT_TRUE(screen.namlb2().inFrontOf(screen.namlb()));
        EXPECT_EQ(screen.namlb().caption(), "Enter Your Name");
    } else {
        // With no name, the Start blanks and disables namlb, and namlb2 stays empty behind it.
        EXPECT_EQ(screen.namlb().caption(), "");
        EXPECT_FALSE(screen.namlb().enabled());
        EXPECT_FALSE(screen.namlb2().inFrontOf(screen.namlb()));
        EXPECT_EQ(screen.namlb2().caption(), "");
    }
}

// The reachable totals fit total − stored level record + a best per level. On level 12 that is
// 9000 − 4000 + 6500 = 11500, and with nothing stored it is 9000 + 6500 = 15500. With 0 stored or
// no record, "00000" or the total is shown.
INSTANTIATE_TEST_SUITE_P(
    EveryStart, PlayerPanel,
    ::testing::Values(
        // strt: "Max. Score" only for a stored record.
        PanelCase{2, false, false, 0, 0, false, "00000", ""},
        PanelCase{2, true, false, 0, 0, false, "00000", ""},
        PanelCase{2, true, true, 12000, 800, true, "12000", "12700"},
        PanelCase{9, true, true, 4350, 0, true, "4350", "9350"},
        // strt1 and strt2: "Max. Score" for every name.
        PanelCase{10, false, false, 0, 0, false, "00000", ""},
        PanelCase{10, true, false, 0, 0, true, "00000", ""},
        PanelCase{10, true, true, 12000, 3000, true, "12000", "14000"},
        PanelCase{11, true, true, 12000, 3000, true, "12000", "15000"},
        PanelCase{12, false, false, 0, 0, false, "00000", ""},
        PanelCase{12, true, false, 0, 0, true, "00000", ""},
        PanelCase{12, true, true, 9000, 4000, true, "9000", "11500"},
        PanelCase{13, true, true, 9000, 4000, true, "9000", "12000"},
        PanelCase{12, true, true, 9000, 0, true, "9000", "15500"},
        PanelCase{13, true, true, 9000, 0, true, "9000", "16000"},
        PanelCase{13, true, true, 7000, 7000, true, "7000", "7000"},
        // A total past 16 bits, as the score file can hold.
        PanelCase{12, true, true, 150000, 6500, true, "150000", "150000"}));

// --- A Start away from its own levels ---------------------------------------

struct GuardCase {
    int level;
    const char* button;
};

void PrintTo(const GuardCase& c, std::ostream* os) { *os << c.button << " on level " << c.level; }

class StartGuard : public StartTest, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(StartGuard, ChangesNothing) {
    const GuardCase& c = GetParam();
    Thegame& screen = open(c.level);
    // Picks the button by its name in the case.
    platform::Button& button = std::string(c.button) == "strt"    ? screen.strt()
                               : std::string(c.button) == "strt1" ? screen.strt1()
                                                                  : screen.strt2();
    rt.sound.played.clear();
    // Snapshots the game state and each control's visibility, so the checks below can show the
    // press changed neither.
    const GameScreenState before = program.game;
    const auto shownBefore = [&] {
        std::vector<bool> shown;
        // Visibility is kept in control order, so the two snapshots compare control by control.
        for (const auto& control : screen.screen().controls()) shown.push_back(control->visible());
        return shown;
    };
    const std::vector<bool> visibleBefore = shownBefore();

    // The buttons behind the front one can still take a click (keyboard
    // focus), and a hidden one is called as the toolkit would.
    rt.runtime().dispatch([&] { button.onClick(); });

    // Nothing is started: no timer, no sound, no seed, no shuffle flag and no target.
    EXPECT_TRUE(enabledTimers().empty());
    EXPECT_TRUE(rt.sound.played.empty()) << soundsPlayed().front();
    EXPECT_EQ(rt.random.seeds, 0);
    EXPECT_EQ(program.game.shuffleflag, 0);
    EXPECT_EQ(program.game.targetstate, 0);
    EXPECT_EQ(program.game.cellstates, before.cellstates);
    EXPECT_EQ(shownBefore(), visibleBefore);
    // The guard also leaves all five buttons enabled, unlike a real Start.
    for (auto* b : {&screen.strt(), &screen.strt1(), &screen.strt2(), &screen.scoro(), &screen.slctlev()})
        EXPECT_TRUE(b->enabled()) << b->name();
    EXPECT_EQ(screen.namlb().caption(), "Enter Your Name");
}

// Each button is pressed on levels owned by another Start, and strt and strt2 also on level 0.
INSTANTIATE_TEST_SUITE_P(OtherLevels, StartGuard,
                         ::testing::Values(GuardCase{0, "strt"}, GuardCase{10, "strt"}, GuardCase{12, "strt"},
                                           GuardCase{9, "strt1"}, GuardCase{12, "strt1"}, GuardCase{1, "strt1"},
                                           GuardCase{1, "strt2"}, GuardCase{10, "strt2"}, GuardCase{0, "strt2"}));

TEST_F(StartTest, StartsBehindTheFrontOneDoNothingAndEnterStartsTheLevel) {
    Thegame& screen = open(1);
    // On level 1, strt is the button for the level, so raising strt2 and strt1 must leave the
    // screen as it was.
    screen.strt2().raiseClick();
    screen.strt1().raiseClick();
    EXPECT_TRUE(screen.strt().enabled());
    EXPECT_FALSE(screen.trgtl().visible());
    // Enter presses the default button, strt, which is this level's.
    testkit::pressKey(screen.screen(), Qt::Key_Return);
    // The Enter key starts level 1 just as a click on strt would, showing "Target" and locking
    // strt.
    EXPECT_TRUE(screen.trgtl().visible());
    EXPECT_FALSE(screen.strt().enabled());
}

}  // namespace
}  // namespace tumbrix::game::start
