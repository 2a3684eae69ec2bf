/*
 * Plays levels through the game screen. turnedBoard applies one turn to a copy of a board with the
 * game's turn tables. shortestWayBack searches such boards breadth first for the fewest turns to
 * the target, and playWayBack clicks the matching turn buttons, letting virtual time pass after
 * each. addSpreadDraws fills the scripted random source with draws spaced 1/steps apart.
 */
#include "support/play.h"

#include <gtest/gtest.h>

#include <map>
#include <queue>
#include <utility>

#include "game/game_state.h"
#include "game/program_state.h"
#include "game/thegame.h"
#include "game/turn_button_table.h"
#include "game/turns/turn_rows.h"
#include "game/turns/turn_tables.h"
#include "support/driver.h"

namespace tumbrix::testkit {

using game::Direction;
using game::PieceKind;
using game::Turn;

void addSpreadDraws(ScriptedRandom& random, int count, unsigned seed, unsigned steps) {
    for (int i = 0; i < count; ++i) {
        // A linear congruential step, wrapping modulo 2^32. The bits from 8 up give the draw, so
        // with steps 4 each draw is 0, 0.25, 0.5 or 0.75.
        seed = seed * 1103515245u + 12345u;
        random.draws.push_back(static_cast<double>((seed >> 8) % steps) / steps);
    }
}

Turn undoingTurn(Turn turn, PieceKind kind) {
    // For these two kinds a turn is taken as its own undoing; any other kind goes the opposite way
    // along the same line.
    if (kind == PieceKind::TwoSidedSquare || kind == PieceKind::OppositePairCube) return turn;
    switch (turn.direction) {
    case Direction::Left: return {Direction::Right, turn.line};
    case Direction::Right: return {Direction::Left, turn.line};
    case Direction::Up: return {Direction::Down, turn.line};
    case Direction::Down: break;
    }
    return {Direction::Up, turn.line};
}

std::string turnButtonFor(Turn turn, PieceKind kind) {
    // Only an Up turn on a two-sided square takes a button of the SquareU family; every other turn
    // needs one outside it. No match gives "".
    const bool squareRow = kind == PieceKind::TwoSidedSquare && turn.direction == Direction::Up;
    for (const game::TurnButtonInfo& b : game::turnButtonTable())
        if (b.turn == turn && (b.family == game::ButtonFamily::SquareU) == squareRow) return b.name;
    return "";
}

std::vector<std::int16_t> turnedBoard(int level, std::span<const std::int16_t> board, Turn turn) {
    std::vector<std::int16_t> next(board.begin(), board.end());
    const PieceKind kind = game::levelRow(level).piecekind;
    for (const game::turns::LineCell& cell : game::turns::turnRow(level, turn).cells)
        next[cell.word] = game::turns::turnState(kind, turn.direction, next[cell.word]);
    return next;
}

std::vector<Turn> shortestWayBack(int level, std::span<const std::int16_t> block, std::int16_t target) {
    using Board = std::vector<std::int16_t>;
    const game::LevelRow& row = game::levelRow(level);
    const Board start(block.begin(), block.end());
    const Board goal(start.size(), target);
    // Each board met so far, with the board and the turn it was reached by.
    std::map<Board, std::pair<Board, Turn>> cameFrom{{start, {start, {}}}};
    std::queue<Board> open;
    open.push(start);
    // Breadth first, so the goal is first met by the fewest turns. A board already at the target
    // gives an empty way.
    while (!open.empty() && !cameFrom.contains(goal)) {
        const Board board = open.front();
        open.pop();
        for (const Turn& turn : row.turnset) {
            Board next = turnedBoard(level, board, turn);
            if (cameFrom.contains(next)) continue;
            cameFrom[next] = {board, turn};
            open.push(next);
        }
    }
    if (!cameFrom.contains(goal)) {
        ADD_FAILURE() << "no way back to the target on level " << level;
        return {};
    }
    std::vector<Turn> way;
    // Walks back from the goal through the board each one was reached from, putting each turn in
    // front, so the way reads from start to goal.
    for (Board board = goal; board != start; board = cameFrom[board].first)
        way.insert(way.begin(), cameFrom[board].second);
    return way;
}

std::vector<Turn> playWayBack(game::Thegame& screen, FakeRuntime& rt, platform::Millis turnMs) {
    const int level = screen.programState().currentlevel;
    const std::vector<Turn> turns =
        shortestWayBack(level, screen.gameState().block(level), screen.gameState().targetstate);
    for (const Turn turn : turns) {
        click(screen.turnButton(turnButtonFor(turn, game::levelRow(level).piecekind)));
        rt.advance(turnMs);
    }
    return turns;
}

}  // namespace tumbrix::testkit
