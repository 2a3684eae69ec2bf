/*
 * Checks the layout of GameScreenState's flat 16-bit arrays. block(level) is a span into
 * cellstates sized for that level's board, and the blocks of all levels together cover cellstates
 * with no word used twice. cellWord gives a cell's index within its level's block, row by row from
 * the board's first line. overflag(x, y) gives a reference into overflags, walked column by
 * column.
 */
#include "game/game_state.h"

#include <vector>

#include <gtest/gtest.h>

#include "game/level_table.h"

namespace tumbrix::game {
namespace {

TEST(GameState, BlocksTileTheCellStates) {
    // 4, 9 and 16 are 2×2, 3×3 and 4×4 boards, repeating four times, plus a 4×4 board for level
    // 13.
    const std::size_t sizes[kLevelCount] = {4, 9, 16, 4, 9, 16, 4, 9, 16, 4, 9, 16, 16};
    GameScreenState state;
    std::vector<int> uses(state.cellstates.size(), 0);
    for (int level = 1; level <= kLevelCount; ++level) {
        const std::span<std::int16_t> block = state.block(level);
        ASSERT_EQ(block.size(), sizes[level - 1]) << "level " << level;
        // The pointer difference is the block's offset within cellstates.
        const std::ptrdiff_t start = block.data() - state.cellstates.data();
        ASSERT_GE(start, 0);
        ASSERT_LE(start + static_cast<std::ptrdiff_t>(block.size()),
                  static_cast<std::ptrdiff_t>(state.cellstates.size()));
        // Each word is counted once for every block that holds it, so the check below proves the
        // blocks neither overlap nor leave gaps.
        for (std::size_t k = 0; k < block.size(); ++k) ++uses[static_cast<std::size_t>(start) + k];
    }
    for (std::size_t i = 0; i < uses.size(); ++i) EXPECT_EQ(uses[i], 1) << "word " << i;
}

TEST(GameState, CellsRunRowByRowFromTheBoardsTopRow) {
    for (int level = 1; level <= kLevelCount; ++level) {
        const LevelRow& row = levelRow(level);
        std::size_t next = 0;
        for (int y = row.firstline; y <= 4; ++y)
            for (int x = row.firstline; x <= 4; ++x) EXPECT_EQ(cellWord(level, x, y), next++) << "f" << x << y;
        // The last index plus one must match the block size.
        EXPECT_EQ(next, GameScreenState{}.block(level).size()) << "level " << level;
    }
    // x = 2 lies outside level 1's 2×2 board, and y = 5 lies outside every board, so cellWord
    // stops the program with the message shown.
    EXPECT_DEATH(cellWord(1, 2, 4), "cell f24 is not on the board of level 1");
    EXPECT_DEATH(cellWord(13, 1, 5), "cell f15 is not on the board of level 13");
}

TEST(GameState, HoverFlagsRunColumnByColumn) {
    // f11, f12, f13, f14, f21, ... f44: walking the grid column by column
    // meets the flags one after another, each exactly once.
    GameScreenState state;
    // The pointer moves forward one flag at each step, so every flag address must come in order
    // with none skipped or repeated.
    const std::int16_t* next = state.overflags.data();
    for (int x = 1; x <= 4; ++x)
        for (int y = 1; y <= 4; ++y) EXPECT_EQ(&state.overflag(x, y), next++) << "f" << x << y;
}

}  // namespace
}  // namespace tumbrix::game
