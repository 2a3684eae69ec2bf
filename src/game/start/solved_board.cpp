/*
 * Lays out the solved board at Start. It draws the target state and writes it into targetstate and
 * into every word of the level's block, then shows it. Square levels make the target square
 * visible in every cell and place the target picture at a fixed spot. Cube levels first stack
 * every colour picture visible on every place, then bring the target's front, top and right
 * colours forward in drawing order and show the three target pictures. These cell words are what
 * the shuffle then turns and the mix test counts.
 */
#include "game/start/solved_board.h"

#include <algorithm>
#include <cstdint>

#include "game/game_state.h"
#include "game/program.h"
#include "game/random_draw.h"
#include "game/start/board_layout.h"
#include "game/faces/colour_codes.h"
#include "game/faces/face_tables.h"
#include "game/faces/two_sided_square.h"
#include "game/thegame.h"

namespace tumbrix::game::start {

namespace {

// Where the target square is shown: right of and above its laid-out place.
constexpr int kTargetSquareLeft = 6855;
constexpr int kTargetSquareTop = 6600;

void setBlock(Thegame& screen, int level, int state) {
    GameScreenState& game = screen.gameState();
    game.targetstate = static_cast<std::int16_t>(state);
    std::ranges::fill(game.block(level), static_cast<std::int16_t>(state));
}

void layOutSquares(Thegame& screen, const LevelRow& row) {
    // Squares need no stacking: one visible square per cell is enough until the reveal hides the
    // target's square and shows each cell's own.
    const int target = drawTargetState(screen.program().runtime.random(), row.statecount);
    setBlock(screen, row.level, target);
    for (const Cell c : boardCells(row)) screen.f(c.x, c.y)[faces::squareElement(target)].setVisible(true);
    platform::Picture& picture = screen.illus()[faces::targetSquareElement(target)];
    picture.setVisible(true);
    picture.setTop(kTargetSquareTop);
    picture.setLeft(kTargetSquareLeft);
}

void layOutCubes(Thegame& screen, const LevelRow& row) {
    const std::vector<int> lines = boardLines(row);
    // Every colour of the level stands at every board place from now on; a
    // place shows whichever colour was brought forward last.
    for (int c : row.colourset) {
        for (const Cell cell : boardCells(row)) screen.f(cell.x, cell.y)[faces::frontElement(c)].setVisible(true);
        for (int x : lines) screen.u(x)[faces::stripElement(c)].setVisible(true);
        for (int y : lines) screen.r(y)[faces::stripElement(c)].setVisible(true);
    }

    // The target is drawn only after the stacking, so the stacking itself does not depend on it.
    const int target = drawTargetState(screen.program().runtime.random(), row.statecount);
    setBlock(screen, row.level, target);

    const faces::FaceRow faces = faces::requireFaceRow(row.piecekind, target);
    for (const Cell cell : drawingOrder(row)) screen.f(cell.x, cell.y)[faces::frontElement(faces.front)].bringToFront();
    for (int x : lines) screen.u(x)[faces::stripElement(faces.top)].bringToFront();
    for (int y : lines) screen.r(y)[faces::stripElement(faces.right)].bringToFront();
    screen.illus()[faces::targetFrontElement(faces.front)].setVisible(true);
    screen.illus()[faces::targetTopElement(faces.top)].setVisible(true);
    screen.illus()[faces::targetRightElement(faces.right)].setVisible(true);
    // The corner piece comes forward last so that it lies over the meeting of the top and right
    // strips.
    screen.repar()[row.cornerpiece].bringToFront();
}

}  // namespace

int drawTargetState(platform::RandomSource& random, int statecount) { return drawOneOf(random, statecount); }

void layOutSolvedBoard(Thegame& screen, const LevelRow& row) {
    if (row.isCube()) layOutCubes(screen, row);
    else layOutSquares(screen, row);
}

}  // namespace tumbrix::game::start
