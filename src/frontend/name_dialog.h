#pragma once
// The name dialog `entername`: the player of the coming game picks a stored
// name or types a new one. Built afresh each time the game screen's name
// label opens it; discarded by an accepted OK or by Cancel.

#include "frontend/name_rules.h"
#include "platform/controls.h"
#include "platform/screen.h"

namespace tumbrix::game {
class Program;
struct ProgramState;
}

namespace tumbrix::frontend {

class FrontEnd;

class Entername {
public:
    explicit Entername(FrontEnd& frontEnd);
    Entername(const Entername&) = delete;
    Entername& operator=(const Entername&) = delete;

    platform::Screen& screen() { return screen_; }
    NameLayout layout() const;

    void Form_Load();
    void okname_Click();
    void cnclname_Click();
    void closnote_Click();

    platform::Label* namelistlb = nullptr;
    platform::ListBox* namelist = nullptr;
    platform::Label* nametextlb = nullptr;
    platform::TextBox* nametext = nullptr;
    platform::Button* okname = nullptr;
    platform::Button* cnclname = nullptr;
    platform::Frame* mistaknote = nullptr;
    platform::Label* notelb = nullptr;
    platform::Button* closnote = nullptr;
    platform::Sound* clk = nullptr;

private:
    bool soundOn() const;
    // Looks the accepted player up in the score file, gives the game screen
    // back and closes.
    void lookUpAndClose();
    void giveBackGameScreen();

    FrontEnd& frontEnd_;
    game::Program& program_;
    game::ProgramState& state_;
    platform::Screen screen_;
};

}  // namespace tumbrix::frontend
