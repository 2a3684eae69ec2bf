// The level chooser: Play turns the title into thirteen level buttons; a
// level button opens a fresh game screen for its level.
#include "frontend/front_end.h"
#include "frontend/welcm.h"
#include "game/program.h"
#include "game/thegame.h"

namespace tumbrix::frontend {

void Welcm::play_Click() {
    // Play's sound plays even with the sound switched off.
    bigdkhool->play();
    // Instructions takes Play's place beside the level buttons.
    instructo->setLeft(9510);
    instructo->bringToFront();
    play->setVisible(false);
    for (platform::Button* b : {spacer1, spacer2, spacer3}) b->setVisible(false);
    intro->setVisible(false);
    scorenote->setVisible(false);
    aboute->setVisible(false);
    for (int n = 1; n <= 7; ++n) titleletter(n).setVisible(false);
    ii->setVisible(false);
    for (int level = 1; level <= 13; ++level) imgl(level).setVisible(true);
}

void Welcm::levelButton(int level) {
    // The game screen left behind goes first, with its pending discard.
    program_.thegame.discard();
    if (soundOn()) clk->play();
    state_.currentlevel = static_cast<std::int16_t>(level);
    state_.scoretobeat = static_cast<std::int16_t>(game::levelRow(level).levelmax);
    scanScores(level);
    screen_.hide();
    program_.thegame.show();
}

}  // namespace tumbrix::frontend
