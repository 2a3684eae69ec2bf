#include "game/viewer/six_face_tables.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "game/start/face_tables.h"
#include "game/turns/turn_tables.h"

namespace tumbrix::game::viewer {
namespace {

// Slots as indexes into a row.
enum Slot { Front, Top, Right, Left, Back, Bottom };

struct KindCase {
    const char* name;
    PieceKind kind;
    int states;
    // The colour on the face across from a face of colour c.
    std::map<int, int> partner;
};

const KindCase kKinds[] = {
    {"OppositePair", PieceKind::OppositePairCube, 6, {{1, 1}, {2, 2}, {4, 4}}},
    {"MixedPair", PieceKind::MixedPairCube, 12, {{1, 1}, {2, 4}, {4, 2}}},
    {"SixColour", PieceKind::SixColourCube, 24, {{1, 3}, {3, 1}, {2, 5}, {5, 2}, {4, 6}, {6, 4}}},
    // No partners: every colour covers two adjacent faces.
    {"AdjacentPair", PieceKind::AdjacentPairCube, 24, {}},
};

void PrintTo(const KindCase& k, std::ostream* os) { *os << k.name; }

std::vector<SixFaceRow> rowsOf(PieceKind kind, int states) {
    std::vector<SixFaceRow> rows;
    for (int s = 1; s <= states; ++s) {
        const std::optional<SixFaceRow> row = sixFaceRow(kind, s);
        EXPECT_TRUE(row.has_value()) << "state " << s;
        if (row) rows.push_back(*row);
    }
    return rows;
}

// The faces after a turn of the row's line: u carries bottom to front, front
// to top, top to back and back to bottom; l carries right to front, front to
// left, left to back and back to right. d and r undo them.
SixFaceRow turnedUp(const SixFaceRow& r) {
    return {r[Bottom], r[Front], r[Right], r[Left], r[Top], r[Back]};
}
SixFaceRow turnedLeft(const SixFaceRow& r) {
    return {r[Right], r[Top], r[Back], r[Front], r[Left], r[Bottom]};
}

// d undoes u, and r undoes l: three turns the other way.
SixFaceRow turned(SixFaceRow row, Direction direction) {
    const bool up = direction == Direction::Up || direction == Direction::Down;
    const int times = direction == Direction::Up || direction == Direction::Left ? 1 : 3;
    for (int i = 0; i < times; ++i) row = up ? turnedUp(row) : turnedLeft(row);
    return row;
}

class SixFaceTable : public ::testing::TestWithParam<KindCase> {};

TEST_P(SixFaceTable, ExtendsTheStartsTableRowByRowWithNoTwoStatesAlike) {
    const KindCase& k = GetParam();
    EXPECT_EQ(hiddenFaceTable(k.kind).size(), start::faceTable(k.kind).size());
    const std::vector<SixFaceRow> rows = rowsOf(k.kind, k.states);
    std::set<SixFaceRow> whole;
    std::set<std::tuple<int, int, int>> shown;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SixFaceRow& row = rows[i];
        const start::FaceRow board = start::requireFaceRow(k.kind, static_cast<int>(i) + 1);
        EXPECT_EQ((start::FaceRow{row[Front], row[Top], row[Right]}), board) << "state " << i + 1;
        EXPECT_TRUE(whole.insert(row).second) << "state " << i + 1;
        EXPECT_TRUE(shown.insert({row[Front], row[Top], row[Right]}).second) << "state " << i + 1;
    }
}

TEST_P(SixFaceTable, OppositeSlotsHoldPartners) {
    const KindCase& k = GetParam();
    for (const SixFaceRow& row : rowsOf(k.kind, k.states)) {
        for (auto [seen, across] : {std::pair{Front, Back}, std::pair{Top, Bottom}, std::pair{Right, Left}}) {
            if (k.partner.empty()) {
                EXPECT_NE(row[seen], row[across]);
            } else {
                EXPECT_EQ(k.partner.at(row[seen]), row[across]);
            }
        }
    }
}

// Turning a cube gives another orientation of the same cube: every row,
// turned up or left, is a row of its table.
TEST_P(SixFaceTable, EveryTurnedRowIsARowOfTheTable) {
    const KindCase& k = GetParam();
    const std::vector<SixFaceRow> rows = rowsOf(k.kind, k.states);
    const std::set<SixFaceRow> all(rows.begin(), rows.end());
    for (const SixFaceRow& row : rows) {
        EXPECT_TRUE(all.contains(turnedUp(row)));
        EXPECT_TRUE(all.contains(turnedLeft(row)));
    }
}

// Each turn table of the kind carries every state to the one whose row is
// the old row turned.
TEST_P(SixFaceTable, EveryTurnTableFollowsTheRotationRule) {
    const KindCase& k = GetParam();
    int tables = 0;
    for (Direction d : {Direction::Left, Direction::Right, Direction::Up, Direction::Down}) {
        const turns::TurnTable table = turns::cubeTurnTable(k.kind, d);
        if (table.empty()) continue;
        ++tables;
        ASSERT_EQ(table.size(), static_cast<std::size_t>(k.states));
        for (int s = 1; s <= k.states; ++s) {
            const std::optional<SixFaceRow> after = sixFaceRow(k.kind, table[static_cast<std::size_t>(s - 1)]);
            ASSERT_TRUE(after.has_value()) << static_cast<char>(d) << " from " << s;
            EXPECT_EQ(*after, turned(*sixFaceRow(k.kind, s), d)) << static_cast<char>(d) << " from " << s;
        }
    }
    // The opposite-pair cube turns only l and u; every other cube all four ways.
    EXPECT_EQ(tables, k.kind == PieceKind::OppositePairCube ? 2 : 4);
}

TEST_P(SixFaceTable, StatesWithoutARowGiveNone) {
    const KindCase& k = GetParam();
    for (int s : {0, -1, k.states + 1, 32767, -32768}) EXPECT_FALSE(sixFaceRow(k.kind, s).has_value()) << s;
}

INSTANTIATE_TEST_SUITE_P(Kinds, SixFaceTable, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SixFaceTables, TheAdjacentPairCubeIsTheSixColourCubeWithItsColoursMerged) {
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
    EXPECT_TRUE(hiddenFaceTable(PieceKind::TwoSidedSquare).empty());
    EXPECT_FALSE(sixFaceRow(PieceKind::TwoSidedSquare, 1).has_value());
}

}  // namespace
}  // namespace tumbrix::game::viewer
