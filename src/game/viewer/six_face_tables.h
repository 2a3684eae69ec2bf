#pragma once
// All six faces of every cube state, in face-slot order: the three the board
// shows (front, top, right, read from the pieces' face tables) and the three
// it never shows (left, back, bottom), which live here. Constant data.

#include <array>
#include <optional>
#include <span>

#include "game/level_table.h"
#include "game/faces/colour_codes.h"

namespace tumbrix::game::viewer {

// Colour codes by face slot: entry s - 1 is slot s (1 front, 2 top, 3 right,
// 4 left, 5 back, 6 bottom).
using SixFaceRow = std::array<int, faces::kFaceSlotCount>;

// The faces across from the right, front and top faces.
struct HiddenFaces {
    int left;
    int back;
    int bottom;
    friend bool operator==(const HiddenFaces&, const HiddenFaces&) = default;
};

// The hidden faces of every state of a cube kind, state 1 first; empty for
// the two-sided square. Same length as the face table of the kind.
std::span<const HiddenFaces> hiddenFaceTable(PieceKind kind);

// The six faces of `state` (1..statecount). A state without a row (0 = no
// game, anything past the table, any state of the square) gives none.
std::optional<SixFaceRow> sixFaceRow(PieceKind kind, int state);

}  // namespace tumbrix::game::viewer
