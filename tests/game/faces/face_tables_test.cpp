/*
 * Checks the face colour tables of the cube pieces, where each piece kind has one row per state,
 * numbered from 1, giving the codes shown on the front, top and right faces. The helpers read a
 * kind's rows through requireFaceRow and reduce rows to triples or counts, so the tests can
 * compare them in sets and maps. A parameterised suite checks what the four cube kinds share:
 * their row counts, their allowed codes and the states that have no row. The tests per kind then
 * check structure. The six-colour cube's 24 rows behave as the 24 orientations of one cube, and
 * the adjacent-pair cube's rows are those same rows with the codes merged by adjacentPairColour.
 */
#include "game/faces/face_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "game/faces/colour_codes.h"

namespace tumbrix::game::faces {
namespace {

using Triple = std::tuple<int, int, int>;

// Turns a row into a tuple in front, top, right order, so rows can be placed in sets and maps.
Triple triple(const FaceRow& row) { return {row.front, row.top, row.right}; }

std::vector<FaceRow> rowsOf(PieceKind kind) {
    std::vector<FaceRow> rows;
    // Reads states 1 to stateCount through requireFaceRow, so a state without a row stops the test
    // instead of being skipped.
    for (int s = 1; s <= stateCount(kind); ++s) rows.push_back(requireFaceRow(kind, s));
    return rows;
}

int countOf(const FaceRow& row, int code) {
    // Each comparison adds 0 or 1, so the result runs from 0 to 3.
    return (row.front == code) + (row.top == code) + (row.right == code);
}

bool opposite(int a, int b) {
    // Both orders of each pair are listed, so the answer does not depend on argument order. The
    // pairs 1/3, 2/5 and 4/6 are the codes that never share a six-colour row.
    const std::set<std::pair<int, int>> pairs{{1, 3}, {3, 1}, {2, 5}, {5, 2}, {4, 6}, {6, 4}};
    return pairs.contains({a, b});
}

// --- What every cube table shares -------------------------------------------

struct KindCase {
    PieceKind kind;
    int states;
    std::set<int> codes;  // the colour set of the levels using the kind
};

class EveryCubeTable : public ::testing::TestWithParam<KindCase> {};

// The row count has to match the table size. A triple seen twice makes insert's second value
// false, which fails the check.
TEST_P(EveryCubeTable, HasOneRowPerStateAndNoTwoRowsAlike) {
    const KindCase& k = GetParam();
    EXPECT_EQ(stateCount(k.kind), k.states);
    EXPECT_EQ(faceTable(k.kind).size(), static_cast<std::size_t>(k.states));
    std::set<Triple> seen;
    for (const FaceRow& row : rowsOf(k.kind)) EXPECT_TRUE(seen.insert(triple(row)).second);
}

TEST_P(EveryCubeTable, UsesOnlyTheColoursOfItsLevels) {
    const KindCase& k = GetParam();
    for (const FaceRow& row : rowsOf(k.kind)) {
        for (int code : {row.front, row.top, row.right}) EXPECT_TRUE(k.codes.contains(code)) << code;
    }
}

TEST_P(EveryCubeTable, StatesWithoutARowGiveNone) {
    const KindCase& k = GetParam();
    // State 0, negatives, one past the last state and the 16-bit extremes all give no row, while
    // the first and the last state each give one.
    for (int s : {0, -1, k.states + 1, 25, 32767, -32768}) EXPECT_FALSE(faceRow(k.kind, s).has_value()) << s;
    EXPECT_TRUE(faceRow(k.kind, 1).has_value());
    EXPECT_TRUE(faceRow(k.kind, k.states).has_value());
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryCubeTable,
                         ::testing::Values(KindCase{PieceKind::OppositePairCube, 6, {1, 2, 4}},
                                           KindCase{PieceKind::MixedPairCube, 12, {1, 2, 4}},
                                           KindCase{PieceKind::SixColourCube, 24, {1, 2, 3, 4, 5, 6}},
                                           KindCase{PieceKind::AdjacentPairCube, 24, {1, 2, 4}}),
                         [](const auto& info) { return "States" + std::to_string(info.param.states) +
                                                       "Colours" + std::to_string(info.param.codes.size()); });

// The square has four states, but its faces are kept outside this table, so even state 1 gives no
// row.
TEST(FaceTables, TheSquareHasFourStatesAndNoColouredRows) {
    EXPECT_EQ(stateCount(PieceKind::TwoSidedSquare), 4);
    EXPECT_TRUE(faceTable(PieceKind::TwoSidedSquare).empty());
    EXPECT_FALSE(faceRow(PieceKind::TwoSidedSquare, 1).has_value());
}

TEST(FaceTablesDeathTest, RequiringAMissingRowStopsTheProgram) {
    // requireFaceRow stops the program with a message naming the state. EXPECT_DEATH matches that
    // message as a regular expression.
    EXPECT_DEATH(requireFaceRow(PieceKind::SixColourCube, 0), "state 0");
    EXPECT_DEATH(requireFaceRow(PieceKind::MixedPairCube, 13), "state 13");
}

// --- Opposite-pair cube ------------------------------------------------------

TEST(OppositePairCube, EveryRowShowsBlueCreamAndPinkOnceInItsOwnOrder) {
    // Every row here is a permutation of the three codes. With six rows and no duplicates (checked
    // by the suite above), all 3! = 6 orders appear.
    for (const FaceRow& row : rowsOf(PieceKind::OppositePairCube)) {
        for (int code : {colour::Blue, colour::Cream, colour::Pink}) EXPECT_EQ(countOf(row, code), 1);
    }
    EXPECT_EQ(requireFaceRow(PieceKind::OppositePairCube, 1), (FaceRow{colour::Blue, colour::Pink, colour::Cream}));
    EXPECT_EQ(requireFaceRow(PieceKind::OppositePairCube, 4), (FaceRow{colour::Pink, colour::Cream, colour::Blue}));
    EXPECT_EQ(requireFaceRow(PieceKind::OppositePairCube, 6), (FaceRow{colour::Cream, colour::Pink, colour::Blue}));
}

// --- Mixed-pair cube ---------------------------------------------------------

TEST(MixedPairCube, BlueOnceInEveryRowAndStatesNumberedByFront) {
    const std::vector<FaceRow> rows = rowsOf(PieceKind::MixedPairCube);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(countOf(rows[i], colour::Blue), 1) << "state " << i + 1;
        // States 1 to 4 have a blue front, states 5 to 8 pink and states 9 to 12 cream. For
        // example, i = 7 is state 8, so its front is pink.
        const int front = i < 4 ? colour::Blue : i < 8 ? colour::Pink : colour::Cream;
        EXPECT_EQ(rows[i].front, front) << "state " << i + 1;
    }
    // Blue to the right in the odd states past 4, on top in the even ones.
    for (int s = 5; s <= 12; ++s) {
        const FaceRow row = requireFaceRow(PieceKind::MixedPairCube, s);
        // For example, state 5 is odd, so blue is on the right, as the spot row below shows.
        EXPECT_EQ(s % 2 == 1 ? row.right : row.top, colour::Blue) << s;
    }
    EXPECT_EQ(requireFaceRow(PieceKind::MixedPairCube, 5), (FaceRow{colour::Pink, colour::Pink, colour::Blue}));
    EXPECT_EQ(requireFaceRow(PieceKind::MixedPairCube, 12), (FaceRow{colour::Cream, colour::Blue, colour::Cream}));
}

// --- Six-colour cube ---------------------------------------------------------

TEST(SixColourCube, ThreeDifferentNonOppositeCodesPerRow) {
    // Three distinct codes with no opposite pair among them are three faces that can meet at one
    // corner of a cube.
    for (const FaceRow& row : rowsOf(PieceKind::SixColourCube)) {
        EXPECT_NE(row.front, row.top);
        EXPECT_NE(row.front, row.right);
        EXPECT_NE(row.top, row.right);
        EXPECT_FALSE(opposite(row.front, row.top));
        EXPECT_FALSE(opposite(row.front, row.right));
        EXPECT_FALSE(opposite(row.top, row.right));
    }
}

TEST(SixColourCube, EveryNeighbouringPairInSixRowsAndEveryCodeFourTimesPerColumn) {
    std::map<std::pair<int, int>, int> pairs;
    std::array<std::array<int, 7>, 3> perColumn{};
    for (const FaceRow& row : rowsOf(PieceKind::SixColourCube)) {
        const std::array<int, 3> codes{row.front, row.top, row.right};
        for (std::size_t i = 0; i < 3; ++i) {
            ++perColumn[i][static_cast<std::size_t>(codes[i])];
            // std::minmax stores a pair and its reverse under one key, so each row adds exactly
            // three pair counts.
            for (std::size_t j = i + 1; j < 3; ++j) ++pairs[std::minmax(codes[i], codes[j])];
        }
    }
    for (int a = 1; a <= 6; ++a)
        for (int b = a + 1; b <= 6; ++b) EXPECT_EQ((pairs[{a, b}]), opposite(a, b) ? 0 : 6) << a << "/" << b;
    for (const auto& column : perColumn)
        for (int c = 1; c <= 6; ++c) EXPECT_EQ(column[static_cast<std::size_t>(c)], 4) << c;
}

TEST(SixColourCube, SixGroupsOfQuarterTurnsAboutTheFront) {
    const std::array<int, 6> groupFront{colour::Blue, colour::Lavender, colour::LightCyan, colour::Pink, colour::Cream, colour::Green};
    for (int g = 0; g < 6; ++g) {
        std::set<int> tops;
        for (int k = 0; k < 4; ++k) {
            // States come in groups of four, 4g+1 to 4g+4, each with a fixed front. For example, g
            // = 1 gives states 5 to 8.
            const FaceRow row = requireFaceRow(PieceKind::SixColourCube, 4 * g + k + 1);
            // (k+1) % 4 wraps the last state of a group back to its first. For example, for g = 0
            // and k = 3, row is state 4 and next is state 1.
            const FaceRow next = requireFaceRow(PieceKind::SixColourCube, 4 * g + (k + 1) % 4 + 1);
            EXPECT_EQ(row.front, groupFront[static_cast<std::size_t>(g)]);
            // A quarter turn about the front carries the right face to the top, so each state's
            // right is the next state's top.
            EXPECT_EQ(row.right, next.top) << "state " << 4 * g + k + 1;
            tops.insert(row.top);
        }
        EXPECT_EQ(tops.size(), 4u);
    }
}

TEST(SixColourCube, EightVerticesEachInThreeRowsInOneTurningSense) {
    // A vertex read front, top, right, rotated so its smallest code comes first.
    auto cycle = [](const FaceRow& row) {
        std::array<int, 3> c{row.front, row.top, row.right};
        // Rotating a sequence keeps its cyclic order, so the three readings of one corner from its
        // three faces collapse to one key. A mirror-image reading would give a different key.
        std::rotate(c.begin(), std::min_element(c.begin(), c.end()), c.end());
        return Triple{c[0], c[1], c[2]};
    };
    std::map<Triple, int> seen;
    for (const FaceRow& row : rowsOf(PieceKind::SixColourCube)) ++seen[cycle(row)];
    // There are 8 corners × 3 = 24 readings, which accounts for every state. Each corner appears
    // in only one cyclic order.
    const std::map<Triple, int> vertices{{{1, 4, 2}, 3}, {{1, 2, 6}, 3}, {{1, 5, 4}, 3}, {{1, 6, 5}, 3},
                                         {{2, 4, 3}, 3}, {{2, 3, 6}, 3}, {{3, 4, 5}, 3}, {{3, 5, 6}, 3}};
    EXPECT_EQ(seen, vertices);
}

TEST(SixColourCube, SpotRows) {
    // Pins the first and the last state, which the structural checks alone leave free.
    EXPECT_EQ(requireFaceRow(PieceKind::SixColourCube, 1), (FaceRow{colour::Blue, colour::Pink, colour::Cream}));
    EXPECT_EQ(requireFaceRow(PieceKind::SixColourCube, 24), (FaceRow{colour::Green, colour::LightCyan, colour::Pink}));
}

// --- Adjacent-pair cube ------------------------------------------------------

TEST(AdjacentPairCube, EveryRowIsTheSixColourRowMerged) {
    for (int s = 1; s <= 24; ++s) {
        const FaceRow six = requireFaceRow(PieceKind::SixColourCube, s);
        // The adjacent-pair row for a state is the six-colour row for the same state, with each of
        // its codes mapped through adjacentPairColour.
        EXPECT_EQ(requireFaceRow(PieceKind::AdjacentPairCube, s),
                  (FaceRow{adjacentPairColour(six.front), adjacentPairColour(six.top), adjacentPairColour(six.right)}))
            << s;
    }
    // Index 0 goes unused. Codes 1 and 6 merge to 1, codes 2 and 3 to 2, and codes 4 and 5 to 4.
    // Each merged pair is one of the non-opposite pairs, since 1/3, 2/5 and 4/6 are the opposites.
    const std::array<int, 7> merged{0, 1, 2, 2, 4, 4, 1};
    for (int c = 1; c <= 6; ++c) EXPECT_EQ(adjacentPairColour(c), merged[static_cast<std::size_t>(c)]);
}

TEST(AdjacentPairCube, TheTwentyFourTriplesOverBlueCreamPinkNotAllOneCode) {
    std::set<Triple> expected;
    for (int a : {1, 2, 4})
        for (int b : {1, 2, 4})
            for (int c : {1, 2, 4})
                if (!(a == b && b == c)) expected.insert({a, b, c});
    std::set<Triple> seen;
    for (const FaceRow& row : rowsOf(PieceKind::AdjacentPairCube)) seen.insert(triple(row));
    EXPECT_EQ(seen, expected);
}

TEST(AdjacentPairCube, EachCodeEightTimesPerColumnAndEachFacePairSharesInSixRows) {
    std::map<int, std::array<int, 3>> perColumn;
    int frontTop = 0, frontRight = 0, topRight = 0;
    for (const FaceRow& row : rowsOf(PieceKind::AdjacentPairCube)) {
        ++perColumn[row.front][0];
        ++perColumn[row.top][1];
        ++perColumn[row.right][2];
        // Two named faces share a code in 3 × 3 = 9 triples, less the 3 single-code ones, which
        // makes 6.
        frontTop += row.front == row.top;
        frontRight += row.front == row.right;
        topRight += row.top == row.right;
    }
    EXPECT_EQ(perColumn.size(), 3u);
    // 24 rows over 3 codes gives 8 of each code in every column.
    for (int c : {1, 2, 4}) EXPECT_EQ(perColumn[c], (std::array<int, 3>{8, 8, 8})) << c;
    EXPECT_EQ(frontTop, 6);
    EXPECT_EQ(frontRight, 6);
    EXPECT_EQ(topRight, 6);
    // The first eight states all have a blue front.
    for (int s = 1; s <= 8; ++s) EXPECT_EQ(requireFaceRow(PieceKind::AdjacentPairCube, s).front, colour::Blue) << s;
}

TEST(AdjacentPairCube, SpotRows) {
    EXPECT_EQ(requireFaceRow(PieceKind::AdjacentPairCube, 1), (FaceRow{1, 4, 2}));
    // In state 2 the front and the right share a code.
    EXPECT_EQ(requireFaceRow(PieceKind::AdjacentPairCube, 2), (FaceRow{1, 2, 1}));
    EXPECT_EQ(requireFaceRow(PieceKind::AdjacentPairCube, 19), (FaceRow{2, 1, 1}));
    EXPECT_EQ(requireFaceRow(PieceKind::AdjacentPairCube, 24), (FaceRow{4, 2, 4}));
}

}  // namespace
}  // namespace tumbrix::game::faces
