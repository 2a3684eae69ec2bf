// The shuffled cube board at the reveal. Every colour picture of the level is
// already visible and stacked on each cell and strip; drawing a state only
// brings the right one to the front, row by row from the top so that each
// row's front pictures and right strip lie over the row above, and the corner
// piece last over the meeting of the strips. Enabling the cube pictures then
// lets the face viewer answer the pointer.
#include <optional>
#include <vector>

#include "game/game_state.h"
#include "game/program.h"
#include "game/shuffle/shuffle.h"
#include "game/faces/colour_codes.h"
#include "game/faces/face_tables.h"
#include "game/thegame.h"

namespace tumbrix::game::shuffle {

using faces::FaceRow;

void drawCubeBoard(Thegame& screen, const LevelRow& row) {
    const int first = row.firstline;
    const auto states = screen.gameState().block(row.level);

    // Every look-up before the first picture moves. A word that is no state
    // of the piece has no row: its cell and strips stay as they stand.
    std::vector<std::optional<FaceRow>> faces;
    for (std::int16_t s : states) faces.push_back(faces::faceRow(row.piecekind, s));
    auto at = [&](int x, int y) -> const std::optional<FaceRow>& {
        return faces[cellWord(row.level, x, y)];
    };

    for (int x = first; x <= 4; ++x)
        if (const auto& face = at(x, first)) screen.u(x)[faces::stripElement(face->top)].bringToFront();
    for (int y = first; y <= 4; ++y) {
        for (int x = first; x <= 4; ++x)
            if (const auto& face = at(x, y)) screen.f(x, y)[faces::frontElement(face->front)].bringToFront();
        if (const auto& face = at(4, y)) screen.r(y)[faces::stripElement(face->right)].bringToFront();
    }
    screen.repar()[row.cornerpiece].bringToFront();

    for (int c : row.colourset)
        for (int y = first; y <= 4; ++y)
            for (int x = first; x <= 4; ++x)
                if (at(x, y)) screen.f(x, y)[faces::frontElement(c)].setEnabled(true);
}

}  // namespace tumbrix::game::shuffle
