#include "game/viewer/face_viewer.h"

#include "viewer_fixture.h"

namespace tumbrix::game::viewer {
namespace {

using Names = std::vector<std::string>;

class EveryPosition : public ViewerTest, public ::testing::WithParamInterface<int> {
protected:
    void runHandler(int x, int y) {
        rt.runtime().dispatch([&] { cell_MouseMove(game(), x, y); });
    }
};

// Every cell of the board shows its own cube; every other place shows
// nothing, whether the pointer passes over it or its handler runs.
TEST_P(EveryPosition, ACellOnTheBoardShowsItsOwnRowAndOneOffTheBoardNothing) {
    const LevelRow& level = levelRow(GetParam());
    openInPlay(level.level, 1);
    const int own = level.statecount;  // held by no other cell
    for (int x = 1; x <= 4; ++x) {
        for (int y = 1; y <= 4; ++y) {
            SCOPED_TRACE("f" + std::to_string(x) + std::to_string(y));
            const bool onBoard = x >= level.firstline && y >= level.firstline;
            // Come from another cube of the board: f44, or f33 for f44 itself.
            const std::string from = x == 4 && y == 4 ? "f33" : "f44";
            pointAt(from[1] - '0', from[2] - '0', 300, 300);
            ASSERT_EQ(shownFaces(), facesOf(1));
            rt.sound.played.clear();

            if (onBoard) {
                setCell(x, y, own);
                pointAt(x, y);
                EXPECT_EQ(shownFaces(), facesOf(own));
                setCell(x, y, 1);
            } else {
                pointAt(x, y);  // its pictures are never enabled
                EXPECT_EQ(shownFaces(), facesOf(1));
                EXPECT_EQ(flagsSet(), (Names{from}));
                runHandler(x, y);
                EXPECT_TRUE(shownFaces().empty());
            }
            EXPECT_EQ(flagsSet(), (Names{"f" + std::to_string(x) + std::to_string(y)}));
            EXPECT_EQ(hoverSounds(), 1u);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(CubeLevels, EveryPosition, ::testing::Range(4, 14),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

TEST_F(ViewerTest, HoverSoundAndFacesFollowThePointerAcrossTheBoard) {
    Thegame& screen = openInPlay(4, 1);
    setCell(3, 3, 2);
    setCell(4, 4, 5);
    showTurnButtons();
    EXPECT_TRUE(shownFaces().empty());

    pointAt(3, 3);
    EXPECT_EQ(shownFaces(), facesOf(2));
    EXPECT_EQ(flagsSet(), (Names{"f33"}));
    EXPECT_EQ(hoverSounds(), 1u);

    // Within the cell: no sound, the same cube.
    pointAt(3, 3, 60, 990);
    pointAt(3, 3, 990, 60);
    EXPECT_EQ(shownFaces(), facesOf(2));
    EXPECT_EQ(hoverSounds(), 1u);

    // Straight onto the next cube: one sound, that cube alone.
    pointAt(4, 4);
    EXPECT_EQ(shownFaces(), facesOf(5));
    EXPECT_EQ(flagsSet(), (Names{"f44"}));
    EXPECT_EQ(hoverSounds(), 2u);

    // Off the board and back: the display keeps the cube, and no sound.
    pointOffBoard();
    EXPECT_EQ(shownFaces(), facesOf(5));
    pointAt(4, 4, 100, 100);
    EXPECT_EQ(shownFaces(), facesOf(5));
    EXPECT_EQ(flagsSet(), (Names{"f44"}));
    EXPECT_EQ(hoverSounds(), 2u);

    // With the sound off the display behaves the same, silently.
    program.state.soundoff = 1;
    pointAt(3, 3);
    EXPECT_EQ(shownFaces(), facesOf(2));
    EXPECT_EQ(flagsSet(), (Names{"f33"}));
    EXPECT_EQ(hoverSounds(), 2u);
    program.state.soundoff = 0;

    // A turn empties the display; the same cube then counts as entered
    // afresh and shows the state its cell holds now, as between the two
    // ticks of a turn.
    testkit::click(screen.turnButton("ub43"));
    EXPECT_TRUE(shownFaces().empty());
    EXPECT_TRUE(flagsSet().empty());
    program.game.cell(4, 3, 3) = 6;
    pointAt(3, 3, 700, 300);
    EXPECT_EQ(shownFaces(), facesOf(6));
    EXPECT_EQ(flagsSet(), (Names{"f33"}));
    EXPECT_EQ(hoverSounds(), 3u);
}

TEST_F(ViewerTest, DisabledCubesRaiseNothing) {
    openInPlay(5, 3);
    pointAt(2, 2);
    // A won game disables the board's pictures; the display keeps its cube.
    for (int x = 2; x <= 4; ++x)
        for (int y = 2; y <= 4; ++y)
            for (int c : {1, 2, 4}) game().f(x, y)[faces::frontElement(c)].setEnabled(false);
    rt.sound.played.clear();
    pointAt(4, 4);
    pointAt(3, 2);
    EXPECT_EQ(shownFaces(), facesOf(3));
    EXPECT_EQ(flagsSet(), (Names{"f22"}));
    EXPECT_TRUE(rt.sound.played.empty());
}

// A cell word or a level without a row in the tables shows nothing, but the
// flags, the sound and the hiding go on as usual.
struct NoRowCase {
    const char* what;
    int level;
    int word;
};

void PrintTo(const NoRowCase& c, std::ostream* os) { *os << c.what; }

class NoRow : public ViewerTest, public ::testing::WithParamInterface<NoRowCase> {};

TEST_P(NoRow, ShowsNothing) {
    const NoRowCase& c = GetParam();
    openInPlay(6, 4);
    pointAt(1, 1);
    ASSERT_EQ(shownFaces(), facesOf(4));
    rt.sound.played.clear();
    program.game.cell(6, 2, 3) = static_cast<std::int16_t>(c.word);
    program.state.currentlevel = static_cast<std::int16_t>(c.level);

    rt.runtime().dispatch([&] { cell_MouseMove(game(), 2, 3); });

    EXPECT_TRUE(shownFaces().empty());
    EXPECT_EQ(flagsSet(), (Names{"f23"}));
    EXPECT_EQ(hoverSounds(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Words, NoRow,
                         ::testing::Values(NoRowCase{"LeftGame", 6, 0}, NoRowCase{"PastTheTable", 6, 7},
                                           NoRowCase{"Negative", 6, -3}, NoRowCase{"NoLevel", 0, 4},
                                           NoRowCase{"PastTheLevels", 14, 4}, NoRowCase{"SquareLevel", 3, 4}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace tumbrix::game::viewer
