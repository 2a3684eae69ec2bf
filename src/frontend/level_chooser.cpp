// The level chooser: Play turns the title into thirteen level buttons; a
// level button opens a fresh game screen for its level.
#include "frontend/front_end.h"
#include "frontend/welcm.h"
#include "game/program.h"
#include "game/thegame.h"
#include "scores/score_file.h"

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
    for (int level = 1; level <= game::kLevelCount; ++level) imgl(level).setVisible(true);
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

void Welcm::scanScores(int level) {
    // A file that cannot be read counts as one with no player stored: the
    // game can be played, and the name dialog offers its text box.
    scores::ScoreTable table;
    scores::ScoreFile file(screen_.runtime().workDir());
    if (!file.load(table)) table.reset();
    // The title goes at once: the game's next score screen tells it.
    game::keepUntold(state_, file.notes());
    state_.scoretobeat = static_cast<std::int16_t>(table.scoreToBeat(level, state_.scoretobeat));
    state_.firstrecordname = scores::nameField(table.record(1));
    state_.lastrecordname = scores::nameField(table.record(scores::kTableRecords));
}

}  // namespace tumbrix::frontend
