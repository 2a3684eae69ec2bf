#include "game/start/solved_board.h"

#include <algorithm>
#include <cstdint>

#include "game/game_state.h"
#include "game/program.h"
#include "game/random_draw.h"
#include "game/start/board_layout.h"
#include "game/pieces/colour_codes.h"
#include "game/pieces/face_tables.h"
#include "game/pieces/two_sided_square.h"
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
    const int target = drawTargetState(screen.program().runtime.random(), row.statecount);
    setBlock(screen, row.level, target);
    for (const Cell c : boardCells(row)) screen.f(c.x, c.y)[pieces::squareElement(target)].setVisible(true);
    platform::Picture& picture = screen.illus()[pieces::targetSquareElement(target)];
    picture.setVisible(true);
    picture.setTop(kTargetSquareTop);
    picture.setLeft(kTargetSquareLeft);
}

void layOutCubes(Thegame& screen, const LevelRow& row) {
    const std::vector<int> lines = boardLines(row);
    // Every colour of the level stands at every board place from now on; a
    // place shows whichever colour was brought forward last.
    for (int c : row.colourset) {
        for (const Cell cell : boardCells(row)) screen.f(cell.x, cell.y)[pieces::frontElement(c)].setVisible(true);
        for (int x : lines) screen.u(x)[pieces::stripElement(c)].setVisible(true);
        for (int y : lines) screen.r(y)[pieces::stripElement(c)].setVisible(true);
    }

    const int target = drawTargetState(screen.program().runtime.random(), row.statecount);
    setBlock(screen, row.level, target);

    const pieces::FaceRow faces = pieces::requireFaceRow(row.piecekind, target);
    for (const Cell cell : drawingOrder(row)) screen.f(cell.x, cell.y)[pieces::frontElement(faces.front)].bringToFront();
    for (int x : lines) screen.u(x)[pieces::stripElement(faces.top)].bringToFront();
    for (int y : lines) screen.r(y)[pieces::stripElement(faces.right)].bringToFront();
    screen.illus()[pieces::targetFrontElement(faces.front)].setVisible(true);
    screen.illus()[pieces::targetTopElement(faces.top)].setVisible(true);
    screen.illus()[pieces::targetRightElement(faces.right)].setVisible(true);
    screen.repar()[row.cornerpiece].bringToFront();
}

}  // namespace

int drawTargetState(platform::RandomSource& random, int statecount) { return drawOneOf(random, statecount); }

void layOutSolvedBoard(Thegame& screen, const LevelRow& row) {
    if (row.isCube()) layOutCubes(screen, row);
    else layOutSquares(screen, row);
}

}  // namespace tumbrix::game::start
