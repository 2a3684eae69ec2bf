#pragma once
// The title screen `welcm`: the typed title and its buttons at start-up,
// then, from Play on, the level chooser. It lives for the whole run.

#include <array>
#include <cstdint>

#include "game/level_count.h"
#include "game/quit_box.h"
#include "platform/controls.h"
#include "platform/screen.h"

namespace tumbrix::game {
class Program;
struct ProgramState;
}

namespace tumbrix::frontend {

class FrontEnd;

class Welcm : public game::QuitBox {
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

    // Quit asks with the quit box.
    void quit_Click();

    // The letters of the title word, 1..7.
    platform::Label& titleletter(int n) const;
    // Level button 1..kLevelCount.
    platform::Button& imgl(int level) const;

    platform::Label* ii = nullptr;     // "II" after the title word
    platform::Label* intro = nullptr;  // the few lines that tell what the game is
    // Says, when the score file cannot be used, that scores will not be kept,
    // and where a damaged score file was kept.
    platform::Label* scorenote = nullptr;

    platform::Button* quit = nullptr;       // Quit: asks with the quit box
    platform::Button* spacer1 = nullptr;    // a wooden spacer between the buttons; takes no clicks
    platform::Button* aboute = nullptr;     // "About The Game": opens the about box
    platform::Button* spacer2 = nullptr;    // a wooden spacer between the buttons; takes no clicks
    platform::Button* instructo = nullptr;  // Instructions: opens the tour on a game screen
    platform::Button* spacer3 = nullptr;    // a wooden spacer between the buttons; takes no clicks
    platform::Button* play = nullptr;       // "Click To Play": turns the title into the level chooser

    platform::Timer* deq = nullptr;  // the short delay before the program ends after Yes

    platform::Timer* show1 = nullptr;      // the title animation: a letter, the "II", the text or the buttons a tick
    platform::Sound* typ = nullptr;        // the typing sound of the title
    platform::Sound* bigdkhool = nullptr;  // the short entrance sound: the buttons appearing, Play, About
    platform::Sound* clk = nullptr;        // the click of the quit box, the level buttons and Instructions

    // Ticks of the title animation so far.
    std::int16_t titleticks = 0;

private:
    void buildTitle();
    void buildMainButtons();
    void buildLevelButtons();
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
    std::array<platform::Button*, game::kLevelCount> levelButtons_{};
};

}  // namespace tumbrix::frontend
