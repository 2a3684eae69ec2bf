// The one list of the game's subsystems that attach to the game screen. A new
// subsystem adds its attach step here and nowhere else; the front end's own
// come last, through the program.
#include "game/subsystems.h"

#include <initializer_list>

#include "game/program.h"
#include "game/shuffle/shuffle.h"
#include "game/start/start_button.h"
#include "game/thegame.h"
#include "game/turns/turns.h"
#include "game/viewer/face_viewer.h"

namespace tumbrix::game {

void attachSubsystems(Thegame& screen) {
    const std::initializer_list<AttachStep> steps{
        start::attach,
        shuffle::attach,
        turns::attach,
        viewer::attach,
    };
    for (AttachStep attach : steps) attach(screen);
    if (screen.program().attachFrontEnd) screen.program().attachFrontEnd(screen);
}

}  // namespace tumbrix::game
