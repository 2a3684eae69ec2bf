// The title screen's quit box: "Are You Sure ?"; Yes ends the program
// 150 ms later.
#include "frontend/welcm.h"
#include "platform/runtime.h"

namespace tumbrix::frontend {

void Welcm::quit_Click() {
    if (soundOn()) clk->play();
    quitframe->setVisible(true);
}

void Welcm::noquit_Click() {
    if (soundOn()) clk->play();
    quitframe->setVisible(false);
}

void Welcm::yesquit_Click() {
    if (soundOn()) clk->play();
    deq->setEnabled(true);
}

void Welcm::deq_Timer() { screen_.runtime().endProgram(); }

}  // namespace tumbrix::frontend
