#pragma once
// The score window: the stored players, one player's details, the top three
// of a level or in total, and Reset Scores. Narrow (the left half only) when
// opened without a player, wide with the details grid.

#include <array>
#include <string>

#include "platform/controls.h"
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
    // lv1 .. lv13 and lvtotal.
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

    platform::Frame* topframe = nullptr;
    std::array<platform::Picture*, 3> top{};        // top1, toip2, top3
    std::array<platform::Label*, 3> topname{};
    std::array<platform::Label*, 3> topscore{};
    std::array<platform::Button*, 13> lv{};          // lv1 .. lv13
    platform::Button* lvtotal = nullptr;
    platform::ListBox* namelist = nullptr;
    platform::Button* slectname = nullptr;
    platform::Button* closebest = nullptr;
    platform::Button* restscore = nullptr;
    platform::Label* sclb = nullptr;
    platform::Label* namelb = nullptr;
    // Details grid, rows 0..12 the levels and 13 the totals.
    std::array<platform::Label*, 14> timeValue{};    // lb22 .. lb215
    std::array<platform::Label*, 14> movesValue{};   // lb32 .. lb315
    std::array<platform::Label*, 14> levelValue{};   // lb42 .. lb415
    // A score file that cannot be read or written, or was kept aside, is
    // told here.
    platform::Frame* filenote = nullptr;
    platform::Label* filenotelb = nullptr;
    platform::Button* closfilenote = nullptr;
    platform::Sound* clk = nullptr;
    platform::Sound* bigdkhool = nullptr;
    platform::Timer* deunload = nullptr;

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
};

}  // namespace tumbrix::scores
