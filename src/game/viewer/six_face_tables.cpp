/*
 * Supplies, for each cube kind, the hidden left, back and bottom faces of every state, and joins
 * them with the shown front, top and right faces from the face tables into one six-slot row. Three
 * kinds have fixed tables; the adjacent-pair table is derived once from the six-colour table.
 */
#include "game/viewer/six_face_tables.h"

#include <cstddef>

#include "game/faces/face_tables.h"

namespace tumbrix::game::viewer {

namespace {

// Left, back and bottom by state, beside the front, top and right of the
// face tables (game/faces/face_tables.h).

constexpr std::array<HiddenFaces, 6> kOppositePair{{
    {2, 1, 4}, {4, 1, 2}, {2, 4, 1}, {1, 4, 2}, {4, 2, 1}, {1, 2, 4},
}};

// As in every table here, row i holds state i + 1.
constexpr std::array<HiddenFaces, 12> kMixedPair{{
    {4, 1, 2}, {2, 1, 2}, {2, 1, 4}, {4, 1, 4},
    {1, 2, 2}, {2, 2, 1}, {1, 2, 4}, {4, 2, 1},
    {1, 4, 2}, {2, 4, 1}, {1, 4, 4}, {4, 4, 1},
}};

constexpr std::array<HiddenFaces, 24> kSixColour{{
    {5, 3, 6}, {4, 3, 5}, {2, 3, 4}, {6, 3, 2},
    {5, 4, 3}, {1, 4, 5}, {2, 4, 1}, {3, 4, 2},
    {5, 1, 4}, {6, 1, 5}, {2, 1, 6}, {4, 1, 2},
    {5, 6, 1}, {3, 6, 5}, {2, 6, 3}, {1, 6, 2},
    {1, 5, 6}, {4, 5, 1}, {3, 5, 4}, {6, 5, 3},
    {3, 2, 6}, {4, 2, 3}, {1, 2, 4}, {6, 2, 1},
}};

// The adjacent-pair cube is the six-colour cube with its colours merged in
// pairs, state by state.
std::array<HiddenFaces, 24> mergedSixColour() {
    std::array<HiddenFaces, 24> rows{};
    // Row i of the result comes from row i of the six-colour table, so state numbers line up
    // between the two kinds.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const HiddenFaces& six = kSixColour[i];
        rows[i] = {faces::adjacentPairColour(six.left), faces::adjacentPairColour(six.back),
                   faces::adjacentPairColour(six.bottom)};
    }
    return rows;
}

}  // namespace

std::span<const HiddenFaces> hiddenFaceTable(PieceKind kind) {
    // Built on the first call only and kept for the program's life, so the span returned for this
    // kind stays valid after the call.
    static const std::array<HiddenFaces, 24> adjacentPair = mergedSixColour();
    switch (kind) {
    case PieceKind::TwoSidedSquare: return {};
    case PieceKind::OppositePairCube: return kOppositePair;
    case PieceKind::MixedPairCube: return kMixedPair;
    case PieceKind::SixColourCube: return kSixColour;
    case PieceKind::AdjacentPairCube: return adjacentPair;
    }
    // Reached only for a kind value that none of the cases name.
    return {};
}

std::optional<SixFaceRow> sixFaceRow(PieceKind kind, int state) {
    const std::optional<faces::FaceRow> shown = faces::faceRow(kind, state);
    const std::span<const HiddenFaces> hidden = hiddenFaceTable(kind);
    // States are 1-based. The square's empty table turns down every state. For the opposite-pair
    // cube (6 rows), state 3 passes and reads row 2, {2, 4, 1}.
    if (!shown || static_cast<std::size_t>(state) > hidden.size()) return std::nullopt;
    const HiddenFaces& h = hidden[static_cast<std::size_t>(state - 1)];
    return SixFaceRow{shown->front, shown->top, shown->right, h.left, h.back, h.bottom};
}

}  // namespace tumbrix::game::viewer
