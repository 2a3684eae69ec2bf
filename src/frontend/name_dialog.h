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

    platform::Label* namelistlb = nullptr;  // "Select your name from the list :"
    platform::ListBox* namelist = nullptr;  // the names stored in the score file
    platform::Label* nametextlb = nullptr;  // "Or, Type new name :", or "Type your name:" without the list
    platform::TextBox* nametext = nullptr;  // a new name, 25 characters at most
    platform::Button* okname = nullptr;     // Ok: takes the name picked or typed
    platform::Button* cnclname = nullptr;   // Cancel: closes, the game still without a name
    platform::Frame* mistaknote = nullptr;  // the note over the dialog when a name cannot be taken
    platform::Label* notelb = nullptr;      // what is wrong with the name
    platform::Button* closnote = nullptr;   // Close of the note: back to the name
    platform::Sound* clk = nullptr;         // the click of every button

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
