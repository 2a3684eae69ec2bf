#pragma once
// A game in play on the real game screen, set up directly: the target, the
// cell states and the board drawn from them, the level's turn buttons shown.

#include <string>
#include <vector>

#include "game/faces/colour_codes.h"
#include "game/faces/face_tables.h"
#include "game/faces/two_sided_square.h"
#include "game/turn_button_table.h"
#include "game/game_fixture.h"
#include "support/play.h"

namespace tumbrix::game {

class TurnTest : public GameScreenTest {
protected:
    int dialogs = 0;
    bool dialogOpens = true;

    void SetUp() override {
        program.showNewScoreDialog = [this] {
            ++dialogs;
            return dialogOpens;
        };
    }

    const LevelRow& row() { return levelRow(program.state.currentlevel); }

    // Opens `level` for a fresh game with every board cell and the target in
    // `state`; its Start buttons are disabled, as a Start leaves them.
    Thegame& play(int level, int state) {
        program.game = GameScreenState{};
        Thegame& screen = open(level);
        for (StartButton b : {StartButton::Strt, StartButton::Strt1, StartButton::Strt2})
            screen.startButton(b).setEnabled(false);
        program.game.targetstate = static_cast<std::int16_t>(state);
        for (std::int16_t& s : program.game.block(level)) s = static_cast<std::int16_t>(state);
        drawBoard();
        showTurnButtons();
        return screen;
    }

    std::int16_t& cell(int x, int y) { return program.game.cell(program.state.currentlevel, x, y); }

    // Sets cells and redraws the board, as the reveal would show it.
    void setCells(const std::vector<std::pair<std::string, int>>& cells) {
        for (const auto& [name, state] : cells) cell(name[1] - '0', name[2] - '0') = static_cast<std::int16_t>(state);
        drawBoard();
    }

    // Draws the board from the cell states: on a cube level every colour
    // picture shown and the state's faces in front, then the corner piece;
    // the cube pictures enabled for the face viewer.
    void drawBoard() {
        Thegame& screen = game();
        const LevelRow& r = row();
        const int first = r.firstline;
        for (int x = first; x <= 4; ++x) {
            for (int y = first; y <= 4; ++y) {
                const int s = cell(x, y);
                if (!r.isCube()) {
                    screen.f(x, y)[20].setVisible(false);
                    for (int k = 1; k <= 4; ++k) screen.f(x, y)[faces::squareElement(k)].setVisible(k == s);
                    continue;
                }
                screen.f(x, y)[10].setVisible(false);
                for (int c : r.colourset) {
                    screen.f(x, y)[faces::frontElement(c)].setVisible(true);
                    screen.f(x, y)[faces::frontElement(c)].setEnabled(true);
                }
                screen.f(x, y)[faces::frontElement(faces(s).front)].bringToFront();
            }
        }
        if (!r.isCube()) return;
        for (int n = first; n <= 4; ++n) {
            screen.u(n)[0].setVisible(false);
            screen.r(n)[0].setVisible(false);
            for (int c : r.colourset) {
                screen.u(n)[c].setVisible(true);
                screen.r(n)[c].setVisible(true);
            }
            screen.u(n)[faces(cell(n, first)).top].bringToFront();
            screen.r(n)[faces(cell(4, n)).right].bringToFront();
        }
        screen.repar()[r.cornerpiece].bringToFront();
    }

    faces::FaceRow faces(int state) { return faces::requireFaceRow(row().piecekind, state); }

    // A player's click on a turn button.
    void clickTurn(const std::string& name) { testkit::click(game().turnButton(name)); }

    // What the player sees at a point of the screen.
    platform::Control* seenAt(int x, int y) { return game().screen().controlAt(x, y); }

    // The picture seen in the middle of cell fXY.
    platform::Control* seenInCell(int x, int y) {
        return seenAt(795 + 1035 * (x - 1) + 525, 1020 + 1035 * (y - 1) + 525);
    }

    // The element of each strip seen in front, as "u31:4".
    std::string stripShown(const platform::PictureArray& strip) {
        const platform::Picture* front = nullptr;
        for (const auto& [index, p] : strip.elements())
            if (p->visible() && (!front || p->inFrontOf(*front))) front = p;
        return front ? strip.name() + ":" + std::to_string(front->index()) : strip.name() + ":none";
    }

    // Opens `level` with every cell in `target`, lets the shuffle's own ticks
    // make every turn of `scramble`, then undoes them all by clicking, one
    // turn short of the end; winningTurn() makes that last turn.
    Thegame& oneTurnFromWinning(int level, int target, const std::vector<Turn>& scramble) {
        Thegame& screen = play(level, target);
        program.game.shuffleflag = 1;
        for (const Turn& t : scramble) {
            screen.turnTimer(level, t).setEnabled(true);
            rt.advance(10);
        }
        program.game.shuffleflag = 0;
        drawBoard();
        const PieceKind kind = row().piecekind;
        for (std::size_t i = scramble.size(); i-- > 1;) {
            clickTurn(testkit::turnButtonFor(testkit::undoingTurn(scramble[i], kind), kind));
            rt.advance(260);
        }
        EXPECT_FALSE(screen.shufnot().visible());
        lastTurn = testkit::turnButtonFor(testkit::undoingTurn(scramble[0], kind), kind);
        return screen;
    }

    void winningTurn() {
        clickTurn(lastTurn);
        rt.advance(260);
    }

    std::string lastTurn;

    std::vector<std::string> enabledButtons() {
        std::vector<std::string> out;
        for (const TurnButtonInfo& b : turnButtonTable())
            if (game().turnButton(b.name).enabled()) out.push_back(b.name);
        return out;
    }
};

}  // namespace tumbrix::game
