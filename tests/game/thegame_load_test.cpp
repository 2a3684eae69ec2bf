// The load step lays out the blank board of the level chosen.
#include <map>
#include <set>

#include "game_fixture.h"

namespace tumbrix::game {
namespace {

// One level of the load test: the pictures expected Visible, the strips and corner pieces expected
// off their built tops, the start button expected in front, and the scores and level caption the
// load step leaves.
struct LoadCase {
    int level;
    // Each string uses the forms `shown` produces below: "name:index" for board pictures, strips
    // and corner pieces, and the bare name for a shadow.
    std::set<std::string> shownPictures;  // "f33:20", "u31:0", "repar:5", "shadsml"
    std::map<std::string, int> tops;      // strips and corner pieces that moved, by name
    const char* startInFront;
    bool strtShown;
    int movesscore;
    int timescore;
    const char* lvlind;
};

// Googletest prints a failing parameter through this overload, so a failure names only its level
// rather than the whole struct.
void PrintTo(const LoadCase& c, std::ostream* os) { *os << "level " << c.level; }

// Tags every name with one element, e.g. cells({"f33", "f43"}, 20) gives {"f33:20", "f43:20"}.
std::set<std::string> cells(const std::vector<std::string>& names, int element) {
    std::set<std::string> out;
    for (const auto& n : names) out.insert(n + ":" + std::to_string(element));
    return out;
}

// A set union, so a name listed in two parts appears once.
std::set<std::string> join(std::initializer_list<std::set<std::string>> parts) {
    std::set<std::string> out;
    for (const auto& p : parts) out.insert(p.begin(), p.end());
    return out;
}

// The cells of each board size, all at the bottom right: a 2x2 board is columns and rows 3 to 4, a
// 3x3 board 2 to 4, a 4x4 board the whole grid.
const std::vector<std::string> kBoard2{"f33", "f43", "f34", "f44"};
const std::vector<std::string> kBoard3{"f22", "f32", "f42", "f23", "f33", "f43", "f24", "f34", "f44"};
const std::vector<std::string> kBoard4{"f11", "f21", "f31", "f41", "f12", "f22", "f32", "f42",
                                       "f13", "f23", "f33", "f43", "f14", "f24", "f34", "f44"};

class LoadStep : public GameScreenTest, public ::testing::WithParamInterface<LoadCase> {
protected:
    // Everything Visible among the board's pictures, strips, corners and shadows.
    std::set<std::string> shown(Thegame& screen) {
        std::set<std::string> out;
        for (const auto& c : screen.screen().controls()) {
            const std::string& n = c->name();
            // Matches the cells f11..f44, the top strips u11..u41 and the right strips r52..r55 by
            // their three-letter names; corner pieces are matched by name, and shadows by prefix
            // with no index.
            const bool board = n.size() == 3 && (n[0] == 'f' || n[0] == 'u' || n.rfind("r5", 0) == 0);
            if (!c->visible()) continue;
            if (board || n == "repar") out.insert(n + ":" + std::to_string(c->index()));
            if (n.rfind("shad", 0) == 0) out.insert(n);
        }
        return out;
    }
};

TEST_P(LoadStep, LaysOutTheBlankBoardOfTheLevel) {
    const LoadCase& c = GetParam();
    // Preset scores that a real load overwrites; level 0 skips the layout and so must leave 1 and
    // 2 in place.
    program.state.movesscore = 1;
    program.state.timescore = 2;
    Thegame& screen = open(c.level);

    EXPECT_EQ(shown(screen), c.shownPictures);
    for (int x = 1; x <= 4; ++x) {
        const std::string name = "u" + std::to_string(x) + "1";
        // Strips a case does not list stay at their built top of 450.
        const int top = c.tops.count(name) ? c.tops.at(name) : 450;
        // Every element of a strip moves, shown or not.
        for (int e = 0; e <= 6; ++e) EXPECT_EQ(screen.u(x)[e].top(), top) << name << " element " << e;
    }
    for (int m = 1; m <= 7; ++m) {
        const std::string name = "repar:" + std::to_string(m);
        // The tops as built, indexed from 1 so that m reads directly; down the right edge they
        // step by one row, 1035, from 465.
        const int built[] = {0, 465, 1500, 2535, 3570, 465, 465, 465};
        EXPECT_EQ(screen.repar()[m].top(), c.tops.count(name) ? c.tops.at(name) : built[m]) << name;
    }
    // This point lies inside the place shared by the three start buttons, so `controlAt` finds
    // whichever is in front.
    const platform::Control* front = screen.screen().controlAt(8655, 8385);
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->name(), c.startInFront);
    EXPECT_EQ(screen.strt().visible(), c.strtShown);
    for (auto* b : {&screen.strt(), &screen.strt1(), &screen.strt2()}) EXPECT_TRUE(b->enabled());
    EXPECT_EQ(program.state.movesscore, c.movesscore);
    EXPECT_EQ(program.state.timescore, c.timescore);
    EXPECT_EQ(screen.lvlind().caption(), c.lvlind);
    // The opening clip is the only sound the load step plays.
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{"Thegame.bigdkhool Dhkool2.wav"}));
    // The load step writes no word of the game.
    EXPECT_EQ(program.game.movecount, 0);
    EXPECT_EQ(program.game.targetstate, 0);
}

