/*
 * Connects the two score screens to the Program for one run. The constructor gives each ScreenSlot
 * a factory that builds its screen around this object and runs Form_Load on it, then installs
 * Program hooks that call back here. The destructor clears those hooks, so the Program is not left
 * holding lambdas that capture this.
 */
#include "scores/score_screens.h"

#include "game/program.h"
#include "game/thegame.h"
#include "scores/besttime.h"
#include "scores/congrat.h"

namespace tumbrix::scores {

ScoreScreens::ScoreScreens(game::Program& program)
    : congrat(program.runtime,
              [this] {
                  // Form_Load runs before the slot receives the dialog, so every screen it holds
                  // has been loaded.
                  auto dialog = std::make_unique<Congrat>(*this);
                  dialog->Form_Load();
                  return dialog;
              }),
      besttime(program.runtime,
               [this] {
                   auto window = std::make_unique<Besttime>(*this);
                   window->Form_Load();
                   return window;
               }),
      program_(program) {
    // Both hooks always report true.
    program_.showScoreWindow = [this] {
        showScoreWindow();
        return true;
    };
    program_.showNewScoreDialog = [this] {
        showNewScoreDialog();
        return true;
    };
}

ScoreScreens::~ScoreScreens() {
    // The hooks capture this, so they are reset before the object goes away.
    program_.showScoreWindow = nullptr;
    program_.showNewScoreDialog = nullptr;
}

game::ProgramState& ScoreScreens::state() const { return program_.state; }

bool ScoreScreens::soundOn() const { return program_.state.soundoff != 1; }

ScoreFile ScoreScreens::scoreFile() const { return ScoreFile(program_.runtime.workDir()); }

Besttime& ScoreScreens::showScoreWindow() {
    Besttime& window = besttime.get();
    // A window awaiting its discard may be shown again from the next game
    // screen, once its first one is gone.
    window.screen().setOwner(gameScreen());
    window.screen().show();
    return window;
}

Congrat& ScoreScreens::showNewScoreDialog() { return congrat.show(); }

platform::Screen* ScoreScreens::gameScreen() const {
    // find yields null when no game screen exists.
    game::Thegame* screen = program_.thegame.find();
    return screen ? &screen->screen() : nullptr;
}

void ScoreScreens::enableGameScreen() {
    if (platform::Screen* screen = gameScreen()) screen->setEnabled(true);
}

}  // namespace tumbrix::scores
