// The board a Start lays out: every cell in the drawn target state, the
// square or the cube's faces in front, and the target picture beside it.
#include <algorithm>
#include <cmath>

#include "game/faces/face_tables.h"
#include "game/start/solved_board.h"
#include "start_fixture.h"

namespace tumbrix::game::start {
namespace {

// The largest double below 1.0, the top end of a draw in [0, 1); it checks that the last state is
// reached and that nothing past the count is drawn.
const double kJustBelowOne = std::nextafter(1.0, 0.0);

// Shifts each code by `base`. The result is a set, so order does not matter and duplicates
// collapse. For example, codes {1, 2, 4} with base 10 give {11, 12, 14}.
std::set<int> plus(const std::vector<int>& codes, int base) {
    std::set<int> out;
    for (int c : codes) out.insert(base + c);
    return out;
}

// --- The target draw --------------------------------------------------------

TEST(TargetDraw, EveryStateFromOneToTheCountAndNothingElse) {
    struct Case {
        int count;
        double r;
        int state;
    };
    // The cases fit state = floor(r × count) + 1. For example, 0.75 of 4 states gives 3 + 1 = 4,
    // 1.5/12 of 12 gives 1 + 1 = 2, and just below one always gives the count itself.
    for (const Case& c : {Case{4, 0.0, 1}, Case{4, 0.75, 4}, Case{4, kJustBelowOne, 4}, Case{6, 0.5, 4},
                          Case{6, kJustBelowOne, 6}, Case{12, 1.5 / 12, 2}, Case{12, 0.5, 7},
                          Case{12, kJustBelowOne, 12}, Case{24, 0.0, 1}, Case{24, kJustBelowOne, 24}}) {
        testkit::ScriptedRandom random;
        random.draws = {c.r};
        EXPECT_EQ(drawTargetState(random, c.count), c.state) << c.count << " states, r " << c.r;
        // Each target draw seeds the generator exactly once.
        EXPECT_EQ(random.seeds, 1);
    }
}

// --- Squares -----------------------------------------------------------------

TEST_F(StartTest, Level2TargetFourShowsThePinkDownSquareEverywhereOnTheBoard) {
    Thegame& screen = startLevel(2, 0.75);
    const LevelRow& row = levelRow(2);

    // A draw of 0.75 on this level gives state 4, and every word of level 2's block holds it.
    EXPECT_EQ(program.game.targetstate, 4);
    for (std::int16_t word : program.game.block(2)) EXPECT_EQ(word, 4);
    // The other levels' blocks stay all zero, so a Start writes only its own level.
    for (int level : {1, 3, 4, 5, 13})
        for (std::int16_t word : program.game.block(level)) EXPECT_EQ(word, 0) << "level " << level;
    for (int x = 1; x <= 4; ++x) {
        for (int y = 1; y <= 4; ++y) {
            // A square sits at element 20 + state, so state 4 is element 24. Cells off the board
            // show nothing at all.
            const std::set<int> expected = onBoard(row, x, y) ? std::set<int>{24} : std::set<int>{};
            EXPECT_EQ(visibleElements(screen.f(x, y)), expected) << "f" << x << y;
        }
        // A square level shows no strip pictures above or beside the board.
        EXPECT_TRUE(visibleElements(screen.u(x)).empty());
        EXPECT_TRUE(visibleElements(screen.r(x)).empty());
    }
    // The target picture for a square is element 200 + state. Only the drawn one is shown, moved
    // to the target place.
    EXPECT_EQ(visibleTargetElements(screen), std::set<int>{204});
    EXPECT_EQ(screen.illus()[204].place(), (platform::Place{6855, 6600, 540, 540}));
    // The others stay where they were laid out.
    EXPECT_EQ(screen.illus()[203].place(), (platform::Place{6705, 6750, 540, 540}));
}

TEST_F(StartTest, EachSquareLevelShowsTheSquareOnItsOwnBoardOnly) {
    for (const auto& [level, r, state] : {std::tuple{1, 0.0, 1}, std::tuple{3, 0.3, 2}, std::tuple{1, 0.6, 3}}) {
        Thegame& screen = startLevel(level, r);
        const LevelRow& row = levelRow(level);
        int shown = 0;
        for (int x = 1; x <= 4; ++x)
            for (int y = 1; y <= 4; ++y) {
                const std::set<int> v = visibleElements(screen.f(x, y));
                EXPECT_EQ(v, onBoard(row, x, y) ? std::set<int>{20 + state} : std::set<int>{});
                shown += static_cast<int>(v.size());
            }
        // The count of shown pictures equals the board's cell count, so each board cell shows
        // exactly one square.
        EXPECT_EQ(shown, row.boardsize * row.boardsize);
        EXPECT_EQ(visibleTargetElements(screen), std::set<int>{200 + state});
        EXPECT_EQ(screen.illus()[200 + state].place(), (platform::Place{6855, 6600, 540, 540}));
        // Restarts the seed count, so the next Start in the loop is counted from zero.
        rt.random.seeds = 0;
    }
}

// --- Cubes -------------------------------------------------------------------

struct CubeCase {
    int level;
    double r;
    int state;
    faces::FaceRow faces;
};

void PrintTo(const CubeCase& c, std::ostream* os) { *os << "level " << c.level << " state " << c.state; }

class SolvedCubeBoard : public StartTest, public ::testing::WithParamInterface<CubeCase> {};

TEST_P(SolvedCubeBoard, StacksTheLevelsColoursAndShowsTheTargetsFacesInFront) {
    const CubeCase& c = GetParam();
    Thegame& screen = startLevel(c.level, c.r);
    const LevelRow& row = levelRow(c.level);
    const faces::FaceRow f = c.faces;
    // Checks the case's face row against the face table for this level's piece kind first, so a
    // wrong row in the case data fails here and not in the checks below.
    ASSERT_EQ(faces::requireFaceRow(row.piecekind, c.state), f);

    EXPECT_EQ(program.game.targetstate, c.state);
    // Only the started level's block holds the target state; every other level's block stays zero.
    for (int level = 1; level <= kLevelCount; ++level)
        for (std::int16_t word : program.game.block(level))
            EXPECT_EQ(word, level == c.level ? c.state : 0) << "level " << level;

    // Front pictures of a cell are the level's colours plus 10; strip pictures are the colours
    // themselves.
    const std::set<int> fronts = plus(row.colourset, 10);
    const std::set<int> strips = plus(row.colourset, 0);
    int colourPictures = 0;
    for (int x = 1; x <= 4; ++x) {
        for (int y = 1; y <= 4; ++y) {
            const bool on = onBoard(row, x, y);
            // Every colour picture of the level is stacked visible on each board cell. Only the
            // stacking decides which one the player sees.
            EXPECT_EQ(visibleElements(screen.f(x, y)), on ? fronts : std::set<int>{}) << "f" << x << y;
            if (on) {
                EXPECT_EQ(frontElement(screen.f(x, y)), 10 + f.front) << "f" << x << y;
                colourPictures += static_cast<int>(fronts.size());
            }
            // Cell pictures answer the pointer only from the reveal on.
            for (int e : fronts) EXPECT_FALSE(screen.f(x, y)[e].enabled());
        }
        // Strips run from the level's first line to 4. The count check below needs that to be n
        // strips each way, so on a 3-cell board the first line is 2.
        const bool stripOn = x >= row.firstline;
        EXPECT_EQ(visibleElements(screen.u(x)), stripOn ? strips : std::set<int>{}) << "u" << x;
        EXPECT_EQ(visibleElements(screen.r(x)), stripOn ? strips : std::set<int>{}) << "r row " << x;
        if (stripOn) {
            EXPECT_EQ(frontElement(screen.u(x)), f.top) << "u" << x;
            EXPECT_EQ(frontElement(screen.r(x)), f.right) << "r row " << x;
            // The corner piece closes the frame over the strips.
            EXPECT_TRUE(screen.repar()[row.cornerpiece].inFrontOf(screen.u(x)[f.top]));
            EXPECT_TRUE(screen.repar()[row.cornerpiece].inFrontOf(screen.r(x)[f.right]));
            colourPictures += 2 * static_cast<int>(strips.size());
        }
    }
    const int n = row.boardsize;
    // Colours × (n² cells + 2n strips). For example, 3 colours on a 3-cell board give 3 × (9 + 6)
    // = 45 pictures.
    EXPECT_EQ(colourPictures, static_cast<int>(row.colourset.size()) * (n * n + 2 * n));
    // The cube target shows three pictures: front at 210 + colour, top at 220 + colour and right
    // at 230 + colour.
    EXPECT_EQ(visibleTargetElements(screen), (std::set<int>{210 + f.front, 220 + f.top, 230 + f.right}));
    EXPECT_EQ(screen.illus()[210 + f.front].place(), (platform::Place{6705, 6750, 540, 540}));
    EXPECT_EQ(screen.illus()[220 + f.top].place(), (platform::Place{6705, 6465, 810, 285}));
    EXPECT_EQ(screen.illus()[230 + f.right].place(), (platform::Place{7245, 6465, 285, 795}));
}

// Each case gives {front, top, right}. The same state can give different faces on levels with
// different piece kinds: state 24 is {5, 3, 4} on levels 11 and 12 but {4, 2, 4} on level 13.
INSTANTIATE_TEST_SUITE_P(
    EveryCubeLevel, SolvedCubeBoard,
    ::testing::Values(CubeCase{4, 0.0, 1, {1, 4, 2}}, CubeCase{4, 2.5 / 6, 3, {4, 1, 2}},
                      CubeCase{5, 0.5, 4, {4, 2, 1}}, CubeCase{6, kJustBelowOne, 6, {2, 4, 1}},
                      CubeCase{6, 2.5 / 6, 3, {4, 1, 2}}, CubeCase{7, 1.5 / 12, 2, {1, 4, 4}},
                      CubeCase{8, 4.5 / 12, 5, {4, 4, 1}}, CubeCase{9, 5.5 / 12, 6, {4, 1, 4}},
                      CubeCase{9, kJustBelowOne, 12, {2, 1, 2}}, CubeCase{10, 0.0, 1, {1, 4, 2}},
                      CubeCase{10, 6.5 / 24, 7, {6, 3, 5}}, CubeCase{11, kJustBelowOne, 24, {5, 3, 4}},
                      CubeCase{12, 0.0, 1, {1, 4, 2}}, CubeCase{12, kJustBelowOne, 24, {5, 3, 4}},
                      CubeCase{13, kJustBelowOne, 24, {4, 2, 4}}, CubeCase{13, 1.5 / 24, 2, {1, 2, 1}},
                      CubeCase{13, 18.5 / 24, 19, {2, 1, 1}}));

// Where neighbouring cells overlap, the one drawn later covers the seam: the
// front pictures lie, from the top down, in the reverse of the drawing order.
struct OrderCase {
    int level;
    std::vector<std::string> topDown;
};

class CellOrder : public StartTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(CellOrder, LaterCellsLieOverEarlierOnes) {
    const OrderCase& c = GetParam();
    // A draw of 0.0 gives state 1, so the front element comes from state 1's face row.
    Thegame& screen = startLevel(c.level, 0.0);
    const int front = 10 + faces::requireFaceRow(levelRow(c.level).piecekind, 1).front;
    std::vector<const platform::Picture*> pictures;
    for (const auto& cell : boardCells(levelRow(c.level))) pictures.push_back(&screen.f(cell.x, cell.y)[front]);
    // Sorts so that a picture in front of another comes first, giving the names from the topmost
    // down.
    std::ranges::sort(pictures, [](auto* a, auto* b) { return a->inFrontOf(*b); });
    std::vector<std::string> names;
    for (const auto* p : pictures) names.push_back(p->name());
    EXPECT_EQ(names, c.topDown);
}

// The cases cover boards of 2, 3 and 4 cells a side: 4, 9 and 16 cells.
INSTANTIATE_TEST_SUITE_P(
    EveryBoardSize, CellOrder,
    ::testing::Values(OrderCase{4, {"f33", "f34", "f43", "f44"}},
                      OrderCase{11, {"f33", "f34", "f43", "f44", "f42", "f32", "f24", "f23", "f22"}},
                      OrderCase{12, {"f33", "f34", "f43", "f44", "f42", "f32", "f24", "f23", "f22", "f41", "f31",
                                     "f21", "f14", "f13", "f12", "f11"}}),
    [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_F(StartTest, AnotherColourComesForwardWithoutHidingAnything) {
    // The stacking rule the reveal and the turns rely on.
    Thegame& screen = startLevel(6, 2.5 / 6);
    platform::PictureArray& cell = screen.f(2, 2);
    // Level 6, state 3 has front colour 4, so element 14 lies in front.
    EXPECT_EQ(frontElement(cell), 14);
    cell[12].bringToFront();
    EXPECT_EQ(frontElement(cell), 12);
    // Bringing colour 2 forward changes the front picture, but the same three pictures stay
    // visible.
    EXPECT_EQ(visibleElements(cell), (std::set<int>{11, 12, 14}));
}

TEST_F(StartTest, TargetPictureIsBuiltHiddenAtItsPlaces) {
    // Opening without a Start checks the target pictures as they are built.
    Thegame& screen = open(5);
    for (int v = 1; v <= 4; ++v) {
        // All four square target pictures start framed at the cube front's place. The drawn one
        // moves only on a Start.
        EXPECT_EQ(screen.illus()[200 + v].place(), (platform::Place{6705, 6750, 540, 540}));
        EXPECT_TRUE(screen.illus()[200 + v].border());
    }
    for (int c = 1; c <= 6; ++c) {
        EXPECT_EQ(screen.illus()[210 + c].place(), (platform::Place{6705, 6750, 540, 540}));
        EXPECT_TRUE(screen.illus()[210 + c].border());
        EXPECT_FALSE(screen.illus()[210 + c].stretch());
        EXPECT_EQ(screen.illus()[220 + c].place(), (platform::Place{6705, 6465, 810, 285}));
        EXPECT_EQ(screen.illus()[230 + c].place(), (platform::Place{7245, 6465, 285, 795}));
        // The face display's front shares the target's framed picture.
        EXPECT_TRUE(screen.illus()[110 + c].border());
        // The face display's front, top and right pictures share their images with the target's
        // 210, 220 and 230 series.
        EXPECT_EQ(screen.illus()[110 + c].picture(), screen.illus()[210 + c].picture());
        EXPECT_EQ(screen.illus()[120 + c].picture(), screen.illus()[220 + c].picture());
        EXPECT_EQ(screen.illus()[130 + c].picture(), screen.illus()[230 + c].picture());
    }
    // Both series start at 1; no element is built for colour or state 0.
    EXPECT_FALSE(screen.illus().has(200));
    EXPECT_FALSE(screen.illus().has(210));
    EXPECT_TRUE(visibleTargetElements(screen).empty());
    EXPECT_FALSE(screen.trgtl().visible());
}

}  // namespace
}  // namespace tumbrix::game::start
