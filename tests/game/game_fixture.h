#pragma once
// A run of the game on the virtual clock with the game screen open on a level.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/level_table.h"
#include "game/program.h"
#include "game/thegame.h"
#include "support/driver.h"
#include "support/fake_runtime.h"

namespace tumbrix::game {

class GameScreenTest : public ::testing::Test {
protected:
    testkit::FakeRuntime rt;
    Program program{rt.runtime()};

    // Opens the game screen for `level` as a level button does.
    Thegame& open(int level) {
        program.state.currentlevel = static_cast<std::int16_t>(level);
        program.thegame.discard();
        Thegame* screen = nullptr;
        rt.runtime().dispatch([&] { screen = &program.thegame.show(); });
        return *screen;
    }

    Thegame& game() { return *program.thegame.find(); }

    // Shows the level's turn buttons, as play shows them.
    void showTurnButtons() {
        for (const std::string& name : levelRow(program.state.currentlevel).turnbuttons)
            game().turnButton(name).setVisible(true);
    }

    // A timer of the game screen by name; a missing one fails the test.
    platform::Timer& timerNamed(const std::string& name) {
        for (const auto& t : game().screen().timers())
            if (t->name() == name) return *t;
        ADD_FAILURE() << "no timer " << name;
        throw std::runtime_error("no timer " + name);
    }

    std::vector<std::string> enabledTimers() {
        std::vector<std::string> names;
        for (const auto& t : game().screen().timers())
            if (t->enabled()) names.push_back(t->name());
        return names;
    }

    std::vector<std::string> soundsPlayed() {
        std::vector<std::string> out;
        for (const auto& p : rt.sound.played) out.push_back(p.holder + " " + p.clip);
        return out;
    }
};

}  // namespace tumbrix::game
