#pragma once
// A game screen about to be started, with what a player sees of the board:
// the pictures Visible at each place and the one in front.

#include <set>
#include <string>

#include "game/game_fixture.h"
#include "game/start/board_layout.h"

namespace tumbrix::game::start {

class StartTest : public GameScreenTest {
protected:
    // Opens `level` (forgetting the sound of the opening), scripts the target
    // draw and clicks Start as a player does.
    Thegame& startLevel(int level, double r) {
        Thegame& screen = open(level);
        rt.sound.played.clear();
        rt.random.draws = {r};
        testkit::click(screen.startButton(levelRow(level).startbutton));
        return screen;
    }

    static std::set<int> visibleElements(const platform::PictureArray& array) {
        std::set<int> out;
        for (const auto& [index, picture] : array.elements())
            if (picture->visible()) out.insert(index);
        return out;
    }

    // The Visible element lying in front of the others; -1 when none is.
    static int frontElement(const platform::PictureArray& array) {
        const platform::Picture* front = nullptr;
        for (const auto& [index, picture] : array.elements())
            if (picture->visible() && (!front || picture->inFrontOf(*front))) front = picture;
        return front ? front->index() : -1;
    }

    static std::set<int> visibleTargetElements(Thegame& screen) {
        std::set<int> out;
        for (int e : visibleElements(screen.illus()))
            if (e > 200) out.insert(e);
        return out;
    }

    static bool onBoard(const LevelRow& row, int x, int y) { return x >= row.firstline && y >= row.firstline; }
};

}  // namespace tumbrix::game::start
