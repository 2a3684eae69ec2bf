// Every cube turn timer of levels 4 to 9 on the real screen: the band of the
// first tick, the whole faces, strips and corner piece of the second, and the
// buttons handed back.
#include <algorithm>
#include <map>

#include "game/turns/turn_rows.h"
#include "game/turns/turn_tables.h"
#include "turn_fixture.h"
#include "support/play.h"

namespace tumbrix::game {
namespace {

using platform::Place;
using turns::TurnRow;

// The turn rows that are not square rows, kept as pointers into the table so that each test
// parameter refers to the table's own row.
std::vector<const TurnRow*> cubeRows() {
    std::vector<const TurnRow*> rows;
    for (const TurnRow& row : turns::turnRows())
        if (!row.square()) rows.push_back(&row);
    return rows;
}

class EveryCubeTimer : public TurnTest, public ::testing::WithParamInterface<const TurnRow*> {};

TEST_P(EveryCubeTimer, RollsItsLineInTwoTicks) {
    const TurnRow& r = *GetParam();
    const int states = faces::stateCount(r.piece);
    // The piece's state count is used as the target, while the line's cells are given states 1, 2,
    // 3 and so on.
    Thegame& screen = play(r.level, states);
    // Each cell of the line in a state of its own, the rest of the board in
    // the target.
    std::vector<int> before;
    for (std::size_t i = 0; i < r.cells.size(); ++i) {
        before.push_back(static_cast<int>(i) + 1);
        cell(r.cells[i].x, r.cells[i].y) = static_cast<std::int16_t>(i + 1);
    }
    // The cells were written directly, so the board is redrawn to match them before the turn.
    drawBoard();
    // Each strip's shown picture and the stacking order of every strip picture are recorded, so
    // the checks after the second tick can tell which strips the turn brought up.
    std::map<std::string, std::string> stripsBefore;
    std::map<const platform::Picture*, long long> stacking;
    for (int n = 1; n <= 4; ++n) {
        stripsBefore[screen.u(n).name()] = stripShown(screen.u(n));
        stripsBefore[screen.r(n).name()] = stripShown(screen.r(n));
        for (const platform::PictureArray* strip : {&screen.u(n), &screen.r(n)})
            for (const auto& [index, p] : strip->elements()) stacking[p] = p->stackOrder();
    }
    const long long cornerOrder = screen.repar()[row().cornerpiece].stackOrder();
    // Buttons the turn does not hand back keep what they had.
    for (const TurnButtonInfo& b : turnButtonTable())
        if (std::find(r.handBack.begin(), r.handBack.end(), b.name) == r.handBack.end())
            screen.turnButton(b.name).setEnabled(false);
    platform::Timer& timer = screen.turnTimer(r.level, r.turn);

    clickTurn(testkit::turnButtonFor(r.turn, r.piece));
    // At 9 ms the first cell still holds state 1, the one it was given.
    rt.advance(9);
    EXPECT_EQ(cell(r.cells[0].x, r.cells[0].y), 1) << "the first tick comes 10 ms after the click";
    rt.advance(1);

    // First tick: the states turned, each new face a band at its entry edge.
    EXPECT_EQ(timer.interval(), 250);
    EXPECT_EQ(program.game.rollphase, 1);
    for (const std::string& name : row().turnbuttons) EXPECT_FALSE(screen.turnButton(name).enabled()) << name;
    for (std::size_t i = 0; i < r.cells.size(); ++i) {
        const auto& c = r.cells[i];
        // turnState gives the state expected from the piece, the direction and the cell's old
        // state.
        const int now = turns::turnState(r.piece, r.turn.direction, static_cast<std::int16_t>(before[i]));
        SCOPED_TRACE("f" + std::to_string(c.x) + std::to_string(c.y));
        EXPECT_EQ(cell(c.x, c.y), now);
        // Cell origins step by 1035 twips: x = 3 gives 795 + 2070 = 2865, and y = 4 gives 1020 +
        // 3105 = 4125.
        const int left = 795 + 1035 * (c.x - 1);
        const int top = 1020 + 1035 * (c.y - 1);
        platform::Picture& band = screen.f(c.x, c.y)[10 + faces(now).front];
        // A column turn draws a 350-wide, full-height band at x = r.band; a row turn draws a
        // full-width band 350 high at y = r.band.
        const Place expected = r.column() ? Place{r.band, top, 350, 1050} : Place{left, r.band, 1050, 350};
        EXPECT_EQ(band.place(), expected);
        EXPECT_EQ(seenAt(expected.left + expected.width / 2, expected.top + expected.height / 2), &band);
        // The rest of the cell still shows the old face where the colour changed.
        const int oldFront = faces(before[i]).front;
        if (oldFront != faces(now).front) {
            // When the band is not at the cell's full-size position it lies at the far edge, and
            // the old face is looked for 100 twips in from the near edge; otherwise it is looked
            // for at 950. For lb3, the band at 3565 against a cell at 2865 sends the check to
            // 2965.
            const bool farEdge = r.band != r.full;
            const int x = r.column() ? (farEdge ? left + 100 : left + 950) : left + 525;
            const int y = r.column() ? top + 525 : (farEdge ? top + 100 : top + 950);
            EXPECT_EQ(seenAt(x, y), &screen.f(c.x, c.y)[10 + oldFront]);
        }
    }
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(stripShown(screen.u(n)), stripsBefore[screen.u(n).name()]) << "strips wait for the second tick";
        EXPECT_EQ(stripShown(screen.r(n)), stripsBefore[screen.r(n).name()]);
    }

