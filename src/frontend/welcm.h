#pragma once
// The title screen `welcm`: the typed title and its buttons at start-up,
// then, from Play on, the level chooser. It lives for the whole run.

#include <array>
#include <cstdint>

#include "platform/controls.h"
#include "platform/screen.h"

namespace tumbrix::game {
class Program;
struct ProgramState;
}

namespace tumbrix::frontend {

class FrontEnd;

class Welcm {
public:
    explicit Welcm(FrontEnd& frontEnd);
    Welcm(const Welcm&) = delete;
    Welcm& operator=(const Welcm&) = delete;

    platform::Screen& screen() { return screen_; }

    // Load step: the title's colours and the first-run test of the score file.
    void Form_Load();
    // One tick of the title animation.
    void show1_Timer();

    // The level chooser.
    void play_Click();
    void levelButton(int level);

    // The about box and the instructions tour.
    void aboute_Click();
    void instructo_Click();

    // The quit box.
    void quit_Click();
    void noquit_Click();
    void yesquit_Click();
    void deq_Timer();

    // The letters of the title word, 1..7.
    platform::Label& titleletter(int n) const;
    // Level button 1..13.
    platform::Button& imgl(int level) const;

    platform::Label* ii = nullptr;
    platform::Label* intro = nullptr;
    // Says, when the score file cannot be used, that scores will not be kept,
    // and where a damaged score file was kept.
    platform::Label* scorenote = nullptr;

    platform::Button* quit = nullptr;
    platform::Button* spacer1 = nullptr;
    platform::Button* aboute = nullptr;
    platform::Button* spacer2 = nullptr;
    platform::Button* instructo = nullptr;
    platform::Button* spacer3 = nullptr;
    platform::Button* play = nullptr;

    platform::Frame* quitframe = nullptr;
    platform::Picture* quitimage = nullptr;
    platform::Label* quitlabel = nullptr;
    platform::Button* yesquit = nullptr;
    platform::Button* noquit = nullptr;
    platform::Timer* deq = nullptr;

    platform::Timer* show1 = nullptr;
    platform::Sound* typ = nullptr;
    platform::Sound* bigdkhool = nullptr;
    platform::Sound* clk = nullptr;

    // Ticks of the title animation so far.
    std::int16_t titleticks = 0;

private:
    void buildTitle();
    void buildMainButtons();
    void buildLevelButtons();
    void buildQuitBox();
    void buildSoundsAndTimers();
    bool soundOn() const;
    // The first-run test of the score file, and its note.
    void prepareScoreFile();
    // Reads what a level button needs of the score file.
    void scanScores(int level);

    FrontEnd& frontEnd_;
    game::Program& program_;
    game::ProgramState& state_;
    platform::Screen screen_;
    std::array<platform::Button*, 13> levelButtons_{};
};

}  // namespace tumbrix::frontend
