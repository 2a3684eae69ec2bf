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
    // What the subsystems attached to this screen share with it. Through a
    // const screen the state can be read and nothing changed.
    Program& program() { return program_; }
    ProgramState& programState() { return state_; }
    const ProgramState& programState() const { return state_; }
    GameScreenState& gameState() { return game_; }
    const GameScreenState& gameState() const { return game_; }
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

    // Sound, quit, score window, name dialog, leaving the game.
    void mutoo_Click();
    void swnd_Click();
    void qutt_Click();
    void scoro_Click();
    void namlb_Click();
    void slctlev_Click();

    // Controls, by the names the game uses. Each is made once, as the screen
    // is built, and stays what it is for the screen's life; they are handed
    // out by a screen that may be changed, never by a const one.
    platform::PictureArray& f(int x, int y);             // cell in column x, row y
    platform::PictureArray& u(int x);                    // top strip uX1 of column x
    platform::PictureArray& r(int y);                    // right strip r5(Y+1) of row y
    platform::PictureArray& repar() { return *repar_; }  // corner pieces 1..7 of the board's 3-D frame
    platform::PictureArray& illus() { return *illus_; }  // the face display and the target picture
    platform::Button& turnButton(const std::string& name);
    // The turn timer `tlLLdN` of `turn` on `level`; a level without that
    // turn is a programming error.
    platform::Timer& turnTimer(int level, Turn turn);
    bool hasTurnTimer(int level, Turn turn) const;
    // All 124 turn timers.
    std::vector<platform::Timer*> turnTimers();
    // The shadow under a board: shadsml 2 x 2, shadmed 3 x 3, shadbig 4 x 4.
    platform::Picture& shadow(Shadow which);
    platform::Button& startButton(StartButton which);

    platform::Button& strt() { return *strt_; }    // Start, in front as built; the level table names each level's Start
    platform::Button& strt1() { return *strt1_; }  // another Start at the same place, behind strt
    platform::Button& strt2() { return *strt2_; }  // a third Start at the same place, behind strt1

    platform::Label& namlb() { return *namlb_; }      // "Enter Your Name": opens the name dialog
    platform::Label& namlb2() { return *namlb2_; }    // the player's name, behind namlb until Start brings it forward
    platform::Label& yoursl() { return *yoursl_; }    // "Your Score"
    platform::Label& yours() { return *yours_; }      // the player's total over all levels; a won game counts in
    platform::Label& yourpsl() { return *yourpsl_; }  // "Max. Score", which Start may show for a named player
    platform::Label& yourps() { return *yourps_; }    // the total this game would make of the player's record
    platform::Label& lvllb() { return *lvllb_; }      // "Level"
    platform::Label& lvlind() { return *lvlind_; }    // the level number
    platform::Label& shufnot() { return *shufnot_; }  // "Shuffling..." during the shuffle; "Well done" after a win
    platform::Label& timl() { return *timl_; }        // "Time:"
    platform::Label& tim() { return *tim_; }          // the time on the clock, H:MM:SS
    platform::Label& timsl() { return *timsl_; }      // "Time Score:"
    platform::Label& tims() { return *tims_; }        // the time score
    platform::Label& movl() { return *movl_; }        // "Moves:"
    platform::Label& mov() { return *mov_; }          // the moves made
    platform::Label& movsl() { return *movsl_; }      // "Moves Score:"
    platform::Label& movs() { return *movs_; }        // the moves score
    platform::Label& levlsl() { return *levlsl_; }    // "Level Score:"
    platform::Label& levls() { return *levls_; }      // the level score: time score plus moves score
    platform::Label& trgtl() { return *trgtl_; }      // "Target" over the target picture, shown from Start

    platform::Button& qutt() { return *qutt_; }                // Quit: asks with the quit box
    platform::Button& slctlev() { return *slctlev_; }          // Select level: back to the level chooser
    platform::Button& instrctbton() { return *instrctbton_; }  // Instructions: opens the tour over the game
    platform::Button& scoro() { return *scoro_; }              // High Scores: opens the score window
    platform::Button& mutoo() { return *mutoo_; }              // Mute: sound off; lies on swnd, in front as built
    platform::Button& swnd() { return *swnd_; }                // Sound: turns the sound back on, with a click

    platform::Sound& clk() { return *clk_; }              // the click of Start, the name label, Sound and the quit box
    platform::Sound& bigdkhool() { return *bigdkhool_; }  // short entrance: screen, reveal, High Scores, tour
    platform::Sound& bigkhroog() { return *bigkhroog_; }  // the long entrance sound: Select level, the tour
    platform::Sound& seetch() { return *seetch_; }        // the sound of a turn
    platform::Sound& shfswndo() { return *shfswndo_; }    // the shuffle's sound
    platform::Sound& ovr() { return *ovr_; }              // the sound as the pointer comes onto a cube

    platform::Timer& tcwnter() { return *tcwnter_; }          // the one-second game clock
    platform::Timer& shf() { return *shf_; }                  // the shuffle: a random turn a tick until mixed
    platform::Timer& shfswnd() { return *shfswnd_; }          // plays the shuffle's sound while the shuffle runs
    platform::Timer& showbuttons() { return *showbuttons_; }  // the reveal: board, turn buttons, clock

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
    // The player's total with this level score, for a player with a record.
    void playerPanelUpdate(int levelScore);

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
    // The controls, set once by the build steps.
    platform::PictureArray* repar_ = nullptr;
    platform::PictureArray* illus_ = nullptr;
    platform::Picture *shadsml_ = nullptr, *shadmed_ = nullptr, *shadbig_ = nullptr;
    platform::Button *strt_ = nullptr, *strt1_ = nullptr, *strt2_ = nullptr;
    platform::Label *namlb_ = nullptr, *namlb2_ = nullptr, *yoursl_ = nullptr, *yours_ = nullptr;
    platform::Label *yourpsl_ = nullptr, *yourps_ = nullptr, *lvllb_ = nullptr, *lvlind_ = nullptr;
    platform::Label *shufnot_ = nullptr, *timl_ = nullptr, *tim_ = nullptr, *timsl_ = nullptr, *tims_ = nullptr;
    platform::Label *movl_ = nullptr, *mov_ = nullptr, *movsl_ = nullptr, *movs_ = nullptr;
    platform::Label *levlsl_ = nullptr, *levls_ = nullptr, *trgtl_ = nullptr;
    platform::Button *qutt_ = nullptr, *slctlev_ = nullptr, *instrctbton_ = nullptr;
    platform::Button *scoro_ = nullptr, *mutoo_ = nullptr, *swnd_ = nullptr;
    platform::Sound *clk_ = nullptr, *bigdkhool_ = nullptr, *bigkhroog_ = nullptr;
    platform::Sound *seetch_ = nullptr, *shfswndo_ = nullptr, *ovr_ = nullptr;
    platform::Timer *tcwnter_ = nullptr, *ideunload_ = nullptr;
    platform::Timer *shf_ = nullptr, *shfswnd_ = nullptr, *showbuttons_ = nullptr;
};

}  // namespace tumbrix::game
