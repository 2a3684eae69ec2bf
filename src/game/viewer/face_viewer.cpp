#include "game/viewer/face_viewer.h"

#include <optional>

#include "game/game_state.h"
#include "game/level_table.h"
#include "game/program_state.h"
#include "game/thegame.h"
#include "game/turn_button_table.h"
#include "game/viewer/face_display.h"
#include "game/viewer/six_face_tables.h"

namespace tumbrix::game::viewer {

namespace {

// The faces of the cube at fXY on `level`; none off the board, on a square
// level, or for a cell word that holds no state of the level's cube (a game
// that has been left), so that no table is read out of range.
std::optional<SixFaceRow> facesAt(const GameScreenState& game, int level, int x, int y) {
    if (level < 1 || level > kLevelCount) return std::nullopt;
    const LevelRow& row = levelRow(level);
    if (!row.isCube() || x < row.firstline || y < row.firstline) return std::nullopt;
    return sixFaceRow(row.piecekind, game.cell(level, x, y));
}

}  // namespace

void cell_MouseMove(Thegame& screen, int x, int y) {
    GameScreenState& game = screen.gameState();
    std::int16_t& own = game.overflag(x, y);
    for (std::int16_t& flag : game.overflags)
        if (&flag != &own) flag = 0;
    // Coming onto this cell from anywhere else, or after a turn.
    if (own != 1) {
        if (screen.soundOn()) screen.ovr().play();
        clearFaceDisplay(screen.illus());
    }
    own = 1;
    if (const std::optional<SixFaceRow> faces = facesAt(game, screen.programState().currentlevel, x, y))
        showFaceRow(screen.illus(), *faces);
}

void forgetPointer(Thegame& screen) {
    screen.gameState().overflags.fill(0);
    clearFaceDisplay(screen.illus());
}

void attach(Thegame& screen) {
    for (int x = 1; x <= 4; ++x) {
        for (int y = 1; y <= 4; ++y) {
            // The blank cube and the six colours; only enabled ones raise it.
            for (int element = faces::kBlankCube; element <= faces::frontElement(faces::kColourCount); ++element)
                screen.f(x, y)[element].onMouseMove = [&screen, x, y](const platform::MouseEvent&) {
                    cell_MouseMove(screen, x, y);
                };
        }
    }
    // A cube turn moves the faces under the pointer: the viewer forgets it
    // before the button's own click, set as the screen was built, runs.
    for (const TurnButtonInfo& info : turnButtonTable()) {
        if (info.family == ButtonFamily::SquareU) continue;
        platform::Button& button = screen.turnButton(info.name);
        button.onClick = [&screen, turn = std::move(button.onClick)] {
            forgetPointer(screen);
            turn();
        };
    }
}

}  // namespace tumbrix::game::viewer