    // One millisecond short of the second tick the turn is still between ticks.
    rt.advance(249);
    EXPECT_EQ(program.game.rollphase, 1);
    rt.advance(1);

    // Second tick: whole faces, strips of an edge line, the move counted.
    for (const auto& c : r.cells) {
        // The front picture for the new state fills the whole cell at its origin.
        platform::Picture& front = screen.f(c.x, c.y)[10 + faces(cell(c.x, c.y)).front];
        EXPECT_EQ(front.place(), (Place{795 + 1035 * (c.x - 1), 1020 + 1035 * (c.y - 1), 1050, 1050}));
        EXPECT_EQ(seenInCell(c.x, c.y), &front);
    }
    const platform::Picture* lastStrip = nullptr;
    // Each edge strip shows the colour of its cell's top or right face, and each lies in front of
    // the one listed before it.
    for (const turns::EdgeStrip& s : r.strips) {
        const auto& c = r.cells[s.cell];
        const bool top = s.family == turns::StripFamily::Top;
        const platform::PictureArray& strip = top ? screen.u(s.place) : screen.r(s.place);
        const int colour = top ? faces(cell(c.x, c.y)).top : faces(cell(c.x, c.y)).right;
        EXPECT_EQ(stripShown(strip), strip.name() + ":" + std::to_string(colour));
        if (lastStrip) {
            EXPECT_TRUE(strip[colour].inFrontOf(*lastStrip)) << "strips in line order";
        }
        lastStrip = &strip[colour];
    }
    // With no strips to refresh, the corner piece keeps its stacking order.
    if (lastStrip) {
        EXPECT_TRUE(screen.repar()[row().cornerpiece].inFrontOf(*lastStrip)) << "the corner piece last";
    } else {
        EXPECT_EQ(screen.repar()[row().cornerpiece].stackOrder(), cornerOrder);
    }
    // Every other strip, the other family of an edge line's too, as it was.
    auto refreshed = [&](const platform::PictureArray& strip) {
        return std::any_of(r.strips.begin(), r.strips.end(), [&](const turns::EdgeStrip& s) {
            return &strip == &(s.family == turns::StripFamily::Top ? screen.u(s.place) : screen.r(s.place));
        });
    };
    for (int n = 1; n <= 4; ++n) {
        for (const platform::PictureArray* strip : {&screen.u(n), &screen.r(n)}) {
            if (refreshed(*strip)) continue;
            for (const auto& [index, p] : strip->elements())
                EXPECT_EQ(p->stackOrder(), stacking[p]) << strip->name() << "(" << index << ") not brought up";
        }
    }
    EXPECT_EQ(program.game.movecount, 1);
    EXPECT_EQ(screen.mov().caption(), "1");
    EXPECT_EQ(program.game.rollphase, 0);
    // The timer is stopped with its interval back at 10, ready for the next turn's first tick.
    EXPECT_FALSE(timer.enabled());
    EXPECT_EQ(timer.interval(), 10);
    // Both lists are sorted so that only which buttons are enabled is compared, not their order.
    std::vector<std::string> handedBack = r.handBack;
    std::sort(handedBack.begin(), handedBack.end());
    std::vector<std::string> enabled = enabledButtons();
    std::sort(enabled.begin(), enabled.end());
    EXPECT_EQ(enabled, handedBack);
}

INSTANTIATE_TEST_SUITE_P(CubeLevels, EveryCubeTimer, ::testing::ValuesIn(cubeRows()),
                         [](const auto& info) { return turnTimerName(info.param->level, info.param->turn); });

TEST_F(TurnTest, AClockTickBetweenTheTicksCountsInTheScore) {
    Thegame& screen = play(4, 1);
    setCells({{"f33", 2}});
    program.game.clockseconds = 30;  // the next clock tick leaves the time score's hold
    screen.tcwnter().setEnabled(true);
    // The click comes 100 ms before the clock's next tick, so that tick falls between the turn's
    // first tick at 10 ms and its second at 260 ms.
    rt.advance(967 - 100);
    clickTurn("lb4");
    rt.advance(110);
    EXPECT_EQ(program.game.rollphase, 1);
    // The score is read at 110 ms, after the clock tick has counted and before the second tick.
    EXPECT_EQ(program.state.timescore, 992);
    rt.advance(250);
    // The second tick's score shows the new time score plus 1500.
    EXPECT_EQ(screen.levls().caption(), std::to_string(992 + 1500));
}

class LeftGame : public TurnTest, public ::testing::WithParamInterface<int> {};

TEST_P(LeftGame, LeavingBetweenTheTicksDropsTheTurnAndTheNextGameTurnsAfresh) {
    const int level = GetParam();
    Thegame& screen = play(level, 2);
    platform::Timer& turn = screen.turnTimer(level, {Direction::Left, 4});
    clickTurn("lb4");
    // The click comes while the turn is between its ticks.
    rt.advance(10 + 100);  // 100 ms after the first tick
    ASSERT_EQ(program.game.rollphase, 1);
    testkit::click(screen.slctlev());
    // Stopped where it stands, ready for a first tick.
    EXPECT_FALSE(turn.enabled());
    EXPECT_EQ(turn.interval(), 10);
    EXPECT_EQ(program.game.rollphase, 0);
    // A further second passes with no tick: the dropped turn never completes, so no move is
    // counted.
    rt.advance(1000);
    EXPECT_EQ(program.game.rollphase, 0);
    EXPECT_EQ(program.game.movecount, 0);
    for (std::int16_t word : program.game.cellstates) EXPECT_EQ(word, 0) << "every cell word cleared";

    // The next game screen starts clean.
    Thegame& fresh = open(level);
    EXPECT_TRUE(enabledTimers().empty());
    EXPECT_EQ(program.game.rollphase, 0);
    EXPECT_EQ(program.state.movesscore, row().moves.max);
    EXPECT_EQ(fresh.mov().caption(), "0000");

    // A new game on the same level starts its turn from a first tick, drawing a 350-wide band in
    // f44.
    Thegame& next = play(level, 2);
    clickTurn("lb4");
    rt.advance(10);
    EXPECT_EQ(program.game.rollphase, 1) << "a first tick";
    EXPECT_EQ(next.f(4, 4)[10 + faces(cell(4, 4)).front].width(), 350);
    rt.advance(250);
    EXPECT_EQ(program.game.movecount, 1);
}

INSTANTIATE_TEST_SUITE_P(CubeLevels, LeftGame, ::testing::Values(4, 7, 9, 10, 11, 12, 13));

// After the first tick the target or f44's state is spoiled, and the second tick must then end the
// turn without counting, drawing or showing any message.
TEST_F(TurnTest, ACubeTurnFindingNoGameEndsWithoutDrawing) {
    struct Case {
        const char* what;
        int target;
        int state;  // of f44; -1: one past the piece's states
        bool beforeFirstTick;
    };
    const Case cases[] = {{"target cleared", 0, 2, false},
                          {"state cleared", 2, 0, false},
                          {"no such state", 2, -1, false},
                          {"state cleared before the first tick", 2, 0, true}};
    for (int level : {9, 12, 13}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(level) + ": " + c.what);
            Thegame& screen = play(level, 2);
            // A case state of -1 becomes the piece's state count plus one, one past its last
            // state.
            const int bad = c.state < 0 ? row().statecount + 1 : c.state;
            // Spoiling f44 before the click as well means the first tick meets a cleared state
            // too.
            if (c.beforeFirstTick) cell(4, 4) = static_cast<std::int16_t>(bad);
            clickTurn("lb4");
            rt.advance(10);
            program.game.targetstate = static_cast<std::int16_t>(c.target);
            cell(4, 4) = static_cast<std::int16_t>(bad);
            // f41's state after the first tick is recorded, to show that the second tick leaves it
            // unchanged.
            const int f41 = cell(4, 1);
            rt.advance(250);
            EXPECT_EQ(program.game.rollphase, 0);
            EXPECT_TRUE(enabledTimers().empty());
            EXPECT_EQ(screen.turnTimer(level, {Direction::Left, 4}).interval(), 10);
            EXPECT_EQ(program.game.movecount, 0);
            EXPECT_EQ(cell(4, 1), f41);
            EXPECT_FALSE(screen.shufnot().visible());
            // A band still 350 wide means nothing was redrawn; in the case spoiled before the
            // click, 1050 shows the first tick drew no band either.
            EXPECT_EQ(screen.f(4, 1)[10 + faces(f41).front].width(), c.beforeFirstTick ? 1050 : 350)
                << "nothing redrawn";
        }
    }
}

}  // namespace
}  // namespace tumbrix::game
