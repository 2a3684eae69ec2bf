/*
 * Tests the two-sided square piece, whose four states are each a side, blue or pink, paired with
 * an arrow pointing up or down. squareFace gives the face for a state, or nothing outside 1 to 4,
 * and squareTurn gives the state reached by turning in a direction. The tests take each state in
 * turn, read its face, turn it and read the face again, so the face for each new state checks
 * squareTurn against squareFace. Left and Right flip the side and keep the arrow, while Up and
 * Down flip the side and reverse the arrow.
 */
#include "game/faces/two_sided_square.h"

#include <gtest/gtest.h>

namespace tumbrix::game::faces {
namespace {

// These helpers rely on each enum having exactly the two values these tests use.
SquareSide otherSide(SquareSide side) { return side == SquareSide::Blue ? SquareSide::Pink : SquareSide::Blue; }
ArrowPoints reversed(ArrowPoints arrow) { return arrow == ArrowPoints::Up ? ArrowPoints::Down : ArrowPoints::Up; }

TEST(SquarePiece, FourStatesShowFourDifferentFaces) {
    EXPECT_EQ(squareFace(1), (SquareFace{SquareSide::Blue, ArrowPoints::Up}));
    EXPECT_EQ(squareFace(4), (SquareFace{SquareSide::Pink, ArrowPoints::Down}));
    for (int a = 1; a <= kSquareStateCount; ++a)
        for (int b = a + 1; b <= kSquareStateCount; ++b) EXPECT_NE(*squareFace(a), *squareFace(b));
}

TEST(SquarePiece, ColumnTurnFlipsSideKeepsArrowAndRowTurnReversesIt) {
    for (int s = 1; s <= kSquareStateCount; ++s) {
        const SquareFace before = *squareFace(s);
        for (Direction d : {Direction::Left, Direction::Right}) {
            EXPECT_EQ(*squareFace(squareTurn(d, s)), (SquareFace{otherSide(before.side), before.arrow})) << s;
        }
        for (Direction d : {Direction::Up, Direction::Down}) {
            EXPECT_EQ(*squareFace(squareTurn(d, s)), (SquareFace{otherSide(before.side), reversed(before.arrow)}))
                << s;
        }
    }
}

TEST(SquarePiece, EveryTurnUndoesItself) {
    for (Direction d : {Direction::Left, Direction::Right, Direction::Up, Direction::Down})
        for (int s = 1; s <= kSquareStateCount; ++s) EXPECT_EQ(squareTurn(d, squareTurn(d, s)), s);
}

TEST(SquarePiece, StatesOutsideOneToFourHaveNoFaceAndDoNotTurn) {
    for (int s : {0, -1, 5, 32767}) {
        EXPECT_FALSE(squareFace(s).has_value()) << s;
        // A state outside 1 to 4 comes back unchanged from a turn instead of failing.
        EXPECT_EQ(squareTurn(Direction::Left, s), s);
        EXPECT_EQ(squareTurn(Direction::Up, s), s);
    }
}

}  // namespace
}  // namespace tumbrix::game::faces
