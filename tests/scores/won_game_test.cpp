// A whole game of level 1, from Start to the record in the score file.
#include "game/faces/two_sided_square.h"
#include "game/turn_button_table.h"
#include "score_screens_fixture.h"
#include "support/play.h"

namespace tumbrix::scores {
namespace {

TEST_F(ScoreScreensTest, AWonLevelOneGameIsStoredInTheScoreFile) {
    ASSERT_TRUE(file.reset());
    // A named player without a record; an empty table leaves 0 to beat.
    choosePlayer("Ann", false, 0);
    game::Thegame& screen = open(1);
    // Well spread draws for the target and the shuffle's turns.
    testkit::addSpreadDraws(rt.random, 200, 7u);
    testkit::click(screen.strt());
    for (int waited = 0; waited < 60000 && !screen.turnButton("lb3").visible(); waited += 10) rt.advance(10);
    ASSERT_TRUE(screen.turnButton("lb3").visible()) << "the shuffle ends with the turn buttons shown";
    rt.advance(3000);  // three seconds on the clock: the time score is still its maximum

    // Each turn of a square undoes itself and the turns do not depend on
    // their order: one of the sixteen sets of buttons solves the board.
    const std::vector<std::string>& buttons = game::levelRow(1).turnbuttons;
    std::vector<std::string> solution;
    for (int set = 1; set < 16 && solution.empty(); ++set) {
        bool solved = true;
        for (int x = 3; x <= 4; ++x) {
            for (int y = 3; y <= 4; ++y) {
                int state = program.game.cell(1, x, y);
                for (std::size_t b = 0; b < buttons.size(); ++b) {
                    if (!(set & (1 << b))) continue;
                    const game::Turn turn = game::findTurnButton(buttons[b])->turn;
                    if (turn.line == (turn.direction == game::Direction::Left ? x : y))
                        state = game::faces::squareTurn(turn.direction, state);
                }
                solved = solved && state == program.game.targetstate;
            }
        }
        if (!solved) continue;
        for (std::size_t b = 0; b < buttons.size(); ++b)
            if (set & (1 << b)) solution.push_back(buttons[b]);
    }
    ASSERT_FALSE(solution.empty());
    for (const std::string& name : solution) {
        ASSERT_EQ(congrat(), nullptr) << "not won before the last turn";
        testkit::click(screen.turnButton(name));
        rt.advance(10);
    }

    ASSERT_NE(congrat(), nullptr) << "the win opens the dialog";
    EXPECT_FALSE(gameEnabled());
    const char* const movesField[] = {"", "  300", "  300", "  200", "  100"};
    std::string expected = "Ann" + std::string(22, ' ') + "  200" + movesField[solution.size()];
    for (int i = 0; i < 24; ++i) expected += " 0000";
    EXPECT_EQ(recordBytes(1), stored(expected));
    for (int n = 2; n <= 42; ++n) EXPECT_EQ(recordBytes(n), stored(emptyRecord())) << n;

    testkit::click(*congrat()->closcongrat);
    EXPECT_TRUE(gameEnabled());
}

}  // namespace
}  // namespace tumbrix::scores
