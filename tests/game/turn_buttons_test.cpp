// A turn button starts its turn's timer and locks every turn button.
#include "game/turn_button_table.h"
#include "game_fixture.h"

namespace tumbrix::game {
namespace {

struct ClickCase {
    int level;
    const char* button;
    const char* timer;
    bool cubeFamily;  // clears the hover flags and the face display
};

void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.button << " on level " << c.level; }

class TurnButtonClick : public GameScreenTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(TurnButtonClick, EnablesItsTurnTimerAndDisablesEveryTurnButton) {
    const ClickCase& c = GetParam();
    Thegame& screen = open(c.level);
    showTurnButtons();
    program.game.overflag(2, 3) = 1;
    screen.illus()[134].setVisible(true);
    rt.sound.played.clear();

    testkit::click(screen.turnButton(c.button));

    EXPECT_EQ(enabledTimers(), (std::vector<std::string>{c.timer}));
    for (const TurnButtonInfo& b : turnButtonTable()) {
        if (shownOnLevel(b.name, c.level)) {
            EXPECT_FALSE(screen.turnButton(b.name).enabled()) << b.name;
        }
    }
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{"Thegame.seetch Seetch.wav"}));
    EXPECT_EQ(program.game.overflag(2, 3), c.cubeFamily ? 0 : 1);
    EXPECT_EQ(screen.illus()[134].visible(), !c.cubeFamily);

    // A second click finds the buttons locked: nothing more happens.
    testkit::click(screen.turnButton(c.button));
    EXPECT_EQ(rt.sound.played.size(), 1u);
    // The turn's first tick comes 10 ms after the click, never inside it.
    EXPECT_EQ(timerNamed(c.timer).interval(), 10);
}

INSTANTIATE_TEST_SUITE_P(GameScreen, TurnButtonClick,
                         ::testing::Values(ClickCase{7, "db43", "tl07d3", true}, ClickCase{2, "ub13", "tl02u3", false},
                                           ClickCase{3, "lb1", "tl03l1", true}, ClickCase{11, "lb2", "tl11l2", true},
                                           ClickCase{7, "ub43", "tl07u3", true}, ClickCase{13, "rb1", "tl13r1", true},
                                           ClickCase{6, "ub41", "tl06u1", true}, ClickCase{1, "lb4", "tl01l4", true}));

TEST_F(GameScreenTest, TheSquareRowFamilyDisablesItsOwnListInOrder) {
    Thegame& screen = open(2);
    showTurnButtons();
    testkit::click(screen.turnButton("ub13"));
    for (const char* name : {"lb4", "lb3", "lb2", "lb1", "ub11", "ub12", "ub13", "ub14"})
        EXPECT_FALSE(screen.turnButton(name).enabled()) << name;
    // Buttons of the cube levels are not on its list.
    EXPECT_TRUE(screen.turnButton("ub44").enabled());
    EXPECT_TRUE(screen.turnButton("rb1").enabled());
}

TEST_F(GameScreenTest, ATurnWithTheSoundOffIsSilent) {
    program.state.soundoff = 1;
    Thegame& screen = open(4);
    showTurnButtons();
    testkit::click(screen.turnButton("lb3"));
    EXPECT_TRUE(rt.sound.played.empty());
    EXPECT_EQ(enabledTimers(), (std::vector<std::string>{"tl04l3"}));
}

}  // namespace
}  // namespace tumbrix::game
