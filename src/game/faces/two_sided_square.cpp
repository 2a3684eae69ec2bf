/*
 * Maps the square's states to a side and an arrow, and gives the state a turn leads to.
 */
#include "game/faces/two_sided_square.h"

namespace tumbrix::game::faces {

std::optional<SquareFace> squareFace(int state) {
    switch (state) {
    case 1: return SquareFace{SquareSide::Blue, ArrowPoints::Up};
    case 2: return SquareFace{SquareSide::Blue, ArrowPoints::Down};
    case 3: return SquareFace{SquareSide::Pink, ArrowPoints::Up};
    case 4: return SquareFace{SquareSide::Pink, ArrowPoints::Down};
    default: return std::nullopt;
    }
}

int squareTurn(Direction direction, int state) {
    // l and r turn a column, u and d turn a row: state 1 under a d turn becomes 4, pink with the
    // arrow down.
    const bool column = direction == Direction::Left || direction == Direction::Right;
    switch (state) {
    case 1: return column ? 3 : 4;
    case 2: return column ? 4 : 3;
    case 3: return column ? 1 : 2;
    case 4: return column ? 2 : 1;
    default: return state;
    }
}

}  // namespace tumbrix::game::faces
