/*
 * Lists a level's board places from its firstline. A board spans firstline..4 on each axis, so
 * firstline 2 gives nine cells and three strips of each kind.
 */
#include "game/start/board_layout.h"

namespace tumbrix::game::start {

std::vector<Cell> boardCells(const LevelRow& row) {
    std::vector<Cell> cells;
    for (int x = row.firstline; x <= 4; ++x)
        for (int y = row.firstline; y <= 4; ++y) cells.push_back({x, y});
    return cells;
}

std::vector<Cell> drawingOrder(const LevelRow& row) {
    std::vector<Cell> cells;
    // For firstline 2 this gives f22 f23 f24 f32 f42, then the four fixed cells. k stops at 2
    // because the bottom-right square is added last.
    for (int k = row.firstline; k <= 2; ++k) {
        for (int y = k; y <= 4; ++y) cells.push_back({k, y});      // down column k
        for (int x = k + 1; x <= 4; ++x) cells.push_back({x, k});  // along row k
    }
    for (const Cell c : {Cell{4, 4}, Cell{4, 3}, Cell{3, 4}, Cell{3, 3}}) cells.push_back(c);
    return cells;
}

std::vector<int> boardLines(const LevelRow& row) {
    std::vector<int> lines;
    for (int n = row.firstline; n <= 4; ++n) lines.push_back(n);
    return lines;
}

}  // namespace tumbrix::game::start