// Moved tops step by one row, 1035: on level 7 the strips above columns 3 and 4 drop two rows, 450
// + 2070 = 2520, to sit above row 3 of the 2x2 board.
INSTANTIATE_TEST_SUITE_P(
    GameScreen, LoadStep,
    ::testing::Values(
        LoadCase{0, {}, {}, "strt", true, 1, 2, " 0"},
        LoadCase{1, join({{"shadsml"}, cells(kBoard2, 20)}), {}, "strt", true, 300, 200, " 1"},
        LoadCase{2, join({{"shadmed"}, cells(kBoard3, 20)}), {}, "strt", true, 900, 600, " 2"},
        LoadCase{7,
                 join({{"shadsml"}, cells(kBoard2, 10), {"u31:0", "u41:0", "r54:0", "r55:0"},
                       {"repar:3", "repar:4", "repar:5"}}),
                 {{"u31", 2520}, {"u41", 2520}, {"repar:5", 2535}},
                 "strt", true, 2100, 1400, " 7"},
        LoadCase{11,
                 join({{"shadmed"}, cells(kBoard3, 10), {"u21:0", "u31:0", "u41:0", "r53:0", "r54:0", "r55:0"},
                       {"repar:2", "repar:3", "repar:4", "repar:5", "repar:6"}}),
                 {{"u21", 1485}, {"u31", 1485}, {"u41", 1485}, {"repar:5", 1500}, {"repar:6", 1500}},
                 "strt1", false, 3600, 2400, " 11"},
        LoadCase{13,
                 join({{"shadbig"}, cells(kBoard4, 10),
                       {"u11:0", "u21:0", "u31:0", "u41:0", "r52:0", "r53:0", "r54:0", "r55:0"},
                       {"repar:1", "repar:2", "repar:3", "repar:4", "repar:5", "repar:6", "repar:7"}}),
                 {}, "strt2", false, 4200, 2800, " 13"}));

TEST_F(GameScreenTest, WithTheSoundOffTheLoadStepIsSilentAndTheSoundButtonShowsIt) {
    program.state.soundoff = 1;
    // The board is still laid out although nothing sounds.
    Thegame& screen = open(4);
    EXPECT_TRUE(rt.sound.played.empty());
    // With the sound off, `swnd` rather than `mutoo` is in front at the sound button's place.
    EXPECT_EQ(screen.screen().controlAt(11190, 8385), &screen.swnd());
    EXPECT_TRUE(screen.f(3, 3)[10].visible());
}

TEST_F(GameScreenTest, ABoardRendersWithTheGreysOfItsCells) {
    Thegame& screen = open(13);
    // The 12000 by 9000 screen grabs at 800 by 600, 15 to a pixel: f11 at 795, 1020 with size 1050
    // maps to 53, 68 with size 70, so adding 35 reaches its middle; f44 maps to 260, 275.
    const QImage image = testkit::grab(screen.screen());
    // Middle of the picture inside the border of f11 and of f44.
    EXPECT_EQ(testkit::pixel(image, 53 + 35, 68 + 35), (platform::Rgb{145, 145, 145}));
    EXPECT_EQ(testkit::pixel(image, 260 + 35, 275 + 35), (platform::Rgb{164, 164, 164}));
    // The cell's one-pixel black border.
    EXPECT_EQ(testkit::pixel(image, 260, 300), (platform::Rgb{0, 0, 0}));
}

// The second open overwrites both maxima, so level 5's values come out whatever the first game
// left.
TEST_F(GameScreenTest, ANewLevelFindsItsOwnMaximaWhateverTheLastGameLeft) {
    open(13);
    program.state.movesscore = 35;
    program.state.timescore = 4;
    open(5);
    EXPECT_EQ(program.state.movesscore, 1800);
    EXPECT_EQ(program.state.timescore, 1200);
}

// Each level's table row decides which of the three start buttons ends up in front.
TEST_F(GameScreenTest, EveryLevelLeavesItsOwnStartButtonInFront) {
    const std::map<StartButton, std::string> names{
        {StartButton::Strt, "strt"}, {StartButton::Strt1, "strt1"}, {StartButton::Strt2, "strt2"}};
    for (int level = 1; level <= kLevelCount; ++level) {
        Thegame& screen = open(level);
        const platform::Control* front = screen.screen().controlAt(8655, 8385);
        ASSERT_NE(front, nullptr);
        EXPECT_EQ(front->name(), names.at(levelRow(level).startbutton)) << "level " << level;
    }
}

}  // namespace
}  // namespace tumbrix::game
