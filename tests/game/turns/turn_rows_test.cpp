// Every turn timer's row against the board it turns.
#include "game/turns/turn_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/game_state.h"
#include "game/turn_button_table.h"

namespace tumbrix::game::turns {
namespace {

// Labels rows by their timer's name, so traces and the set comparison below use the same names as
// the timers.
std::string label(const TurnRow& row) { return turnTimerName(row.level, row.turn); }

// A multiset makes a duplicated row or a timer without a row show up as a mismatch, not just a
// missing name.
TEST(TurnRows, EveryTimerOfEveryLevelHasOneRow) {
    std::multiset<std::string> rows;
    for (const TurnRow& row : turnRows()) rows.insert(label(row));
    std::multiset<std::string> timers;
    for (int level = 1; level <= kLevelCount; ++level)
        for (const Turn& turn : levelRow(level).turnset) timers.insert(turnTimerName(level, turn));
    EXPECT_EQ(rows, timers);
    EXPECT_EQ(rows.size(), 124u);
    // turnRow looks a row up by level and turn, and the result must carry that level and the
    // level's piece kind.
    EXPECT_EQ(turnRow(9, {Direction::Down, 1}).level, 9);
    EXPECT_EQ(turnRow(13, {Direction::Down, 1}).piece, PieceKind::AdjacentPairCube);
}

// A column turn (l or r) keeps x at the turn's line and walks y from firstline; a row turn (u or
// d) does the opposite.
TEST(TurnRows, CellsAreTheLinesBoardCellsInOrderEachWithItsOwnWord) {
    for (const TurnRow& row : turnRows()) {
        SCOPED_TRACE(label(row));
        const LevelRow& level = levelRow(row.level);
        ASSERT_EQ(row.cells.size(), static_cast<std::size_t>(level.boardsize));
        GameScreenState game;
        for (std::size_t i = 0; i < row.cells.size(); ++i) {
            const LineCell& c = row.cells[i];
            const int along = level.firstline + static_cast<int>(i);
            EXPECT_EQ(c.x, row.column() ? row.turn.line : along);
            EXPECT_EQ(c.y, row.column() ? along : row.turn.line);
            // The word the core's block gives that cell.
            EXPECT_EQ(&game.block(row.level)[c.word], &game.cell(row.level, c.x, c.y));
        }
    }
}

// Where each line lies and where a new face rolls in: at the far edge of
// the cell for l and u, at the line's own edge for r and d.
TEST(TurnRows, BandsLieAtTheEdgeTheFacesComeFrom) {
    // full is the Left of a column for l and r, or the Top of a row for u and d. band is where the
    // 350-wide band starts inside that cell.
    struct Lines {
        Direction direction;
        int full[4];  // Left of columns 1..4, Top of rows 1..4
        int band[4];
    };
    // For an l turn of column 1 the band starts at 795 + 1050 − 350 = 1495, the cell's far edge.
    // For an r turn it starts at the cell's own edge, 795.
    const Lines lines[] = {
        {Direction::Left, {795, 1830, 2865, 3900}, {1495, 2530, 3565, 4600}},
        {Direction::Right, {795, 1830, 2865, 3900}, {795, 1830, 2865, 3900}},
        {Direction::Up, {1020, 2055, 3090, 4125}, {1720, 2755, 3790, 4825}},
        {Direction::Down, {1020, 2055, 3090, 4125}, {1020, 2055, 3090, 4125}},
    };
    // Each row is checked only against the table entry for its own direction.
    for (const TurnRow& row : turnRows()) {
        SCOPED_TRACE(label(row));
        for (const Lines& l : lines) {
            if (l.direction != row.turn.direction) continue;
            EXPECT_EQ(row.full, l.full[row.turn.line - 1]);
            EXPECT_EQ(row.band, l.band[row.turn.line - 1]);
        }
    }
    // These sizes are what give the 700 offset between full and band for l and u.
    EXPECT_EQ(kBandSize, 350);
    EXPECT_EQ(kCellSize, 1050);
}

// A column turn keeps every top face and a row turn every right face, so
// only the top row and column 4 of a cube board bring strips up to date.
TEST(TurnRows, OnlyTheTopRowAndColumnFourOfACubeBoardBringStripsUpToDate) {
    // edgeTurns names, in turnset order, each turn whose row has strips. Square levels 1 to 3 have
    // none and no corner piece.
    struct Level {
        int level;
        const char* edgeTurns;  // in the level's turn order
        int cornerpiece;
    };
    const Level levels[] = {
        {1, "", 0},            {2, "", 0},            {3, "", 0},            {4, "l4 u3", 3},
        {5, "l4 u2", 2},       {6, "l4 u1", 1},       {7, "l4 r4 u3 d3", 3}, {8, "l4 r4 u2 d2", 2},
        {9, "l4 r4 u1 d1", 1}, {10, "l4 r4 u3 d3", 3}, {11, "l4 r4 u2 d2", 2}, {12, "l4 r4 u1 d1", 1},
        {13, "l4 r4 u1 d1", 1},
    };
    for (const Level& l : levels) {
        SCOPED_TRACE("level " + std::to_string(l.level));
        std::string edgeTurns;
        for (const Turn& turn : levelRow(l.level).turnset) {
            const TurnRow& row = turnRow(l.level, turn);
            // Every turn row of a level carries that level's one corner piece, whether or not it
            // has strips.
            EXPECT_EQ(row.cornerpiece, l.cornerpiece) << label(row);
            // Turns away from the top row and column 4 have no strips and add nothing to the
            // string.
            if (row.strips.empty()) continue;
            edgeTurns += (edgeTurns.empty() ? "" : " ") + turnName(turn);
            // One strip for each cell of the line.
            EXPECT_EQ(row.strips.size(), row.cells.size()) << label(row);
        }
        EXPECT_EQ(edgeTurns, l.edgeTurns);
    }
}

// On level 1's 2x2 board the words run f33, f43, f34, f44, so the l turn of column 3 uses words 0
// and 2, shown as positions 1 and 3.
TEST(TurnRows, TheSquareMemberTableOfLevelOne) {
    struct Member {
        Turn turn;
        std::vector<std::string> cells;
        std::vector<std::size_t> positions;  // counting from 1
    };
    const Member members[] = {
        {{Direction::Left, 3}, {"f33", "f34"}, {1, 3}},
        {{Direction::Left, 4}, {"f43", "f44"}, {2, 4}},
        {{Direction::Up, 3}, {"f33", "f43"}, {1, 2}},
        {{Direction::Up, 4}, {"f34", "f44"}, {3, 4}},
    };
    for (const Member& m : members) {
        const TurnRow& row = turnRow(1, m.turn);
        std::vector<std::string> cells;
        std::vector<std::size_t> positions;
        for (const LineCell& c : row.cells) {
            cells.push_back("f" + std::to_string(c.x) + std::to_string(c.y));
            // Positions are written as word + 1 so the table can count from 1.
            positions.push_back(c.word + 1);
        }
        EXPECT_EQ(cells, m.cells);
        EXPECT_EQ(positions, m.positions);
    }
}

// Levels 1 to 3 hand back the twenty-button list after an l turn and the square u list after any
// other turn. Level 10's own list is checked in TheLevelsOwnCubeButtonsKeepTheCubeOrder.
TEST(TurnRows, EachTurnHandsBackItsLevelsButtons) {
    const std::vector<std::string>& twenty = disableList(ButtonFamily::L);
    const std::vector<std::string>& sixteen = disableList(ButtonFamily::R);
    const std::vector<std::string>& square = disableList(ButtonFamily::SquareU);
    // level: after an l turn, after the other turns
    struct Expect {
        int level;
        const std::vector<std::string>* afterL;
        const std::vector<std::string>* afterOthers;
    };
    const Expect expects[] = {{1, &twenty, &square},   {2, &twenty, &square},   {3, &twenty, &square},
                              {4, &twenty, &twenty},   {5, &twenty, &twenty},   {6, &twenty, &twenty},
                              {7, &sixteen, &sixteen}, {8, &sixteen, &sixteen}, {9, &twenty, &sixteen},
                              {11, &sixteen, &sixteen}, {12, &sixteen, &sixteen}, {13, &sixteen, &sixteen}};
    for (const Expect& e : expects) {
        for (const Turn& turn : levelRow(e.level).turnset) {
            const TurnRow& row = turnRow(e.level, turn);
            EXPECT_EQ(row.handBack, turn.direction == Direction::Left ? *e.afterL : *e.afterOthers) << label(row);
        }
    }
    // Whatever the list, every button the level shows comes back.
    for (const TurnRow& row : turnRows())
        for (const std::string& shown : levelRow(row.level).turnbuttons)
            EXPECT_NE(std::find(row.handBack.begin(), row.handBack.end(), shown), row.handBack.end()) << label(row);
}

// Level 10 hands back its own eight cube buttons in this order, both from handBackList and from
// each of its turn rows.
TEST(TurnRows, TheLevelsOwnCubeButtonsKeepTheCubeOrder) {
    const std::vector<std::string> listA{"ub44", "ub43", "db44", "db43", "lb4", "lb3", "rb4", "rb3"};
    EXPECT_EQ(handBackList(HandBack::LevelCubeButtons, 10), listA);
    for (const Turn& turn : levelRow(10).turnset) EXPECT_EQ(turnRow(10, turn).handBack, listA) << turnName(turn);
}

// Edge lines of every kind of cube board: the strips each brings up to
// date, with the cell whose face it shows, then the corner.
TEST(TurnRows, EdgeTurnsOfEveryCubeBoard) {
    struct Edge {
        int level;
        Turn turn;
        const char* strips;
    };
    const Edge edges[] = {
        {4, {Direction::Up, 3}, "u31(f33) u41(f43) repar(3)"},
        {4, {Direction::Left, 4}, "r54(f43) r55(f44) repar(3)"},
        {4, {Direction::Up, 4}, ""},
        {4, {Direction::Left, 3}, ""},
        {5, {Direction::Up, 2}, "u21(f22) u31(f32) u41(f42) repar(2)"},
        {6, {Direction::Left, 4}, "r52(f41) r53(f42) r54(f43) r55(f44) repar(1)"},
        {7, {Direction::Down, 3}, "u31(f33) u41(f43) repar(3)"},
        {8, {Direction::Right, 4}, "r53(f42) r54(f43) r55(f44) repar(2)"},
        {8, {Direction::Right, 3}, ""},
        {9, {Direction::Up, 1}, "u11(f11) u21(f21) u31(f31) u41(f41) repar(1)"},
        {10, {Direction::Down, 3}, "u31(f33) u41(f43) repar(3)"},
        {10, {Direction::Right, 4}, "r54(f43) r55(f44) repar(3)"},
        {10, {Direction::Down, 4}, ""},
        {10, {Direction::Left, 3}, ""},
        {11, {Direction::Up, 2}, "u21(f22) u31(f32) u41(f42) repar(2)"},
        {11, {Direction::Left, 4}, "r53(f42) r54(f43) r55(f44) repar(2)"},
        {11, {Direction::Up, 3}, ""},
        {12, {Direction::Up, 1}, "u11(f11) u21(f21) u31(f31) u41(f41) repar(1)"},
        {12, {Direction::Right, 4}, "r52(f41) r53(f42) r54(f43) r55(f44) repar(1)"},
        {12, {Direction::Left, 3}, ""},
        {13, {Direction::Down, 1}, "u11(f11) u21(f21) u31(f31) u41(f41) repar(1)"},
        {13, {Direction::Left, 4}, "r52(f41) r53(f42) r54(f43) r55(f44) repar(1)"},
        {13, {Direction::Up, 2}, ""},
    };
    for (const Edge& e : edges) {
        const TurnRow& row = turnRow(e.level, e.turn);
        std::string strips;
        // Each strip is printed with the line cell whose face it shows, taken from row.cells at
        // s.cell.
        for (const EdgeStrip& s : row.strips) {
            const LineCell& c = row.cells[s.cell];
            // A top strip at place 3 prints as u31, and a right strip at place 3 prints as r54
            // because the number is place + 1.
            strips += (s.family == StripFamily::Top ? "u" + std::to_string(s.place) + "1"
                                                    : "r5" + std::to_string(s.place + 1)) +
                      "(f" + std::to_string(c.x) + std::to_string(c.y) + ") ";
        }
        // The corner is added only when there are strips, so a turn away from the edge is expected
        // to print an empty string.
        if (!strips.empty()) strips += "repar(" + std::to_string(row.cornerpiece) + ")";
        EXPECT_EQ(strips, e.strips) << label(row);
    }
}

}  // namespace
}  // namespace tumbrix::game::turns
