#include "frontend/front_end.h"

#include "frontend/about_box.h"
#include "frontend/name_dialog.h"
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
}

FrontEnd::~FrontEnd() {
    program.showTitleScreen = nullptr;
    program.showNameDialog = nullptr;
}

void FrontEnd::start() { welcm.show(); }

}  // namespace tumbrix::frontend
