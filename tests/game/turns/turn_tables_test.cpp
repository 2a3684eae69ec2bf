// The turn tables against the pieces they turn.
#include "game/turns/turn_tables.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/faces/face_tables.h"
#include "game/viewer/six_face_tables.h"

namespace tumbrix::game::turns {
namespace {

constexpr Direction kL = Direction::Left;
constexpr Direction kR = Direction::Right;
constexpr Direction kU = Direction::Up;
constexpr Direction kD = Direction::Down;

using faces::FaceRow;

FaceRow facesOf(PieceKind kind, int state) { return faces::requireFaceRow(kind, state); }
int turned(PieceKind kind, Direction d, int state) { return turnState(kind, d, static_cast<std::int16_t>(state)); }

// The lengths of the cycles of one table.
std::multiset<int> cycleLengths(PieceKind kind, Direction d) {
    const int n = faces::stateCount(kind);
    std::multiset<int> lengths;
    std::set<int> seen;
    for (int s = 1; s <= n; ++s) {
        if (seen.contains(s)) continue;
        int length = 0;
        for (int t = s; !seen.contains(t); t = turned(kind, d, t)) {
            seen.insert(t);
            ++length;
        }
        lengths.insert(length);
    }
    return lengths;
}

TEST(TurnTables, TheSquareFlipsByItsTwoTables) {
    // old state: after l, after u
    const int rows[5][3] = {{0, 0, 0}, {1, 3, 4}, {2, 4, 3}, {3, 1, 2}, {4, 2, 1}};
    for (int s = 0; s <= 4; ++s) {
        EXPECT_EQ(turned(PieceKind::TwoSidedSquare, kL, s), rows[s][1]) << s;
        EXPECT_EQ(turned(PieceKind::TwoSidedSquare, kU, s), rows[s][2]) << s;
    }
}

// Every cube turn gives another orientation of the same cube: four faces
// move one place round the axis of the line and the two on the axis stay.
TEST(TurnTables, EveryCubeTurnFollowsTheRotationRule) {
    using viewer::SixFaceRow;
    enum Slot { Front, Top, Right, Left, Back, Bottom };
    struct Rotation {
        Direction direction;
        std::array<Slot, 6> from;  // the slot whose face each slot shows after the turn
    };
    const Rotation rotations[] = {
        {kL, {Right, Top, Back, Front, Left, Bottom}},  // the right face comes to the front
        {kR, {Left, Top, Front, Back, Right, Bottom}},  // the left face comes to the front
        {kU, {Bottom, Front, Right, Left, Top, Back}},  // the bottom face comes to the front
        {kD, {Top, Back, Right, Left, Bottom, Front}},  // the top face comes to the front
    };
    struct Cube {
        const char* name;
        PieceKind kind;
        int states;
        std::string directions;  // the ways it turns
    };
    const Cube cubes[] = {
        {"opposite-pair", PieceKind::OppositePairCube, 6, "lu"},
        {"mixed-pair", PieceKind::MixedPairCube, 12, "lrud"},
        {"six-colour", PieceKind::SixColourCube, 24, "lrud"},
        {"adjacent-pair", PieceKind::AdjacentPairCube, 24, "lrud"},
    };
    for (const Cube& cube : cubes) {
        for (const Rotation& rotation : rotations) {
            const char d = static_cast<char>(rotation.direction);
            SCOPED_TRACE(std::string(cube.name) + " " + d);
            const TurnTable table = cubeTurnTable(cube.kind, rotation.direction);
            if (cube.directions.find(d) == std::string::npos) {
                EXPECT_TRUE(table.empty());
                continue;
            }
            ASSERT_EQ(table.size(), static_cast<std::size_t>(cube.states));
            for (int s = 1; s <= cube.states; ++s) {
                const SixFaceRow before = *viewer::sixFaceRow(cube.kind, s);
                const int now = turned(cube.kind, rotation.direction, s);
                const std::optional<SixFaceRow> after = viewer::sixFaceRow(cube.kind, now);
                ASSERT_TRUE(after.has_value()) << "from " << s;
                SixFaceRow expected;
                for (std::size_t slot = 0; slot < expected.size(); ++slot) expected[slot] = before[rotation.from[slot]];
                EXPECT_EQ(*after, expected) << "from " << s;
            }
        }
    }
}

TEST(TurnTables, OppositePairTurnsSwapThreePairsAndAlwaysChangeTheFront) {
    const PieceKind kind = PieceKind::OppositePairCube;
    for (Direction d : {kL, kU}) {
        EXPECT_EQ(cycleLengths(kind, d), (std::multiset<int>{2, 2, 2}));
        for (int s = 1; s <= 6; ++s) {
            EXPECT_EQ(turned(kind, d, turned(kind, d, s)), s);
            EXPECT_NE(facesOf(kind, turned(kind, d, s)).front, facesOf(kind, s).front) << s;
        }
    }
}

TEST(TurnTables, MixedPairTurnsAreThreeFourCyclesUndoneByTheOppositeTurn) {
    const PieceKind kind = PieceKind::MixedPairCube;
    for (Direction d : {kL, kR, kU, kD}) EXPECT_EQ(cycleLengths(kind, d), (std::multiset<int>{4, 4, 4}));
    for (int s = 1; s <= 12; ++s) {
        EXPECT_EQ(turned(kind, kR, turned(kind, kL, s)), s);
        EXPECT_EQ(turned(kind, kL, turned(kind, kR, s)), s);
        EXPECT_EQ(turned(kind, kD, turned(kind, kU, s)), s);
        EXPECT_EQ(turned(kind, kU, turned(kind, kD, s)), s);
    }
}

TEST(TurnTables, MixedPairTurnsKeepTheFrontColourInExactlyEightCases) {
    const PieceKind kind = PieceKind::MixedPairCube;
    std::set<std::pair<char, int>> kept;
    for (Direction d : {kL, kR, kU, kD})
        for (int s = 1; s <= 12; ++s)
            if (facesOf(kind, turned(kind, d, s)).front == facesOf(kind, s).front) kept.insert({static_cast<char>(d), s});
    const std::set<std::pair<char, int>> expected{{'l', 6}, {'l', 12}, {'r', 8},  {'r', 10},
                                                  {'u', 7}, {'u', 9},  {'d', 5}, {'d', 11}};
    EXPECT_EQ(kept, expected);
}

// The states a cube reaches from state 1 by left turns and up turns alone.
std::size_t reachedByLAndU(PieceKind kind) {
    std::set<int> reached{1};
    std::vector<int> open{1};
    while (!open.empty()) {
        const int s = open.back();
        open.pop_back();
        for (Direction d : {kL, kU})
            if (reached.insert(turned(kind, d, s)).second) open.push_back(turned(kind, d, s));
    }
    return reached.size();
}

TEST(TurnTables, MixedPairLAndUReachEveryState) { EXPECT_EQ(reachedByLAndU(PieceKind::MixedPairCube), 12u); }

// The six-colour and the adjacent-pair cube share one set of tables.
class TwentyFourStates : public ::testing::TestWithParam<PieceKind> {};

TEST_P(TwentyFourStates, EachTableIsSixCyclesOfFourUndoneByTheOppositeTurn) {
    const PieceKind kind = GetParam();
    for (Direction d : {kL, kR, kU, kD}) {
        ASSERT_EQ(cubeTurnTable(kind, d).size(), 24u) << static_cast<char>(d);
        EXPECT_EQ(cycleLengths(kind, d), (std::multiset<int>{4, 4, 4, 4, 4, 4})) << static_cast<char>(d);
    }
    for (int s = 1; s <= 24; ++s) {
        EXPECT_EQ(turned(kind, kR, turned(kind, kL, s)), s);
        EXPECT_EQ(turned(kind, kL, turned(kind, kR, s)), s);
        EXPECT_EQ(turned(kind, kD, turned(kind, kU, s)), s);
        EXPECT_EQ(turned(kind, kU, turned(kind, kD, s)), s);
    }
    // One worked state each way, and the last state.
    EXPECT_EQ((std::vector<int>{turned(kind, kL, 1), turned(kind, kR, 1), turned(kind, kU, 1), turned(kind, kD, 1)}),
              (std::vector<int>{17, 21, 5, 13}));
    EXPECT_EQ((std::vector<int>{turned(kind, kL, 24), turned(kind, kR, 24), turned(kind, kU, 24), turned(kind, kD, 24)}),
              (std::vector<int>{13, 7, 4, 10}));
}

// Why only the board's top row and column 4 refresh strips: a column turn
// keeps the top face and a row turn the right face.
TEST_P(TwentyFourStates, ColumnTurnsKeepTheTopAndRowTurnsTheRight) {
    const PieceKind kind = GetParam();
    for (int s = 1; s <= 24; ++s) {
        for (Direction d : {kL, kR}) EXPECT_EQ(facesOf(kind, turned(kind, d, s)).top, facesOf(kind, s).top) << s;
        for (Direction d : {kU, kD}) EXPECT_EQ(facesOf(kind, turned(kind, d, s)).right, facesOf(kind, s).right) << s;
    }
}

TEST_P(TwentyFourStates, LAndUReachEveryState) { EXPECT_EQ(reachedByLAndU(GetParam()), 24u); }

INSTANTIATE_TEST_SUITE_P(Kinds, TwentyFourStates,
                         ::testing::Values(PieceKind::SixColourCube, PieceKind::AdjacentPairCube),
                         [](const auto& info) {
                             return info.param == PieceKind::SixColourCube ? "SixColour" : "AdjacentPair";
                         });

TEST(TurnTables, EverySixColourTurnChangesTheFront) {
    const PieceKind kind = PieceKind::SixColourCube;
    for (Direction d : {kL, kR, kU, kD})
        for (int s = 1; s <= 24; ++s) EXPECT_NE(facesOf(kind, turned(kind, d, s)).front, facesOf(kind, s).front) << s;
}

// On the adjacent-pair cube the face that rolls in has the front's colour in
// six cases per direction: the band squeezes the picture that was showing.
TEST(TurnTables, AdjacentPairTurnsKeepTheFrontColourInSixCasesEachWay) {
    const PieceKind kind = PieceKind::AdjacentPairCube;
    std::map<char, std::set<int>> kept;
    for (Direction d : {kL, kR, kU, kD})
        for (int s = 1; s <= 24; ++s)
            if (facesOf(kind, turned(kind, d, s)).front == facesOf(kind, s).front) kept[static_cast<char>(d)].insert(s);
    const std::map<char, std::set<int>> expected{{'l', {2, 8, 9, 15, 17, 24}},
                                                 {'r', {4, 6, 11, 13, 19, 22}},
                                                 {'u', {1, 7, 12, 14, 20, 23}},
                                                 {'d', {3, 5, 10, 16, 18, 21}}};
    EXPECT_EQ(kept, expected);
}

TEST(TurnTables, AStateThePieceDoesNotHaveStays) {
    for (PieceKind kind : {PieceKind::TwoSidedSquare, PieceKind::OppositePairCube, PieceKind::MixedPairCube,
                           PieceKind::SixColourCube, PieceKind::AdjacentPairCube}) {
        const int n = faces::stateCount(kind);
        for (int s : {0, -1, n + 1, 32767}) EXPECT_EQ(turned(kind, kL, s), s);
    }
    EXPECT_EQ(turned(PieceKind::OppositePairCube, kR, 3), 3) << "no r turn on the opposite-pair cube";
}

}  // namespace
}  // namespace tumbrix::game::turns
