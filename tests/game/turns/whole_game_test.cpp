// Whole games on the real screens: the Start, the shuffle and the reveal,
// then the player's turns until "Well done".
#include "turn_fixture.h"
#include "support/play.h"

namespace tumbrix::game {
namespace {

class WholeGame : public TurnTest, public ::testing::WithParamInterface<int> {
protected:
    std::vector<Turn> shuffled;

    // Records the turns the shuffle makes, leaving each timer's tick as it is.
    void recordShuffleTurns(int level) {
        for (const Turn& turn : levelRow(level).turnset) {
            platform::Timer& timer = game().turnTimer(level, turn);
            timer.onTick = [this, turn, tick = timer.onTick] {
                if (program.game.shuffleflag == 1) shuffled.push_back(turn);
                tick();
            };
        }
    }

    // Every board cell shows the picture of its state, and every strip the
    // face of its cell.
    void expectBoardShowsTheStates() {
        Thegame& screen = game();
        const LevelRow& r = row();
        for (int x = r.firstline; x <= 4; ++x) {
            for (int y = r.firstline; y <= 4; ++y) {
                const int s = cell(x, y);
                const int element = r.isCube() ? faces::frontElement(faces(s).front) : faces::squareElement(s);
                EXPECT_EQ(seenInCell(x, y), &screen.f(x, y)[element]) << "f" << x << y;
            }
        }
        if (!r.isCube()) return;
        for (int n = r.firstline; n <= 4; ++n) {
            const int top = faces(cell(n, r.firstline)).top;
            EXPECT_EQ(stripShown(screen.u(n)), screen.u(n).name() + ":" + std::to_string(top));
            EXPECT_EQ(stripShown(screen.r(n)), screen.r(n).name() + ":" + std::to_string(faces(cell(4, n)).right));
        }
    }
};

TEST_P(WholeGame, FromTheStartToWellDone) {
    const int level = GetParam();
    Thegame& screen = open(level);
    const LevelRow& r = row();
    recordShuffleTurns(level);

    // The target, then draws that spread the shuffle over the whole pool.
    const int target = r.statecount / 2 + 1;
    rt.random.draws = {(target - 0.5) / r.statecount};
    testkit::addSpreadDraws(rt.random, 1000, 12345u + static_cast<unsigned>(level), 10000);
    testkit::click(screen.startButton(r.startbutton));
    ASSERT_EQ(program.game.targetstate, target);
    for (int i = 0; i < 3000 && !screen.turnButton(r.turnbuttons.front()).visible(); ++i) rt.advance(10);
    ASSERT_TRUE(screen.turnButton(r.turnbuttons.front()).visible()) << "the reveal shows the turn buttons";
    ASSERT_EQ(program.game.shuffleflag, 0);
    ASSERT_GE(shuffled.size(), 2u);
    expectBoardShowsTheStates();

    // A small board of few states is searched; the others go back the way
    // the shuffle came.
    std::vector<Turn> way;
    if (r.boardsize == 2 && r.statecount <= 12) {
        way = testkit::shortestWayBack(level, program.game.block(level), program.game.targetstate);
    } else {
        for (auto turn = shuffled.rbegin(); turn != shuffled.rend(); ++turn)
            way.push_back(testkit::undoingTurn(*turn, r.piecekind));
    }
    const int tick = r.isCube() ? 260 : 10;
    for (const Turn& t : way) {
        if (screen.shufnot().visible()) break;  // solved on the way back
        clickTurn(testkit::turnButtonFor(t, r.piecekind));
        rt.advance(tick);
        expectBoardShowsTheStates();
    }
    EXPECT_TRUE(screen.shufnot().visible());
    EXPECT_EQ(screen.shufnot().caption(), "Well done");
    EXPECT_FALSE(screen.tcwnter().enabled());
    EXPECT_TRUE(screen.scoro().enabled());
    for (const std::string& name : r.turnbuttons) EXPECT_FALSE(screen.turnButton(name).visible()) << name;
    EXPECT_TRUE(enabledTimers().empty());
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, WholeGame, ::testing::Range(1, kLevelCount + 1),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace tumbrix::game
