#include "frontend/tour.h"

#include <memory>

#include "frontend/front_end.h"
#include "frontend/tour_pages.h"
#include "frontend/welcm.h"
#include "game/program.h"
#include "game/thegame.h"
#include "platform/program_error.h"

namespace tumbrix::frontend {

namespace {

using platform::Align;

// The tour's controls on one game screen.
struct Tour {
    game::Thegame& screen;
    platform::Frame* instrctframe = nullptr;      // the tour, over the whole game screen
    platform::Picture* gamedemo = nullptr;        // a still of the game screen behind the page
    platform::Label* mark0lb = nullptr;           // the page's text
    platform::Button* instnext = nullptr;         // Next: the next page, after the last the first
    platform::Button* instclose = nullptr;        // Close: back to the game, or to the title it came from
    platform::Picture* marki[kTourMarkers] = {};  // the red frames around what the page tells of

    game::ProgramState& state() const { return screen.programState(); }

    void showPage(int page) {
        const TourPage& p = tourPage(page);
        mark0lb->setCaption(p.text);
        if (p.colour) mark0lb->setForeColor(*p.colour);
        bool shown[kTourMarkers] = {};
        for (const MarkerPlace& m : p.markers) {
            marki[m.element]->setLeft(m.left);
            marki[m.element]->setTop(m.top);
            shown[m.element] = true;
        }
        for (int e = 0; e < kTourMarkers; ++e) marki[e]->setVisible(shown[e]);
    }

    void instrctbton_Click() {
        if (screen.soundOn()) screen.bigdkhool().play();
        instrctframe->setVisible(true);
        instrctframe->bringToFront();
        state().tourpage = 1;
    }

    void instnext_Click() {
        auto& page = state().tourpage;
        ++page;
        if (screen.soundOn()) (page % 2 == 0 ? screen.bigkhroog() : screen.bigdkhool()).play();
        if (page == kTourPages + 1) page = 1;
        showPage(page);
    }

    void instclose_Click() {
        if (screen.soundOn()) screen.bigkhroog().play();
        instrctframe->setVisible(false);
        if (state().tourfromtitle == 1) {
            state().tourfromtitle = 0;
            game::Program& program = screen.program();
            program.thegame.discard();
            if (program.showTitleScreen) program.showTitleScreen();
            return;
        }
        // Page 1 again, in the wording without the quotation marks.
        showPage(1);
        mark0lb->setCaption(tourPageOneAfterClose());
    }
};

}  // namespace

void attach(game::Thegame& screen) {
    auto tour = std::make_shared<Tour>(Tour{.screen = screen});
    tour->instrctframe = &screen.screen().frame("instrctframe", {0, 0, 12000, 9000}, {.border = false, .visible = false});
    platform::Frame& frame = *tour->instrctframe;
    // The picture box and what it holds lie at the frame's own top left, so
    // their places count from either alike.
    tour->gamedemo = &frame.picture("gamedemo", {0, 0, 12000, 9000}, {.picture = "tour/gamedemo"});
    for (int e = 0; e < kTourMarkers; ++e) {
        tour->marki[e] = &frame.picture("marki", e, markerPlaceAsBuilt(e),
                                        {.picture = "tour/marker/" + std::to_string(e), .visible = e == 0});
    }
    const TourPage& first = tourPage(1);
    tour->mark0lb = &frame.label("mark0lb", {360, 6840, 11280, 1800},
                                 {.caption = first.text, .font = {"Times New Roman", 14.25, false},
                                  .align = Align::Left, .wordWrap = true, .fore = *first.colour});
    tour->instnext = &frame.button("instnext", {9420, 5400, 2100, 600}, {.picture = "tour/next"});
    tour->instclose = &frame.button("instclose", {9420, 6135, 2100, 600}, {.picture = "tour/close"});

    tour->instnext->onClick = [tour] { tour->instnext_Click(); };
    tour->instclose->onClick = [tour] { tour->instclose_Click(); };
    screen.instrctbton().onClick = [tour] { tour->instrctbton_Click(); };
}

void showTour(game::Thegame& screen) {
    auto* frame = dynamic_cast<platform::Frame*>(screen.screen().find("instrctframe"));
    if (!frame) platform::programError("the game screen has no instructions tour");
    frame->setVisible(true);
    frame->bringToFront();
}

void Welcm::instructo_Click() {
    // Sounds even with the sound switched off.
    clk->play();
    game::Thegame& screen = program_.thegame.show();
    showTour(screen);
    screen_.hide();
    state_.tourfromtitle = 1;
    state_.tourpage = 1;
}

}  // namespace tumbrix::frontend
