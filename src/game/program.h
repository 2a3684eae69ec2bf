#pragma once
// One run of the game: the program-wide state, the game-screen state and
// the screens.

#include <functional>

#include "game/game_state.h"
#include "game/program_state.h"
#include "platform/runtime.h"
#include "platform/screen_slot.h"

namespace tumbrix::game {

class Thegame;

class Program {
public:
    explicit Program(platform::Runtime& runtime);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    platform::Runtime& runtime;
    ProgramState state;
    GameScreenState game;

    // The game screen, built afresh for every level.
    platform::ScreenSlot<Thegame> thegame;

    // The screens the game screen opens that live elsewhere: the title
    // screen with its level chooser, the score window and the name dialog.
    // Each returns whether a screen was shown.
    std::function<bool()> showTitleScreen;
    std::function<bool()> showScoreWindow;
    std::function<bool()> showNameDialog;
    // The new-score dialog a won game opens when its level score beats
    // `scoretobeat`.
    std::function<bool()> showNewScoreDialog;
    // What the front end puts on every game screen as it is built, after the
    // game's own parts: the instructions tour behind `instrctbton`.
    std::function<void(Thegame&)> attachFrontEnd;
};

}  // namespace tumbrix::game
