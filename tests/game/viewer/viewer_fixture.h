#pragma once
// The game screen with a cube board in play, set up from chosen cell states
// the way the reveal leaves it: each board cell's colour pictures stacked
// and enabled, its own front in front.

#include <set>
#include <vector>

#include "game/game_fixture.h"
#include "game/faces/colour_codes.h"
#include "game/faces/face_tables.h"
#include "game/viewer/six_face_tables.h"

namespace tumbrix::game::viewer {

class ViewerTest : public GameScreenTest {
protected:
    // Opens `level` with every cell of its board in `state`.
    Thegame& openInPlay(int level, int state) {
        Thegame& screen = open(level);
        for (std::int16_t& word : program.game.block(level)) word = static_cast<std::int16_t>(state);
        const LevelRow& row = levelRow(level);
        for (int x = row.firstline; x <= 4; ++x)
            for (int y = row.firstline; y <= 4; ++y) setCell(x, y, program.game.cell(level, x, y));
        // The pointer starts off the board (a move to where it already is
        // raises nothing).
        pointOffBoard();
        return screen;
    }

    // Puts cell fXY of the current level in `state`, with its picture in front.
    void setCell(int x, int y, int state) {
        const LevelRow& row = levelRow(program.state.currentlevel);
        program.game.cell(row.level, x, y) = static_cast<std::int16_t>(state);
        for (int c : row.colourset) {
            platform::Picture& p = game().f(x, y)[faces::frontElement(c)];
            p.setVisible(true);
            p.setEnabled(true);
        }
        game().f(x, y)[faces::frontElement(faces::requireFaceRow(row.piecekind, state).front)].bringToFront();
    }

    // The pointer at a point of cell fXY, (dx, dy) twips from its top-left corner.
    void pointAt(int x, int y, int dx = 525, int dy = 525) {
        testkit::moveTo(game().screen(), 795 + 1035 * (x - 1) + dx, 1020 + 1035 * (y - 1) + dy);
    }

    // A point of the game screen where no control lies.
    void pointOffBoard() { testkit::moveTo(game().screen(), 7800, 3000); }

    // The visible face-display pictures.
    std::set<int> shownFaces() {
        std::set<int> shown;
        for (int e = 111; e <= 166; ++e)
            if (game().illus().has(e) && game().illus()[e].visible()) shown.insert(e);
        return shown;
    }

    // The pictures that show `row`, one per slot.
    static std::set<int> facesOf(const SixFaceRow& row) {
        std::set<int> elements;
        for (int slot = 1; slot <= 6; ++slot) elements.insert(faces::faceSlotElement(slot, row[slot - 1]));
        return elements;
    }

    std::set<int> facesOf(int state) {
        return facesOf(*sixFaceRow(levelRow(program.state.currentlevel).piecekind, state));
    }

    // The hover flags that are 1, as cell names.
    std::vector<std::string> flagsSet() {
        std::vector<std::string> set;
        for (int x = 1; x <= 4; ++x)
            for (int y = 1; y <= 4; ++y)
                if (program.game.overflag(x, y) == 1) set.push_back("f" + std::to_string(x) + std::to_string(y));
        return set;
    }

    std::size_t hoverSounds() {
        std::size_t n = 0;
        for (const auto& p : rt.sound.played) n += p.holder == "Thegame.ovr" && p.clip == "over.wav";
        return n;
    }
};

}  // namespace tumbrix::game::viewer
