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
    platform::PictureArray& f(int x, int y) const;             // cell in column x, row y
    platform::PictureArray& u(int x) const;                    // top strip uX1 of column x
    platform::PictureArray& r(int y) const;                    // right strip r5(Y+1) of row y
    platform::PictureArray& repar() const { return *repar_; }  // corner pieces 1..7 of the board's 3-D frame
    platform::PictureArray& illus() const { return *illus_; }  // the face display and the target picture
    platform::Button& turnButton(const std::string& name) const;
    // The turn timer `tlLLdN` of `turn` on `level`; a level without that
    // turn is a programming error.
    platform::Timer& turnTimer(int level, Turn turn) const;
    bool hasTurnTimer(int level, Turn turn) const;
    // All 124 turn timers.
    std::vector<platform::Timer*> turnTimers() const;
    // A turn timer's interval at rest, in ms: its first tick comes this long
    // after a turn button or the shuffle enables it. A cube turn waits 250 ms
    // for its second tick, then sets the interval back.
    static constexpr int kTurnRestInterval = 10;
    platform::Picture& shadow(Shadow which) const;
    platform::Button& startButton(StartButton which) const;

    platform::Picture* shadsml = nullptr;  // the shadow under a 2 x 2 board
    platform::Picture* shadmed = nullptr;  // the shadow under a 3 x 3 board
    platform::Picture* shadbig = nullptr;  // the shadow under a 4 x 4 board

    platform::Button* strt = nullptr;   // Start, in front as built; the level table names each level's Start
    platform::Button* strt1 = nullptr;  // another Start at the same place, behind strt
    platform::Button* strt2 = nullptr;  // a third Start at the same place, behind strt1

    platform::Label* namlb = nullptr;    // "Enter Your Name": opens the name dialog
    platform::Label* namlb2 = nullptr;   // the player's name, behind namlb until Start brings it forward
    platform::Label* yoursl = nullptr;   // "Your Score"
    platform::Label* yours = nullptr;    // the player's total over all levels; a won game counts in
    platform::Label* yourpsl = nullptr;  // "Max. Score", which Start may show for a named player
    platform::Label* yourps = nullptr;   // the total this game would make of the player's record
    platform::Label* lvllb = nullptr;    // "Level"
    platform::Label* lvlind = nullptr;   // the level number
    platform::Label* shufnot = nullptr;  // "Shuffling..." while the board is mixed, "Well done" after a win
    platform::Label* timl = nullptr;     // "Time:"
    platform::Label* tim = nullptr;      // the time on the clock, H:MM:SS
    platform::Label* timsl = nullptr;    // "Time Score:"
    platform::Label* tims = nullptr;     // the time score
    platform::Label* movl = nullptr;     // "Moves:"
    platform::Label* mov = nullptr;      // the moves made
    platform::Label* movsl = nullptr;    // "Moves Score:"
    platform::Label* movs = nullptr;     // the moves score
    platform::Label* levlsl = nullptr;   // "Level Score:"
    platform::Label* levls = nullptr;    // the level score: time score plus moves score
    platform::Label* trgtl = nullptr;    // "Target" over the target picture, shown from Start

    platform::Button* qutt = nullptr;         // Quit: asks with the quit box
    platform::Button* slctlev = nullptr;      // Select level: back to the level chooser
    platform::Button* instrctbton = nullptr;  // Instructions: opens the tour over the game
    platform::Button* scoro = nullptr;        // High Scores: opens the score window
    platform::Button* mutoo = nullptr;        // Mute: turns the sound off; lies on swnd, in front as built
    platform::Button* swnd = nullptr;         // Sound: turns the sound back on, with a click

    platform::Sound* clk = nullptr;        // the click of Start, the name label, Sound and the quit box
    platform::Sound* bigdkhool = nullptr;  // the short entrance sound: the screen, the reveal, High Scores, the tour
    platform::Sound* bigkhroog = nullptr;  // the long entrance sound: Select level, the tour
    platform::Sound* seetch = nullptr;     // the sound of a turn
    platform::Sound* shfswndo = nullptr;   // the shuffle's sound
    platform::Sound* ovr = nullptr;        // the sound as the pointer comes onto a cube

    platform::Timer* tcwnter = nullptr;      // the one-second game clock
    platform::Timer* ideunload = nullptr;    // discards the game screen a moment after Select level hid it
    platform::Timer* deqq = nullptr;         // the short delay before the program ends after Yes
    platform::Timer* shf = nullptr;          // the shuffle: one random turn a tick until the board is mixed
    platform::Timer* shfswnd = nullptr;      // plays the shuffle's sound while the shuffle runs
    platform::Timer* showbuttons = nullptr;  // the reveal, once after the shuffle: board, turn buttons, clock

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
