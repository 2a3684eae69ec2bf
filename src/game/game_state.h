#pragma once
// The game-screen state: the words a game keeps while it runs. Owned by the
// program rather than by the screen, so it outlives a discarded game screen.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace tumbrix::game {

// The words of the blocks of all levels together.
std::size_t cellStateWords();

struct GameScreenState {
    std::int16_t rollphase = 0;
    // One hover flag per grid place, column by column: f11, f12, f13, f14, f21, ...
    std::array<std::int16_t, 16> overflags{};
    std::int16_t shuffledone = 0;
    std::int16_t shuffleticks = 0;
    std::int16_t movecount = 0;
    std::int16_t clockseconds = 0;
    std::int16_t shuffleflag = 0;
    // A block of cell states for each level, boardsize x boardsize words,
    // the blocks grouped by board size and in level order within a size:
    // levels 1, 4, 7, 10 (4 words each), then 2, 5, 8, 11 (9 words each),
    // then 3, 6, 9, 12, 13 (16). Laid out from the level table.
    std::vector<std::int16_t> cellstates = std::vector<std::int16_t>(cellStateWords());
    std::int16_t targetstate = 0;

    // The block of `level`, row by row from the board's top row.
    std::span<std::int16_t> block(int level);
    std::span<const std::int16_t> block(int level) const;

    // The word of cell fXY in the block of `level` (the cell must lie on its board).
    std::int16_t& cell(int level, int x, int y);
    std::int16_t cell(int level, int x, int y) const;

    // The hover flag of fXY.
    std::int16_t& overflag(int x, int y) { return overflags[static_cast<std::size_t>(4 * (x - 1) + (y - 1))]; }
};

}  // namespace tumbrix::game
