// A turn the shuffle starts, on every kind of piece: one tick that turns the
// states of its line and nothing else.
#include <map>

#include "turn_fixture.h"

namespace tumbrix::game {
namespace {

using platform::Place;

TEST_F(TurnTest, AShuffleTickOnlyTurnsTheStates) {
    struct Case {
        const char* what;
        int level;
        int target;  // every cell's state but those of `cells`
        std::vector<std::pair<std::string, int>> cells;
        std::int16_t rollphase;
        Turn turn;
        std::vector<std::pair<std::string, int>> after;  // the line, and a cell beside it
    };
    const Case cases[] = {
        {"squares", 1, 3, {}, 0, {Direction::Left, 4}, {{"f43", 1}, {"f44", 1}, {"f33", 3}}},
        {"squares, solved by the turn", 1, 3, {{"f43", 1}, {"f44", 1}}, 0, {Direction::Left, 4},
         {{"f43", 3}, {"f44", 3}, {"f33", 3}}},
        // Whatever `rollphase` holds, the shuffle's tick is one tick.
        {"mixed-pair cubes, between a turn's ticks", 8, 1, {}, 1, {Direction::Right, 4},
         {{"f42", 5}, {"f43", 5}, {"f44", 5}, {"f32", 1}}},
        {"six-colour cubes, 2x2", 10, 2, {{"f43", 1}, {"f44", 2}}, 0, {Direction::Left, 4},
         {{"f43", 17}, {"f44", 6}, {"f33", 2}}},
        {"six-colour cubes, 4x4", 12, 2, {{"f12", 1}, {"f22", 2}, {"f32", 3}, {"f42", 4}}, 0, {Direction::Down, 2},
         {{"f12", 13}, {"f22", 18}, {"f32", 7}, {"f42", 24}, {"f11", 2}}},
        {"adjacent-pair cubes", 13, 2, {{"f11", 1}, {"f21", 5}, {"f31", 9}, {"f41", 13}}, 0, {Direction::Up, 1},
         {{"f11", 5}, {"f21", 9}, {"f31", 13}, {"f41", 1}, {"f12", 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Thegame& screen = play(c.level, c.target);
        setCells(c.cells);
        // The shuffle runs before the reveal shows any turn button.
        for (const std::string& name : row().turnbuttons) screen.turnButton(name).setVisible(false);
        struct Seen {
            bool visible;
            bool enabled;
            long long stackOrder;
            Place place;
        };
        std::map<const platform::Picture*, Seen> pictures;
        for (const auto& control : screen.screen().controls())
            if (auto* p = dynamic_cast<const platform::Picture*>(control.get()))
                pictures[p] = {p->visible(), p->enabled(), p->stackOrder(), p->place()};
        program.game.shuffleflag = 1;
        program.game.rollphase = c.rollphase;
        platform::Timer& timer = screen.turnTimer(c.level, c.turn);
        timer.setEnabled(true);
        rt.advance(10);

        for (const auto& [name, state] : c.after) EXPECT_EQ(cell(name[1] - '0', name[2] - '0'), state) << name;
        // Nothing drawn: every picture shown, hidden, stacked and placed as before.
        for (const auto& [p, was] : pictures) {
            SCOPED_TRACE(p->name() + "(" + std::to_string(p->index()) + ")");
            EXPECT_EQ(p->visible(), was.visible);
            EXPECT_EQ(p->enabled(), was.enabled);
            EXPECT_EQ(p->stackOrder(), was.stackOrder);
            EXPECT_EQ(p->place(), was.place);
        }
        EXPECT_FALSE(timer.enabled());
        EXPECT_EQ(timer.interval(), 10);
        EXPECT_TRUE(enabledTimers().empty());
        EXPECT_EQ(program.game.rollphase, c.rollphase);
        EXPECT_EQ(program.game.movecount, 0);
        EXPECT_EQ(screen.mov().caption(), "0000");
        EXPECT_EQ(enabledButtons().size(), 20u) << "no button handed back or taken";
        EXPECT_FALSE(screen.shufnot().visible()) << "a shuffle turn is never a win";
    }
}

}  // namespace
}  // namespace tumbrix::game
