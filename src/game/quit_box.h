#pragma once
// The quit box of the title screen and the game screen: "Are You Sure ?" over
// Yes and No. No closes it; Yes ends the program a moment later, the box still
// on view. Each of the two screens derives from it, so that its controls go by
// their own names on the screen, as every other control does.

#include "platform/controls.h"
#include "platform/screen.h"

namespace tumbrix::game {

struct ProgramState;

class QuitBox {
public:
    // The box's controls, made once by buildQuitBox.
    platform::Frame& quitframe() { return *quitframe_; }    // the box, hidden until Quit or the close box asks
    platform::Label& quitlabel() { return *quitlabel_; }    // "Are You Sure ?"
    platform::Button& yesquit() { return *yesquit_; }       // Yes: the program ends a moment later
    platform::Button& noquit() { return *noquit_; }         // No: the box closes and play goes on

protected:
    // Builds the box, hidden, on `screen`, in front of what was made before it.
    void buildQuitBox(platform::Screen& screen);
    // What the box needs that its screen makes later: the click its buttons
    // sound while the sound is on, and the timer that ends the program after Yes.
    void armQuitBox(const ProgramState& state, platform::Sound& click, platform::Timer& delay);
    // Quit and the close box: the click, and the box shows in front.
    void askToQuit();

private:
    void noquit_Click();
    void yesquit_Click();
    void sayClick() const;

    platform::Frame* quitframe_ = nullptr;
    platform::Label* quitlabel_ = nullptr;
    platform::Button* yesquit_ = nullptr;
    platform::Button* noquit_ = nullptr;
    platform::Runtime* runtime_ = nullptr;
    const ProgramState* state_ = nullptr;
    platform::Sound* click_ = nullptr;
    platform::Timer* delay_ = nullptr;
};

}  // namespace tumbrix::game
