/*
 * Owns the slots for the title screen, the about box and the name dialog. Each slot's factory
 * builds its screen and runs its Form_Load. The constructor hooks the program so game code can
 * show the title or the name dialog.
 */
#include "frontend/front_end.h"

#include "frontend/about_box.h"
#include "frontend/name_dialog.h"
#include "frontend/tour.h"
#include "frontend/welcm.h"

namespace tumbrix::frontend {

FrontEnd::FrontEnd(game::Program& p)
    : program(p),
      welcm(p.runtime,
            [this] {
                auto screen = std::make_unique<Welcm>(*this);
                screen->Form_Load();
                return screen;
            }),
      abwt(p.runtime,
           [this] {
               auto screen = std::make_unique<Abwt>(*this);
               screen->Form_Load();
               return screen;
           }),
      entername(p.runtime, [this] {
          auto screen = std::make_unique<Entername>(*this);
          screen->Form_Load();
          return screen;
      }) {
    program.showTitleScreen = [this] {
        welcm.show();
        return true;
    };
    program.showNameDialog = [this] {
        entername.show();
        return true;
    };
    program.attachFrontEnd = attach;
}

// Clearing the hooks keeps the program from calling lambdas that capture this FrontEnd after it is
// gone.
FrontEnd::~FrontEnd() {
    program.showTitleScreen = nullptr;
    program.showNameDialog = nullptr;
    program.attachFrontEnd = nullptr;
}

void FrontEnd::start() { welcm.show(); }

}  // namespace tumbrix::frontend
