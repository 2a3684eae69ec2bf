#pragma once
// What each turn timer `tlLLdN` works on, as data: the cells of its line in
// the order every step takes them, with their words in the level's
// cell-state block; where a rolling cube's band lies; the strips an edge
// turn brings up to date; the corner piece; the turn buttons handed back.
// Derived once from the level table, so a level adds rows, never code.

#include <cstddef>
#include <string>
#include <vector>

#include "game/level_table.h"
#include "platform/types.h"

namespace tumbrix::game::turns {

struct LineCell {
    int x;             // screen column 1..4
    int y;             // screen row 1..4
    std::size_t word;  // place in the level's cell-state block, from 0
};

enum class StripFamily { Top, Right };

// A strip that shows a face of one cell of the line.
struct EdgeStrip {
    StripFamily family;
    int place;         // column X of the top strip uX1, row Y of the right strip
    std::size_t cell;  // index in the row's cells of the cell it shows
};

struct TurnRow {
    int level;
    Turn turn;
    PieceKind piece;
    std::vector<LineCell> cells;  // a column top down, a row left to right
    platform::Twips full;         // the line's Left (column) or Top (row)
    // Left or Top of the band a new cube face rolls in as: at the far edge
    // for l and u (full + 700), at the line's own edge for r and d.
    platform::Twips band;
    std::vector<EdgeStrip> strips;  // empty unless the turn changes faces the strips show
    int cornerpiece;                // 0 on the square levels
    std::vector<std::string> handBack;

    bool column() const { return turn.direction == Direction::Left || turn.direction == Direction::Right; }
    bool square() const { return piece == PieceKind::TwoSidedSquare; }
};

inline constexpr platform::Twips kCellSize = 1050;
inline constexpr platform::Twips kBandSize = 350;

// The buttons of `handBack` on `level`, in the order they are enabled.
std::vector<std::string> handBackList(HandBack handBack, int level);

// Every row of every level: one for each turn of its turnset.
const std::vector<TurnRow>& turnRows();

// The row of `turn` on `level`; a timer without a row is a program error.
const TurnRow& turnRow(int level, Turn turn);

}  // namespace tumbrix::game::turns
