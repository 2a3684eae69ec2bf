#include "support/play.h"

#include "game/turn_button_table.h"

namespace tumbrix::testkit {

using game::Direction;
using game::PieceKind;
using game::Turn;

void addSpreadDraws(ScriptedRandom& random, int count, unsigned seed, unsigned steps) {
    for (int i = 0; i < count; ++i) {
        seed = seed * 1103515245u + 12345u;
        random.draws.push_back(static_cast<double>((seed >> 8) % steps) / steps);
    }
}

Turn undoingTurn(Turn turn, PieceKind kind) {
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
    const bool squareRow = kind == PieceKind::TwoSidedSquare && turn.direction == Direction::Up;
    for (const game::TurnButtonInfo& b : game::turnButtonTable())
        if (b.turn == turn && (b.family == game::ButtonFamily::SquareU) == squareRow) return b.name;
    return "";
}

}  // namespace tumbrix::testkit
