#pragma once
// The two-sided square of the first three levels: a flat tile, blue on one
// side and pink on the other, each side with an arrow in the other colour.
// Its state 1..4 says which side is up and where the arrow points.

#include <optional>

#include "game/level_table.h"

namespace tumbrix::game::faces {

inline constexpr int kSquareStateCount = 4;

enum class SquareSide { Blue, Pink };
enum class ArrowPoints { Up, Down };

struct SquareFace {
    SquareSide side;
    ArrowPoints arrow;
    friend bool operator==(const SquareFace&, const SquareFace&) = default;
};

// State 1 blue/up, 2 blue/down, 3 pink/up, 4 pink/down; none outside 1..4.
std::optional<SquareFace> squareFace(int state);

// The state after turning the square's line: a column turn (l or r) flips
// it about its vertical axis (other side, same arrow), a row turn (u or d)
// about its horizontal axis (other side, arrow reversed). Each turn undoes
// itself. A state outside 1..4 stays as it is.
int squareTurn(Direction direction, int state);

// Elements that show a state: the board cell picture and the target picture.
inline constexpr int squareElement(int state) { return 20 + state; }         // cell array fXY
inline constexpr int targetSquareElement(int state) { return 200 + state; }  // illus

}  // namespace tumbrix::game::faces
