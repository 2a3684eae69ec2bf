// The whole road of a game as a new player takes it, on the real screens:
// start-up, the title, a level, a name, Start, the shuffle, play to the win,
// the stored score, the score window, back to the chooser and out.
#include <deque>
#include <map>

#include "front_end_fixture.h"
#include "game/pieces/two_sided_square.h"
#include "scores/besttime.h"
#include "scores/congrat.h"
#include "scores/score_screens.h"
#include "support/play.h"

namespace tumbrix::frontend {
namespace {

class RoadTest : public FrontEndTest {
protected:
    scores::ScoreScreens scoreScreens{program};

    // Repeatable, well spread draws for the target and the shuffle.
    void scriptDraws(int count) {
        testkit::addSpreadDraws(rt.random, count, 12345u);
    }

    // The shortest run of turn buttons of level 1 that brings every square
    // to the target, found over the square's own turn rule.
    std::vector<std::string> solution() {
        const game::LevelRow& row = game::levelRow(1);
        const auto cellsOf = [&](const std::string& button) {
            std::vector<std::pair<int, int>> cells;  // (column, row) of the board
            const int line = button.back() - '0';
            for (int k = row.firstline; k <= 4; ++k)
                cells.push_back(button[0] == 'l' ? std::make_pair(line, k) : std::make_pair(k, line));
            return cells;
        };
        using Board = std::map<std::pair<int, int>, int>;
        Board start;
        for (int x = row.firstline; x <= 4; ++x)
            for (int y = row.firstline; y <= 4; ++y) start[{x, y}] = program.game.cell(1, x, y);
        const int target = program.game.targetstate;
        const auto solved = [&](const Board& b) {
            for (const auto& [at, s] : b)
                if (s != target) return false;
            return true;
        };
        std::deque<std::pair<Board, std::vector<std::string>>> open{{start, {}}};
        std::vector<Board> seen{start};
        while (!open.empty()) {
            auto [board, path] = open.front();
            open.pop_front();
            if (solved(board)) return path;
            for (const std::string& button : row.turnbuttons) {
                Board next = board;
                const auto direction = button[0] == 'l' ? game::Direction::Left : game::Direction::Up;
                for (const auto& at : cellsOf(button)) next[at] = game::pieces::squareTurn(direction, next[at]);
                if (std::find(seen.begin(), seen.end(), next) != seen.end()) continue;
                seen.push_back(next);
                auto longer = path;
                longer.push_back(button);
                open.push_back({next, longer});
            }
        }
        ADD_FAILURE() << "no way back to the target";
        return {};
    }
};

TEST_F(RoadTest, ANewPlayerGoesFromStartUpToAStoredScoreAndOut) {
    // Start-up in an empty folder: the buttons come after the title.
    Welcm& w = start();
    EXPECT_FALSE(w.play->visible());
    rt.advance(7000);
    ASSERT_TRUE(w.play->visible());

    testkit::click(*w.play);
    testkit::click(w.imgl(1));
    ASSERT_NE(game(), nullptr);
    game::Thegame& screen = *game();
    EXPECT_EQ(program.state.scoretobeat, 0);

    testkit::click(screen.namlb());
    ASSERT_NE(nameDialog(), nullptr);
    testkit::click(*nameDialog()->nametext);
    testkit::typeText(nameDialog()->screen(), QStringLiteral("Neo"));
    testkit::click(*nameDialog()->okname);
    ASSERT_EQ(nameDialog(), nullptr);
    EXPECT_EQ(program.state.playername, "Neo");

    // Start, and the shuffle until the turn buttons show.
    scriptDraws(2000);
    testkit::click(screen.strt());
    for (int ms = 0; ms < 60000 && !screen.turnButton("lb4").visible(); ms += 100) rt.advance(100);
    ASSERT_TRUE(screen.turnButton("lb4").visible()) << "the shuffle ends";

    const std::vector<std::string> turns = solution();
    ASSERT_FALSE(turns.empty()) << "the shuffle leaves the board mixed";
    for (const std::string& button : turns) {
        testkit::click(screen.turnButton(button));
        rt.advance(20);
    }
    EXPECT_EQ(screen.shufnot().caption(), "Well done");
    EXPECT_TRUE(screen.shufnot().visible());

    // The new-score dialog stores the game at once under the given name.
    scores::Congrat* congrat = scoreScreens.congrat.find();
    ASSERT_NE(congrat, nullptr);
    EXPECT_FALSE(screen.screen().enabled());
    scores::ScoreTable table;
    ASSERT_TRUE(scores::ScoreFile(rt.workDir).load(table));
    const auto stored = table.find(scores::paddedName("Neo"));
    ASSERT_TRUE(stored);
    EXPECT_GT(scores::recordLevelScore(table.record(*stored), 1), 0);

    testkit::click(*congrat->showscore);
    scores::Besttime* window = scoreScreens.besttime.find();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->screen().visible());
    testkit::click(*window->closebest);
    EXPECT_TRUE(screen.screen().enabled());

    // Select level, then Quit and Yes.
    testkit::click(screen.slctlev());
    EXPECT_TRUE(w.screen().visible());
    EXPECT_TRUE(w.imgl(1).visible());
    testkit::click(*w.quit);
    testkit::click(w.yesquit());
    rt.advance(150);
    EXPECT_EQ(rt.end.ends, 1);
}

}  // namespace
}  // namespace tumbrix::frontend
