#pragma once
// A run of the program from its start on the title screen, on the virtual
// clock, in a fresh working folder.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/about_box.h"
#include "frontend/front_end.h"
#include "frontend/name_dialog.h"
#include "frontend/welcm.h"
#include "game/program.h"
#include "game/thegame.h"
#include "support/driver.h"
#include "support/fake_runtime.h"

namespace tumbrix::frontend {

class FrontEndTest : public ::testing::Test {
protected:
    testkit::FakeRuntime rt;
    game::Program program{rt.runtime()};
    FrontEnd front{program};

    // Starts the program: the title screen is built, loaded and shown.
    Welcm& start() {
        rt.runtime().dispatch([&] { front.start(); });
        return title();
    }
    // Starts the program and waits for the end of the title animation.
    Welcm& startAndWait() {
        start();
        rt.advance(7000);
        return title();
    }
    // Starts, waits and presses Play.
    Welcm& levelChooser() {
        startAndWait();
        testkit::click(*title().play);
        return title();
    }

    Welcm& title() { return *front.welcm.find(); }
    game::Thegame* game() { return program.thegame.find(); }
    Entername* nameDialog() { return front.entername.find(); }

    std::vector<std::string> soundsPlayed() {
        std::vector<std::string> out;
        for (const auto& p : rt.sound.played) out.push_back(p.holder + " " + p.clip);
        return out;
    }
};

}  // namespace tumbrix::frontend
