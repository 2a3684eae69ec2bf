#include "game/turns/turn_tables.h"

#include <array>

#include "game/faces/two_sided_square.h"

namespace tumbrix::game::turns {

namespace {

using S = std::int16_t;

// Opposite-pair cube: each table swaps three pairs of states.
constexpr std::array<S, 6> kOppositeL{6, 4, 5, 2, 3, 1};
constexpr std::array<S, 6> kOppositeU{3, 5, 1, 6, 2, 4};

// Mixed-pair cube: each table is three cycles of four states; r undoes l
// and d undoes u.
constexpr std::array<S, 12> kMixedL{9, 5, 7, 11, 1, 8, 4, 12, 2, 6, 3, 10};
constexpr std::array<S, 12> kMixedR{5, 9, 11, 7, 2, 10, 3, 6, 1, 12, 4, 8};
constexpr std::array<S, 12> kMixedU{12, 10, 6, 8, 9, 2, 5, 1, 11, 3, 7, 4};
constexpr std::array<S, 12> kMixedD{8, 6, 10, 12, 7, 3, 11, 4, 5, 2, 9, 1};

// The 24 orientations of a cube with six faces told apart: six cycles of
// four states per table; r undoes l and d undoes u. The six-colour and the
// adjacent-pair cube number their states alike and share these tables.
constexpr std::array<S, 24> kSixColourL{17, 6, 23, 16, 20, 10, 24, 4, 19, 14, 21, 8,
                                        18, 2, 22, 12, 11, 7, 3, 15, 1, 5, 9, 13};
constexpr std::array<S, 24> kSixColourR{21, 14, 19, 8, 22, 2, 18, 12, 23, 6, 17, 16,
                                        24, 10, 20, 4, 1, 13, 9, 5, 11, 15, 3, 7};
constexpr std::array<S, 24> kSixColourU{5, 22, 15, 20, 9, 23, 3, 19, 13, 24, 7, 18,
                                        1, 21, 11, 17, 6, 2, 14, 10, 8, 12, 16, 4};
constexpr std::array<S, 24> kSixColourD{13, 18, 7, 24, 1, 17, 11, 21, 5, 20, 15, 22,
                                        9, 19, 3, 23, 16, 12, 8, 4, 14, 2, 6, 10};

TurnTable pick(Direction direction, TurnTable l, TurnTable r, TurnTable u, TurnTable d) {
    switch (direction) {
    case Direction::Left: return l;
    case Direction::Right: return r;
    case Direction::Up: return u;
    case Direction::Down: break;
    }
    return d;
}

}  // namespace

TurnTable cubeTurnTable(PieceKind kind, Direction direction) {
    switch (kind) {
    case PieceKind::OppositePairCube: return pick(direction, kOppositeL, {}, kOppositeU, {});
    case PieceKind::MixedPairCube: return pick(direction, kMixedL, kMixedR, kMixedU, kMixedD);
    case PieceKind::SixColourCube:
    case PieceKind::AdjacentPairCube: return pick(direction, kSixColourL, kSixColourR, kSixColourU, kSixColourD);
    case PieceKind::TwoSidedSquare: break;
    }
    return {};
}

std::int16_t turnState(PieceKind kind, Direction direction, std::int16_t state) {
    if (kind == PieceKind::TwoSidedSquare) return static_cast<std::int16_t>(faces::squareTurn(direction, state));
    const TurnTable table = cubeTurnTable(kind, direction);
    if (state < 1 || static_cast<std::size_t>(state) > table.size()) return state;
    return table[static_cast<std::size_t>(state - 1)];
}

}  // namespace tumbrix::game::turns
