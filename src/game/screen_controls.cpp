// Sound on and off, the quit box, the score window and name dialog buttons,
// and leaving a game for the level chooser.
#include "game/program.h"
#include "game/thegame.h"
#include "game/turn_timer_rest.h"

namespace tumbrix::game {

void Thegame::mutoo_Click() {
    state_.soundoff = 1;
    swnd_->bringToFront();
}

void Thegame::swnd_Click() {
    // The one click that sounds while the sound is still off.
    clk_->play();
    state_.soundoff = 0;
    mutoo_->bringToFront();
}

void Thegame::qutt_Click() { askToQuit(); }

void Thegame::scoro_Click() {
    const bool opened = program_.showScoreWindow && program_.showScoreWindow();
    if (soundOn()) bigdkhool_->play();
    // The window gives the game screen back when it closes.
    if (opened) screen_.setEnabled(false);
}

void Thegame::namlb_Click() {
    if (soundOn()) clk_->play();
    const bool opened = program_.showNameDialog && program_.showNameDialog();
    if (opened) screen_.setEnabled(false);
}

void Thegame::slctlev_Click() {
    if (soundOn()) bigkhroog_->play();

    // Stop the clock and any turn under way, where it stands.
    tcwnter_->setEnabled(false);
    for (platform::Timer* t : turnTimers()) restTurnTimer(*t);

    // Clear the game, every word back to 0 with the blocks laid out afresh,
    // and forget its player.
    game_ = GameScreenState{};
    state_.playername.clear();
    state_.nameselected = 0;
    state_.hasrecord = 0;
    state_.levelrecord = 0;
    state_.totalrecord = 0;
    state_.movesscore = 0;

    screen_.hide();
    ideunload_->setEnabled(true);
    if (program_.showTitleScreen) program_.showTitleScreen();
}

}  // namespace tumbrix::game
