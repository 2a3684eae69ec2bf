/*
 * Builds the hidden "Are You Sure ?" box on a screen and wires its Yes and No buttons. armQuitBox
 * must run before any click, because the handlers use the state, click sound and delay timer that
 * it stores. askToQuit shows the box and No hides it. Yes only starts the delay timer, and that
 * timer's tick ends the program.
 */
#include "game/quit_box.h"

#include "game/program_state.h"

namespace tumbrix::game {

void QuitBox::buildQuitBox(platform::Screen& screen) {
    runtime_ = &screen.runtime();
    // Built borderless and hidden; only askToQuit makes it visible.
    quitframe_ = &screen.frame("quitframe", {4200, 5100, 3600, 2175}, {.border = false, .visible = false});
    quitframe_->picture("quitimage", {0, 0, 3600, 2175}, {.picture = "quitbox/back"});  // its sandy, bevelled back
    quitlabel_ = &quitframe_->label("quitlabel", {450, 540, 2700, 600},
                                    {.caption = "Are You Sure ?", .font = {"Arial Black", 12, true},
                                     .align = platform::Align::Centre, .fore = {0, 64, 0}});
    yesquit_ = &quitframe_->button("yesquit", {600, 1450, 720, 420}, {.picture = "quitbox/yes"});
    noquit_ = &quitframe_->button("noquit", {2280, 1450, 720, 420}, {.picture = "quitbox/no"});
    yesquit_->onClick = [this] { yesquit_Click(); };
    noquit_->onClick = [this] { noquit_Click(); };
}

void QuitBox::armQuitBox(const ProgramState& state, platform::Sound& click, platform::Timer& delay) {
    state_ = &state;
    click_ = &click;
    delay_ = &delay;
    // The program ends on the timer's first tick rather than in the Yes handler, so the box stays
    // on view meanwhile.
    delay_->onTick = [this] { runtime_->endProgram(); };
}

void QuitBox::askToQuit() {
    sayClick();
    quitframe_->setVisible(true);
    // The game screen's instructions tour may have come forward over it since.
    quitframe_->bringToFront();
}

void QuitBox::noquit_Click() {
    sayClick();
    quitframe_->setVisible(false);
}

void QuitBox::yesquit_Click() {
    sayClick();
    delay_->setEnabled(true);
}

void QuitBox::sayClick() const {
    if (state_->soundoff != 1) click_->play();
}

}  // namespace tumbrix::game
