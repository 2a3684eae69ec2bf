#pragma once
// The score window: the stored players, one player's details, the top three
// of a level or in total, and Reset Scores. Narrow (the left half only) when
// opened without a player, wide with the details grid.

#include <array>
#include <optional>
#include <string>

#include "game/level_count.h"
#include "platform/controls.h"
#include "platform/note_layout.h"
#include "platform/screen.h"
#include "scores/score_table.h"

namespace tumbrix::scores {

class ScoreScreens;

class Besttime {
public:
    explicit Besttime(ScoreScreens& screens);
    Besttime(const Besttime&) = delete;
    Besttime& operator=(const Besttime&) = delete;

    platform::Screen& screen() { return screen_; }

    void Form_Load();
    void slectname_Click();
    void closebest_Click();
    void deunload_Timer();
    void restscore_Click();
    // lv1 .. lv13 (one a level) and lvtotal.
    void lv_Click(int level);
    void lvtotal_Click();

    // The top-three box: the three best of `level` by level score, or
    // records 1 to 3 with their totals.
    void topThreeOfLevel(int level);
    void topThreeInTotal();

    // Tells the player something about the score file in the window's note.
    void showFileNote(const std::string& text);

    // Client widths. The window's frame takes 3 pixels each side, so the
    // narrow window is 5475 twips wide outside and shows the left half only.
    // Built wide, the client area is 9900; "Select Name And Click Here" sets
    // the outer width to 9900, a little less inside.
    static constexpr platform::Twips kFrameWidth = 90;
    static constexpr platform::Twips kNarrowWidth = 5475 - kFrameWidth;
    static constexpr platform::Twips kWideWidth = 9900;
    static constexpr platform::Twips kWidenedWidth = 9900 - kFrameWidth;

    platform::Frame* topframe = nullptr;         // the top three, "Highest Scores - Total" or "- Level N"
    std::array<platform::Picture*, 3> top{};     // the bars behind the three places: top1, toip2, top3
    std::array<platform::Label*, 3> topname{};   // the names of the top three
    std::array<platform::Label*, 3> topscore{};  // their level scores or totals
    std::array<platform::Button*, game::kLevelCount> lv{};  // lv1 .. lv13: the top three of that level
    platform::Button* lvtotal = nullptr;         // Total: the top three in total
    platform::ListBox* namelist = nullptr;       // the names stored in the score file
    platform::Button* slectname = nullptr;       // "Select Name And Click Here": the details of the name picked
    platform::Button* closebest = nullptr;       // Close: gives the game screen back
    platform::Button* restscore = nullptr;       // Reset Scores: empties the score file
    platform::Label* sclb = nullptr;             // "Score details"
    platform::Label* namelb = nullptr;           // the name whose details the grid shows
    // Details grid: a row for each level, from row 0, then the totals.
    static constexpr int kTotalsRow = game::kLevelCount;
    std::array<platform::Label*, kTotalsRow + 1> timeValue{};   // time scores: lb22 .. lb215
    std::array<platform::Label*, kTotalsRow + 1> movesValue{};  // moves scores: lb32 .. lb315
    std::array<platform::Label*, kTotalsRow + 1> levelValue{};  // level scores: lb42 .. lb415
    // A score file that cannot be read or written, or was kept aside, is
    // told here.
    platform::Frame* filenote = nullptr;
    platform::Label* filenotelb = nullptr;     // what went wrong with the file
    platform::Button* closfilenote = nullptr;  // Close of the note
    platform::Sound* clk = nullptr;            // the click of the level buttons, Total, Select and Reset Scores
    platform::Sound* bigdkhool = nullptr;      // the long entrance sound of Close
    platform::Timer* deunload = nullptr;       // discards the window a moment after Close hid it

private:
    void build();
    void buildTopThree();
    void buildDetailsGrid();
    void buildFileNote();

    // Reads the table; a failure is told in the note and gives false.
    bool load(ScoreTable& table);
    // Shows `record` in the details grid under `name`.
    void showDetails(const std::string& name, const std::string& record);
    void fillTopThreeInTotal(const ScoreTable& table);
    void setWidth(platform::Twips width);

    ScoreScreens& screens_;
    platform::Screen screen_;
    // Makes room in the note for the whole of what it tells.
    std::optional<platform::NoteLayout> fileNoteLayout_;
};

}  // namespace tumbrix::scores
