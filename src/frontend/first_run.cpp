// The title screen's first-run test of the score file. A file that is not
// set up is set up afresh; a damaged one is kept aside first, and the title
// says where. When the file cannot be used, the game goes on and the title
// says once that scores will not be kept.
#include "frontend/front_end.h"
#include "frontend/welcm.h"
#include "game/program.h"
#include "scores/score_file.h"

namespace tumbrix::frontend {

void Welcm::prepareScoreFile() {
    scores::ScoreFile file(screen_.runtime().workDir());
    std::string told;
    if (!file.setUpIfNeeded()) told = file.error() + " You can play, but your scores cannot be saved this time.";
    else told = file.note();
    if (told.empty()) return;
    scorenote->setCaption(told);
    scorenote->setVisible(true);
}

}  // namespace tumbrix::frontend
