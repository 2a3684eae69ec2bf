#pragma once
// The game screen: the board, the score panel, the turn buttons and the bar
// of buttons below, and every handler of the screen core.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "game/level_table.h"
#include "game/quit_box.h"
#include "platform/controls.h"
#include "platform/screen.h"

namespace tumbrix::game {

class Program;
struct ProgramState;
struct GameScreenState;

class Thegame : public QuitBox {
public:
    explicit Thegame(Program& program);
    Thegame(const Thegame&) = delete;
    Thegame& operator=(const Thegame&) = delete;

    platform::Screen& screen() { return screen_; }
    // What the subsystems attached to this screen share with it.
    Program& program() const { return program_; }
    ProgramState& programState() const { return state_; }
    GameScreenState& gameState() const { return game_; }
    bool soundOn() const;

    // Load step and delayed discard.
    void Form_Load();
    void ideunload_Timer();

    // Turn buttons: one handler for the twenty, by button name.
    void turnButton_Click(const std::string& name);

    // Clock and scores.
    void tcwnter_Timer();
    // Run by every turn timer after a counted turn; gives the level score.
    int turnScoring();
    void playerPanelUpdate(int levelScore);

    // Sound, quit, score window, name dialog, leaving the game.
    void mutoo_Click();
    void swnd_Click();
    void qutt_Click();
    void scoro_Click();
    void namlb_Click();
    void slctlev_Click();

    // Controls, by the names the game uses.
    platform::PictureArray& f(int x, int y) const;   // cell in column x, row y
    platform::PictureArray& u(int x) const;          // top strip uX1 of column x
    platform::PictureArray& r(int y) const;          // right strip r5(Y+1) of row y
    platform::PictureArray& repar() const { return *repar_; }
    platform::PictureArray& illus() const { return *illus_; }
    platform::Button& turnButton(const std::string& name) const;
    // The turn timer `tlLLdN` of `turn` on `level`; a level without that
    // turn is a programming error.
    platform::Timer& turnTimer(int level, Turn turn) const;
    bool hasTurnTimer(int level, Turn turn) const;
    // All 124 turn timers.
    std::vector<platform::Timer*> turnTimers() const;
    platform::Picture& shadow(Shadow which) const;
    platform::Button& startButton(StartButton which) const;

    platform::Picture* shadsml = nullptr;
    platform::Picture* shadmed = nullptr;
    platform::Picture* shadbig = nullptr;

    platform::Button* strt = nullptr;
    platform::Button* strt1 = nullptr;
    platform::Button* strt2 = nullptr;

    platform::Label* namlb = nullptr;
    platform::Label* namlb2 = nullptr;
    platform::Label* yoursl = nullptr;
    platform::Label* yours = nullptr;
    platform::Label* yourpsl = nullptr;
    platform::Label* yourps = nullptr;
    platform::Label* lvllb = nullptr;
    platform::Label* lvlind = nullptr;
    platform::Label* shufnot = nullptr;
    platform::Label* timl = nullptr;
    platform::Label* tim = nullptr;
    platform::Label* timsl = nullptr;
    platform::Label* tims = nullptr;
    platform::Label* movl = nullptr;
    platform::Label* mov = nullptr;
    platform::Label* movsl = nullptr;
    platform::Label* movs = nullptr;
    platform::Label* levlsl = nullptr;
    platform::Label* levls = nullptr;
    platform::Label* trgtl = nullptr;

    platform::Button* qutt = nullptr;
    platform::Button* slctlev = nullptr;
    platform::Button* instrctbton = nullptr;
    platform::Button* scoro = nullptr;
    platform::Button* mutoo = nullptr;
    platform::Button* swnd = nullptr;

    platform::Sound* clk = nullptr;
    platform::Sound* bigdkhool = nullptr;
    platform::Sound* bigkhroog = nullptr;
    platform::Sound* seetch = nullptr;
    platform::Sound* shfswndo = nullptr;
    platform::Sound* ovr = nullptr;

    platform::Timer* tcwnter = nullptr;
    platform::Timer* ideunload = nullptr;
    platform::Timer* deqq = nullptr;
    platform::Timer* shf = nullptr;
    platform::Timer* shfswnd = nullptr;
    platform::Timer* showbuttons = nullptr;

private:
    void build();
    void buildBoard();
    void buildScorePanel();
    void buildTargetPicture();
    void buildButtons();
    void buildFaceDisplay();
    void buildSoundsAndTimers();

    // Steps the clock and the turn scoring share: the level score and the
    // panel. Gives the level score.
    int showLevelScore(const LevelRow& row);

    // Level layout of the load step.
    void layOutBoard(const LevelRow& row);
    static std::size_t turnSlot(int level, Turn turn);

    Program& program_;
    ProgramState& state_;
    GameScreenState& game_;
    platform::Screen screen_;
    std::map<std::string, platform::Button*> turnButtons_;
    // By level, direction and line; null where a level has no such turn.
    std::array<platform::Timer*, kLevelCount * 4 * 4> turnTimers_{};
    platform::PictureArray* repar_ = nullptr;
    platform::PictureArray* illus_ = nullptr;
};

}  // namespace tumbrix::game
