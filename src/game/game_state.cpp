/*
 * Locates cell states inside the single shared vector of GameScreenState. Each level owns a block
 * of boardsize × boardsize words, and the block's offset is worked out once from the level table.
 * A cell's word within its block follows from its coordinates. A bad level or an off-board cell
 * stops the program, through levelRow or programError.
 */
#include "game/game_state.h"

#include <array>

#include "platform/program_error.h"

#include "game/level_table.h"

namespace tumbrix::game {

using platform::programError;

namespace {

std::size_t blockSize(int level) {
    const int n = levelRow(level).boardsize;
    return static_cast<std::size_t>(n * n);
}

// Where the block of each level starts in `cellstates`: the smaller boards
// first, and among boards of one size the lower level first.
std::array<std::size_t, kLevelCount> layBlocksOut() {
    std::array<std::size_t, kLevelCount> offsets{};
    for (int level = 1; level <= kLevelCount; ++level) {
        const int size = levelRow(level).boardsize;
        for (int other = 1; other <= kLevelCount; ++other) {
            const int otherSize = levelRow(other).boardsize;
            // Level 5 (size 3) counts levels 1, 4, 7 and 10 of size 2 (16 words) and level 2 of
            // its own size (9 words), giving offset 25.
            if (otherSize < size || (otherSize == size && other < level))
                offsets[static_cast<std::size_t>(level - 1)] += blockSize(other);
        }
    }
    return offsets;
}

std::size_t blockOffset(int level) {
    // The offsets are laid out on the first call and reused by every later call.
    static const std::array<std::size_t, kLevelCount> offsets = layBlocksOut();
    levelRow(level);  // stops the program on a level that does not exist
    return offsets[static_cast<std::size_t>(level - 1)];
}

}  // namespace

std::size_t cellStateWords() {
    std::size_t words = 0;
    for (int level = 1; level <= kLevelCount; ++level) words += blockSize(level);
    return words;
}

std::size_t cellWord(int level, int x, int y) {
    const LevelRow& row = levelRow(level);
    if (x < row.firstline || x > 4 || y < row.firstline || y > 4) {
        programError("cell f" + std::to_string(x) + std::to_string(y) + " is not on the board of level " +
                     std::to_string(level));
    }
    // For level 2 (firstline 2, size 3), f43 lies at word (3-2)*3 + (4-2) = 5.
    return static_cast<std::size_t>((y - row.firstline) * row.boardsize + (x - row.firstline));
}

std::span<std::int16_t> GameScreenState::block(int level) {
    return std::span<std::int16_t>(cellstates).subspan(blockOffset(level), blockSize(level));
}

std::span<const std::int16_t> GameScreenState::block(int level) const {
    return std::span<const std::int16_t>(cellstates).subspan(blockOffset(level), blockSize(level));
}

std::int16_t& GameScreenState::cell(int level, int x, int y) { return block(level)[cellWord(level, x, y)]; }

std::int16_t GameScreenState::cell(int level, int x, int y) const { return block(level)[cellWord(level, x, y)]; }

}  // namespace tumbrix::game
