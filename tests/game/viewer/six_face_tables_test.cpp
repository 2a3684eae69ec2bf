/*
 * Checks the viewer's six-face tables for each cube kind, where a row gives the colour of all six
 * faces of one state in slot order Front, Top, Right, Left, Back, Bottom. `rowsOf` collects the
 * rows for states 1 to the kind's count. The tests then check that the first three slots of each
 * row match the board's face table, that faces across from each other hold partner colours, and
 * that out-of-range states give no row. They also relate the AdjacentPair table to the SixColour
 * one and check which colours each kind uses.
 */
#include "game/viewer/six_face_tables.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "game/faces/face_tables.h"

namespace tumbrix::game::viewer {
namespace {

// Slots as indexes into a row.
enum Slot { Front, Top, Right, Left, Back, Bottom };

// A cube kind, the number of states its tables cover, and the partner map that
// OppositeSlotsHoldPartners reads; an empty map switches that test to checking only that opposite
// faces differ.
struct KindCase {
    const char* name;
    PieceKind kind;
    int states;
    // The colour on the face across from a face of colour c.
    std::map<int, int> partner;
};

// For example, MixedPair's {2, 4} says a face of colour 2 always has colour 4 across from it, and
// colour 1 is its own partner.
const KindCase kKinds[] = {
    {"OppositePair", PieceKind::OppositePairCube, 6, {{1, 1}, {2, 2}, {4, 4}}},
    {"MixedPair", PieceKind::MixedPairCube, 12, {{1, 1}, {2, 4}, {4, 2}}},
    {"SixColour", PieceKind::SixColourCube, 24, {{1, 3}, {3, 1}, {2, 5}, {5, 2}, {4, 6}, {6, 4}}},
    // No partners: every colour covers two adjacent faces.
    {"AdjacentPair", PieceKind::AdjacentPairCube, 24, {}},
};

void PrintTo(const KindCase& k, std::ostream* os) { *os << k.name; }

// A state without a row is reported as a failure and skipped, so that later checks still run on
// the rows that exist; in that case index i no longer means state i + 1.
std::vector<SixFaceRow> rowsOf(PieceKind kind, int states) {
    std::vector<SixFaceRow> rows;
    for (int s = 1; s <= states; ++s) {
        const std::optional<SixFaceRow> row = sixFaceRow(kind, s);
        EXPECT_TRUE(row.has_value()) << "state " << s;
        if (row) rows.push_back(*row);
    }
    return rows;
}

class SixFaceTable : public ::testing::TestWithParam<KindCase> {};

TEST_P(SixFaceTable, ExtendsTheStartsTableRowByRowWithNoTwoStatesAlike) {
    const KindCase& k = GetParam();
    // The hidden-face table must have as many entries as the board's face table.
    EXPECT_EQ(hiddenFaceTable(k.kind).size(), faces::faceTable(k.kind).size());
    const std::vector<SixFaceRow> rows = rowsOf(k.kind, k.states);
    std::set<SixFaceRow> whole;
    std::set<std::tuple<int, int, int>> shown;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SixFaceRow& row = rows[i];
        // States count from 1, so row index i is state i + 1.
        const faces::FaceRow board = faces::requireFaceRow(k.kind, static_cast<int>(i) + 1);
        EXPECT_EQ((faces::FaceRow{row[Front], row[Top], row[Right]}), board) << "state " << i + 1;
        EXPECT_TRUE(whole.insert(row).second) << "state " << i + 1;
        // The three visible faces alone must tell the states apart: no two states may share the
        // same front, top and right.
        EXPECT_TRUE(shown.insert({row[Front], row[Top], row[Right]}).second) << "state " << i + 1;
    }
}

TEST_P(SixFaceTable, OppositeSlotsHoldPartners) {
    const KindCase& k = GetParam();
    for (const SixFaceRow& row : rowsOf(k.kind, k.states)) {
        for (auto [seen, across] : {std::pair{Front, Back}, std::pair{Top, Bottom}, std::pair{Right, Left}}) {
            // With no partner map, opposite faces only need to differ.
            if (k.partner.empty()) {
                EXPECT_NE(row[seen], row[across]);
            } else {
                // at() throws for a seen colour with no partner entry, so an unexpected colour
                // also fails the test.
                EXPECT_EQ(k.partner.at(row[seen]), row[across]);
            }
        }
    }
}

TEST_P(SixFaceTable, StatesWithoutARowGiveNone) {
    const KindCase& k = GetParam();
    // Zero, negatives, one past the count and both int16 extremes must all give no row.
    for (int s : {0, -1, k.states + 1, 32767, -32768}) EXPECT_FALSE(sixFaceRow(k.kind, s).has_value()) << s;
}

INSTANTIATE_TEST_SUITE_P(Kinds, SixFaceTable, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SixFaceTables, TheAdjacentPairCubeIsTheSixColourCubeWithItsColoursMerged) {
    // Colour 6 merges into 1, 3 into 2 and 5 into 4; a SixColour face of colour 3, for instance,
    // must show 2 on the AdjacentPair cube in the same state and slot.
    const std::map<int, int> merged{{1, 1}, {6, 1}, {2, 2}, {3, 2}, {4, 4}, {5, 4}};
    for (int s = 1; s <= 24; ++s) {
        const SixFaceRow six = *sixFaceRow(PieceKind::SixColourCube, s);
        const SixFaceRow adjacent = *sixFaceRow(PieceKind::AdjacentPairCube, s);
        for (std::size_t slot = 0; slot < six.size(); ++slot) EXPECT_EQ(adjacent[slot], merged.at(six[slot])) << s;
    }
}

TEST(SixFaceTables, OnlyTheSixColourCubeShowsColoursThreeFiveAndSix) {
    for (const KindCase& k : kKinds) {
        std::set<int> used;
        for (const SixFaceRow& row : rowsOf(k.kind, k.states)) used.insert(row.begin(), row.end());
        const std::set<int> expected =
            k.kind == PieceKind::SixColourCube ? std::set<int>{1, 2, 3, 4, 5, 6} : std::set<int>{1, 2, 4};
        EXPECT_EQ(used, expected) << k.name;
    }
}

TEST(SixFaceTables, TheSquareHasNoFaces) {
    // The two-sided square has no hidden-face table and no six-face row, not even for state 1.
    EXPECT_TRUE(hiddenFaceTable(PieceKind::TwoSidedSquare).empty());
    EXPECT_FALSE(sixFaceRow(PieceKind::TwoSidedSquare, 1).has_value());
}

}  // namespace
}  // namespace tumbrix::game::viewer
