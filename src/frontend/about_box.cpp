#include "frontend/about_box.h"

#include "frontend/front_end.h"
#include "frontend/welcm.h"
#include "game/program.h"

namespace tumbrix::frontend {

using platform::Align;

Abwt::Abwt(FrontEnd& frontEnd)
    : frontEnd_(frontEnd), screen_(frontEnd.program.runtime, "abwt", "About", 5490, 6810) {
    // A box that holds no screen: its close box alone in its title bar.
    screen_.setBox(true);
    screen_.setBackground("about/background");
    Image1 = &screen_.picture("Image1", {240, 240, 480, 480}, {.picture = "about/cube"});
    iclb = &screen_.label("iclb", {1003, 960, 3500, 735},
                          {.caption = "", .font = {"Times New Roman", 18, true}, .align = Align::Centre,
                           .fore = {0, 0, 48}});
    verlb = &screen_.label("verlb", {3409, 1450, 1113, 495},
                           {.caption = "", .font = {"Times New Roman", 9, true}, .align = Align::Left});
    closeabout = &screen_.button("closeabout", {1955, 5880, 1575, 495}, {.picture = "about/close"});
    bigdkhool = &screen_.sound("bigdkhool", "dkhool.wav");
    closeabout->onClick = [this] { closeabout_Click(); };
    // Close, the box's only button, has the keyboard from the start: Space
    // and Enter close the box, as in a desktop about box.
    screen_.setInitialFocus(closeabout);
    screen_.setDefaultButton(closeabout);
    // The close box closes the box, as Close does.
    screen_.onCloseBox = [this] { closeabout_Click(); };
}

void Abwt::Form_Load() {
    iclb->setCaption("Tumbrix II");
    verlb->setCaption("Version 2.1");
}

void Abwt::closeabout_Click() {
    // Plays even with the sound switched off.
    bigdkhool->play();
    screen_.hide();
    frontEnd_.welcm.show();
}

void Welcm::aboute_Click() {
    // Plays even with the sound switched off.
    bigdkhool->play();
    frontEnd_.abwt.show();
    screen_.hide();
}

}  // namespace tumbrix::frontend
