#pragma once
// The about box `abwt`: the game's name and version. Built the first time
// the title screen's About opens it, then hidden and shown.

#include "platform/controls.h"
#include "platform/screen.h"

namespace tumbrix::frontend {

class FrontEnd;

class Abwt {
public:
    explicit Abwt(FrontEnd& frontEnd);
    Abwt(const Abwt&) = delete;
    Abwt& operator=(const Abwt&) = delete;

    platform::Screen& screen() { return screen_; }

    void Form_Load();
    void closeabout_Click();

    platform::Picture* Image1 = nullptr;     // a many-coloured cube in the top left corner
    platform::Label* iclb = nullptr;         // the game's name, "Tumbrix II"
    platform::Label* verlb = nullptr;        // "Version 2.1"
    platform::Button* closeabout = nullptr;  // Close: back to the title screen
    platform::Sound* bigdkhool = nullptr;    // the long entrance sound of Close

private:
    FrontEnd& frontEnd_;
    platform::Screen screen_;
};

}  // namespace tumbrix::frontend
