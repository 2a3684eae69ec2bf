#pragma once
// The game-screen state: the words a game keeps while it runs. Owned by the
// program rather than by the screen, so it outlives a discarded game screen;
// leaving a game sets every word back to 0. Flags are 1 or 0 and tested for 1.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace tumbrix::game {

// The words of the blocks of all levels together.
std::size_t cellStateWords();

// Where cell fXY lies in the block of `level`, from 0: row by row from the
// board's top row, each row from its left. A cell off the board is a
// programming error.
std::size_t cellWord(int level, int x, int y);

struct GameScreenState {
    // Which tick of a two-tick cube turn is due: 0 the first, 1 the second.
    std::int16_t rollphase = 0;
    // One hover flag per grid place, column by column: f11, f12, f13, f14, f21, ...
    // 1 marks the place the pointer last moved over; all 0 make the next move
    // over any cube count as coming onto it.
    std::array<std::int16_t, 16> overflags{};
    // Flag: the board is mixed enough, and the next shuffle tick ends the shuffle.
    std::int16_t shuffledone = 0;
    std::int16_t shuffleticks = 0;  // the shuffle's ticks so far
    std::int16_t movecount = 0;     // the turns made, at most 9999
    std::int16_t clockseconds = 0;  // the seconds on the clock
    // Flag, from Start until the reveal: a turn timer only turns the states
    // of its line, in one tick, and draws nothing.
    std::int16_t shuffleflag = 0;
    // A block of cell states for each level, boardsize x boardsize words,
    // the blocks grouped by board size and in level order within a size:
    // levels 1, 4, 7, 10 (4 words each), then 2, 5, 8, 11 (9 words each),
    // then 3, 6, 9, 12, 13 (16). Laid out from the level table. A cell state
    // is 1..statecount of the level's piece; 0 means no game.
    std::vector<std::int16_t> cellstates = std::vector<std::int16_t>(cellStateWords());
    // The state every cell must reach, drawn by the Start; 0 means no game.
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
