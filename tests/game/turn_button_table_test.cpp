#include "game/turn_button_table.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game_fixture.h"
#include "support/play.h"

namespace tumbrix::game {
namespace {

// What a player finds on each level once the shuffle is over: the turn
// buttons that take a click, and the line each click turns.
class LevelInPlay : public GameScreenTest {
protected:
    // Starts `level` with the Start in front, as a player does, and lets the
    // shuffle run until the reveal.
    Thegame& startAndReveal(int level) {
        Thegame& screen = open(level);
        testkit::addSpreadDraws(rt.random, 1000, 777u + static_cast<unsigned>(level), 10000);
        testkit::click(screen.strt());
        EXPECT_NE(program.game.targetstate, 0) << "the Start took the click";
        for (int i = 0; i < 3000 && program.game.shuffleflag == 1; ++i) rt.advance(10);
        EXPECT_EQ(program.game.shuffleflag, 0) << "the reveal came";
        return screen;
    }

    const platform::Control* seenInCell(int x, int y) {
        const platform::Picture& cell = game().f(x, y)[10];
        return game().screen().controlAt(cell.left() + cell.width() / 2, cell.top() + cell.height() / 2);
    }

    // The turn a click on `button` makes, as the player sees it: the cells
    // that change form one column or one row, and on a cube board each new
    // face rolls in as a band from the right (l), the left (r), the bottom
    // (u) or the top (d). Squares only turn l and u. "l3": column 3 left.
    std::string turnSeen(const platform::Button& button) {
        Thegame& screen = game();
        std::map<std::pair<int, int>, const platform::Control*> before;
        for (int x = 1; x <= 4; ++x)
            for (int y = 1; y <= 4; ++y) before[{x, y}] = seenInCell(x, y);
        testkit::click(button);
        rt.advance(10);  // the first tick
        std::set<int> columns, rows;
        char direction = 0;
        for (int x = 1; x <= 4; ++x) {
            for (int y = 1; y <= 4; ++y) {
                const platform::Picture& whole = screen.f(x, y)[10];
                bool changed = seenInCell(x, y) != before[{x, y}];
                for (const auto& [n, p] : screen.f(x, y).elements()) {
                    if (!p->visible() || p->place() == whole.place()) continue;
                    changed = true;
                    if (p->width() < whole.width()) direction = p->left() > whole.left() ? 'l' : 'r';
                    else direction = p->top() > whole.top() ? 'u' : 'd';
                }
                if (changed) {
                    columns.insert(x);
                    rows.insert(y);
                }
            }
        }
        rt.advance(250);  // a cube turn's second tick
        if (columns.size() == 1 && rows.size() > 1) {
            return (direction ? direction : 'l') + std::to_string(*columns.begin());
        }
        if (rows.size() == 1 && columns.size() > 1) {
            return (direction ? direction : 'u') + std::to_string(*rows.begin());
        }
        return "no single line";
    }
};

TEST_F(LevelInPlay, ThePlayerCanClickOneButtonForEachTurnOfEveryLineOfTheBoard) {
    struct Offer {
        int level;
        int firstLine;           // the board is lines firstLine..4
        const char* directions;  // the ways its lines turn
        const char* rowButtons;  // the u buttons: squares have their own
    };
    const Offer offers[] = {
        {1, 3, "lu", "ub1"},    {2, 2, "lu", "ub1"},    {3, 1, "lu", "ub1"},    {4, 3, "lu", "ub4"},
        {5, 2, "lu", "ub4"},    {6, 1, "lu", "ub4"},    {7, 3, "lrud", "ub4"},  {8, 2, "lrud", "ub4"},
        {9, 1, "lrud", "ub4"},  {10, 3, "lrud", "ub4"}, {11, 2, "lrud", "ub4"}, {12, 1, "lrud", "ub4"},
        {13, 1, "lrud", "ub4"},
    };
    std::vector<std::string> allButtons;
    for (const char* family : {"lb", "rb", "ub1", "ub4", "db4"})
        for (int n = 1; n <= 4; ++n) allButtons.push_back(family + std::to_string(n));

    for (const Offer& o : offers) {
        SCOPED_TRACE("level " + std::to_string(o.level));
        Thegame& screen = startAndReveal(o.level);
        std::set<std::string> expected;
        for (const char* d = o.directions; *d; ++d)
            for (int line = o.firstLine; line <= 4; ++line) expected.insert(*d + std::to_string(line));

        std::vector<std::string> clickable;
        for (const std::string& name : allButtons)
            if (screen.turnButton(name).takesInput() && !screen.turnButton(name).covered()) clickable.push_back(name);
        std::set<std::string> turnsMade;
        for (const std::string& name : clickable) {
            SCOPED_TRACE(name);
            const std::string seen = turnSeen(screen.turnButton(name));
            // lbN turns column N left, rbN right; ub..N row N up, db4N down.
            EXPECT_EQ(seen, name.front() + name.substr(name.size() - 1));
            if (name.front() == 'u') {
                EXPECT_EQ(name.substr(0, 3), o.rowButtons);
            }
            turnsMade.insert(seen);
            ASSERT_FALSE(screen.shufnot().visible()) << "the clicks must not solve the board";
        }
        EXPECT_EQ(turnsMade, expected);
        EXPECT_EQ(clickable.size(), expected.size()) << "one button a turn";
    }
}

TEST(TurnButtons, TimerOfAClick) {
    struct Case {
        const char* name;
        int level;
        const char* timer;
    };
    const Case cases[] = {
        {"ub43", 7, "tl07u3"}, {"lb2", 11, "tl11l2"}, {"ub13", 2, "tl02u3"},
        {"db43", 7, "tl07d3"}, {"lb1", 3, "tl03l1"},  {"rb1", 13, "tl13r1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TurnButtonInfo* button = findTurnButton(c.name);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(shownOnLevel(c.name, c.level));
        EXPECT_EQ(turnTimerName(c.level, button->turn), c.timer);
    }
}

// A click must lock every button on screen.
TEST(TurnButtons, DisableListCoversTheScreen) {
    const ButtonFamily families[] = {ButtonFamily::L, ButtonFamily::R, ButtonFamily::SquareU, ButtonFamily::CubeU,
                                     ButtonFamily::D};
    for (int level = 1; level <= kLevelCount; ++level) {
        const std::vector<std::string>& shown = levelRow(level).turnbuttons;
        for (ButtonFamily family : families) {
            const bool familyShown = std::any_of(shown.begin(), shown.end(), [&](const std::string& name) {
                const TurnButtonInfo* b = findTurnButton(name);
                return b != nullptr && b->family == family;
            });
            if (!familyShown) continue;
            const std::vector<std::string>& list = disableList(family);
            for (const std::string& name : shown)
                EXPECT_NE(std::find(list.begin(), list.end(), name), list.end())
                    << name << " on level " << level << ", family " << static_cast<int>(family);
        }
    }
}

}  // namespace
}  // namespace tumbrix::game
