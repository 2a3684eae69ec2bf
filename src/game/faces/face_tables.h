#pragma once
// What each cube state shows on the three faces the board draws: the front
// (every cell), the top (the top strips, for the board's top row) and the
// right (the right strips, for column 4). Constant data, one table per cube
// kind; the two-sided square has no colour codes (two_sided_square.h).

#include <optional>
#include <span>

#include "game/level_table.h"

namespace tumbrix::game::faces {

// Colour codes (colour_codes.h) of the front, top and right faces.
struct FaceRow {
    int front;
    int top;
    int right;
    friend bool operator==(const FaceRow&, const FaceRow&) = default;
};

// Number of states of a piece kind: 4, 6, 12, 24 or 24.
int stateCount(PieceKind kind);

// The row of `state` (1..stateCount). A state without a row (0 = no game,
// anything past the table, or any state of the two-sided square) gives none.
std::optional<FaceRow> faceRow(PieceKind kind, int state);

// The row of a state that must have one; a state without a row is a
// programming error.
FaceRow requireFaceRow(PieceKind kind, int state);

// The whole table of a cube kind, state 1 first; empty for the square.
std::span<const FaceRow> faceTable(PieceKind kind);

// The adjacent-pair cube is the six-colour cube with its colours merged in
// pairs that lie on adjacent faces: 1 and 6 show as 1, 2 and 3 as 2, 4 and 5
// as 4. It shares the six-colour cube's state numbering.
int adjacentPairColour(int sixColourCode);

}  // namespace tumbrix::game::faces
