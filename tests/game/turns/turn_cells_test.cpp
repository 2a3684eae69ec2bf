// Every turn button of every level turns the cells of its own line and no
// others, as the game state gives the cells back one by one.
#include "turn_fixture.h"

namespace tumbrix::game {
namespace {

class TurnCells : public TurnTest, public ::testing::WithParamInterface<int> {};

TEST_P(TurnCells, EachTurnChangesTheCellsOfItsLineOnly) {
    const int level = GetParam();
    for (const Turn& turn : levelRow(level).turnset) {
        SCOPED_TRACE(turnTimerName(level, turn));
        play(level, 1);
        clickTurn(testkit::turnButtonFor(turn, row().piecekind));
        rt.advance(260);
        ASSERT_EQ(program.game.movecount, 1) << "the turn was made";
        const bool column = turn.direction == Direction::Left || turn.direction == Direction::Right;
        for (int x = row().firstline; x <= 4; ++x) {
            for (int y = row().firstline; y <= 4; ++y) {
                const bool onLine = (column ? x : y) == turn.line;
                // No piece keeps its state through a turn.
                EXPECT_EQ(cell(x, y) != 1, onLine) << "f" << x << y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, TurnCells, ::testing::Range(1, kLevelCount + 1),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace tumbrix::game
