// The twenty turn buttons: a click starts the turn timer of its line on the
// current level and locks every turn button until that turn has finished.
#include "game/program.h"
#include "game/thegame.h"
#include "game/turn_button_table.h"
#include "platform/program_error.h"

namespace tumbrix::game {

void Thegame::turnButton_Click(const std::string& name) {
    const TurnButtonInfo* found = findTurnButton(name);
    if (!found) platform::programError("no turn button " + name);
    const TurnButtonInfo& button = *found;
    if (soundOn()) seetch_->play();
    // Only a level that shows this button has its turn.
    if (hasTurnTimer(state_.currentlevel, button.turn)) turnTimer(state_.currentlevel, button.turn).setEnabled(true);
    for (const std::string& other : disableList(button.family)) turnButton(other).setEnabled(false);
}

}  // namespace tumbrix::game
