#pragma once
// The screens around a game: the title screen with its level chooser, the
// about box and the name dialog, and the instructions tour it puts on every
// game screen. The program starts here; the game screen reaches these
// screens through the program's hooks.

#include "game/program.h"
#include "platform/screen_slot.h"

namespace tumbrix::frontend {

class Welcm;
class Abwt;
class Entername;

class FrontEnd {
public:
    explicit FrontEnd(game::Program& program);
    ~FrontEnd();
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;

    // Builds the title screen, runs its load step and shows it.
    void start();

    game::Program& program;
    // Lives for the whole run; hidden and shown.
    platform::ScreenSlot<Welcm> welcm;
    // Built on first showing, then hidden and shown.
    platform::ScreenSlot<Abwt> abwt;
    // Built afresh for each showing, discarded when it closes.
    platform::ScreenSlot<Entername> entername;
};

}  // namespace tumbrix::frontend
