// The one list of subsystems that attach to the game screen. A new
// subsystem adds its attach step here and nowhere else.
#include "game/subsystems.h"

#include <initializer_list>

#include "frontend/tour.h"
#include "game/shuffle/shuffle.h"
#include "game/start/start_button.h"
#include "game/turns/turns.h"
#include "game/viewer/face_viewer.h"

namespace tumbrix::game {

void attachSubsystems(Thegame& screen) {
    const std::initializer_list<AttachStep> steps{
        start::attach,
        shuffle::attach,
        turns::attach,
        viewer::attach,
        frontend::attach,
    };
    for (AttachStep attach : steps) attach(screen);
}

}  // namespace tumbrix::game
