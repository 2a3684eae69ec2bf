#include "game/game_state.h"

#include "platform/program_error.h"

#include "game/level_table.h"

namespace tumbrix::game {

using platform::programError;

namespace {

// Where the block of each level starts in `cellstates`.
std::size_t blockOffset(int level) {
    constexpr std::array<std::size_t, 14> offsets{
        0,
        0, 16, 52,    // levels 1, 2, 3
        4, 25, 68,    // levels 4, 5, 6
        8, 34, 84,    // levels 7, 8, 9
        12, 43, 100,  // levels 10, 11, 12
        116,          // level 13
    };
    levelRow(level);  // stops the program on a level that does not exist
    return offsets[static_cast<std::size_t>(level)];
}

std::size_t blockSize(int level) {
    const int n = levelRow(level).boardsize;
    return static_cast<std::size_t>(n * n);
}

}  // namespace

std::span<std::int16_t> GameScreenState::block(int level) {
    return std::span<std::int16_t>(cellstates).subspan(blockOffset(level), blockSize(level));
}

std::span<const std::int16_t> GameScreenState::block(int level) const {
    return std::span<const std::int16_t>(cellstates).subspan(blockOffset(level), blockSize(level));
}

std::int16_t& GameScreenState::cell(int level, int x, int y) {
    const LevelRow& row = levelRow(level);
    if (x < row.firstline || x > 4 || y < row.firstline || y > 4) {
        programError("cell f" + std::to_string(x) + std::to_string(y) + " is not on the board of level " +
                     std::to_string(level));
    }
    const auto k = static_cast<std::size_t>((y - row.firstline) * row.boardsize + (x - row.firstline));
    return block(level)[k];
}

}  // namespace tumbrix::game
