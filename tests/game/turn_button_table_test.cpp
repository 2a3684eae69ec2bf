#include "game/turn_button_table.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tumbrix::game {
namespace {

// Each button, its turn and the levels that show it.
TEST(TurnButtons, TurnAndLevelsOfEveryButton) {
    struct Case {
        const char* name;
        const char* turn;
        std::set<int> levels;
    };
    const Case cases[] = {
        {"lb1", "l1", {3, 6, 9, 12, 13}},
        {"lb2", "l2", {2, 3, 5, 6, 8, 9, 11, 12, 13}},
        {"lb3", "l3", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
        {"lb4", "l4", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
        {"rb1", "r1", {9, 12, 13}},
        {"rb2", "r2", {8, 9, 11, 12, 13}},
        {"rb3", "r3", {7, 8, 9, 10, 11, 12, 13}},
        {"rb4", "r4", {7, 8, 9, 10, 11, 12, 13}},
        {"ub11", "u1", {3}},
        {"ub12", "u2", {2, 3}},
        {"ub13", "u3", {1, 2, 3}},
        {"ub14", "u4", {1, 2, 3}},
        {"ub41", "u1", {6, 9, 12, 13}},
        {"ub42", "u2", {5, 6, 8, 9, 11, 12, 13}},
        {"ub43", "u3", {4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
        {"ub44", "u4", {4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
        {"db41", "d1", {9, 12, 13}},
        {"db42", "d2", {8, 9, 11, 12, 13}},
        {"db43", "d3", {7, 8, 9, 10, 11, 12, 13}},
        {"db44", "d4", {7, 8, 9, 10, 11, 12, 13}},
    };
    ASSERT_EQ(turnButtonTable().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(turnButtonTable()[i].name, c.name);
        EXPECT_EQ(turnName(turnButtonTable()[i].turn), c.turn);
        for (int level = 1; level <= kLevelCount; ++level)
            EXPECT_EQ(shownOnLevel(c.name, level), c.levels.count(level) == 1) << "level " << level;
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
