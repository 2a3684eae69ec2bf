// The title screen's Quit: it asks with the quit box the game screen shares.
#include "frontend/welcm.h"

namespace tumbrix::frontend {

void Welcm::quit_Click() { askToQuit(); }

}  // namespace tumbrix::frontend
