#pragma once
// The new-score dialog `congrat` and the score window `besttime` of a run,
// and the hooks through which the game screen opens them. Made once, next to
// the Program, for the whole run.

#include "platform/screen.h"
#include "platform/screen_slot.h"
#include "scores/score_file.h"

namespace tumbrix::game {
class Program;
struct ProgramState;
}  // namespace tumbrix::game

namespace tumbrix::scores {

class Besttime;
class Congrat;

class ScoreScreens {
public:
    // Sets Program::showScoreWindow and Program::showNewScoreDialog.
    explicit ScoreScreens(game::Program& program);
    ~ScoreScreens();
    ScoreScreens(const ScoreScreens&) = delete;
    ScoreScreens& operator=(const ScoreScreens&) = delete;

    game::Program& program() const { return program_; }
    game::ProgramState& state() const;
    bool soundOn() const;
    // The score file of the run, in its working folder.
    ScoreFile scoreFile() const;

    // Shows the score window: built afresh with its load step, or, while its
    // discard is still pending, shown again as it was.
    Besttime& showScoreWindow();
    // Builds the new-score dialog (its load step may store the game) and shows it.
    Congrat& showNewScoreDialog();
    // Closing either screen hands the game screen its input back.
    void enableGameScreen();
    // The game screen both screens belong to (they stay above it); null
    // when there is none.
    platform::Screen* gameScreen() const;

    platform::ScreenSlot<Congrat> congrat;
    platform::ScreenSlot<Besttime> besttime;

private:
    game::Program& program_;
};

}  // namespace tumbrix::scores
