// A whole game of level 1, from Start to the record in the score file.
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

    // The shortest way back to the target, turn button by turn button.
    const std::vector<game::Turn> solution =
        testkit::shortestWayBack(1, program.game.block(1), program.game.targetstate);
    ASSERT_FALSE(solution.empty()) << "the shuffle leaves the board mixed";
    for (const game::Turn& turn : solution) {
        ASSERT_EQ(congrat(), nullptr) << "not won before the last turn";
        testkit::click(screen.turnButton(testkit::turnButtonFor(turn, game::PieceKind::TwoSidedSquare)));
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
