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

    platform::Picture* Image1 = nullptr;
    platform::Label* iclb = nullptr;
    platform::Label* verlb = nullptr;
    platform::Button* closeabout = nullptr;
    platform::Sound* bigdkhool = nullptr;

private:
    FrontEnd& frontEnd_;
    platform::Screen screen_;
};

}  // namespace tumbrix::frontend
