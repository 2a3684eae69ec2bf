/*
 * Handles the three Start buttons. Each click carries its StartRule, and only the button named for
 * the current level acts. A click sounds, disables the score, level-select and all three Start
 * buttons, hides the blank placeholders, fills the player panel and lays out the solved board. It
 * then sets shuffleflag and enables the shf timer, which takes over with the shuffle. The
 * shuffle-sound timer is enabled only while the sound is on.
 */
#include "game/start/start_button.h"

#include "game/program.h"
#include "game/score_rules.h"
#include "game/faces/colour_codes.h"
#include "game/start/solved_board.h"
#include "game/thegame.h"

namespace tumbrix::game::start {

namespace {

// Hides the blanks on all sixteen cells and on every strip, whatever the board size.
void hidePlaceholders(Thegame& screen) {
    for (int x = 1; x <= 4; ++x)
        for (int y = 1; y <= 4; ++y) screen.f(x, y)[faces::kBlankCube].setVisible(false);
    for (int n = 1; n <= 4; ++n) screen.u(n)[faces::kBlankStrip].setVisible(false);
    for (int n = 1; n <= 4; ++n) screen.r(n)[faces::kBlankStrip].setVisible(false);
    for (int x = 1; x <= 4; ++x)
        for (int y = 1; y <= 4; ++y) screen.f(x, y)[faces::kBlankSquare].setVisible(false);
}

void fillPlayerPanel(Thegame& screen, const StartRule& rule, int levelmax) {
    const ProgramState& state = screen.programState();
    if (state.nameselected != 1) {
        // Too late to give a name for this game.
        screen.namlb().setCaption("");
        screen.namlb().setEnabled(false);
        return;
    }
    const bool hasRecord = state.hasrecord == 1;
    // yourpsl shows when there is a stored record, or for any named player where the rule has
    // every name play for the maximum.
    if (hasRecord || rule.maxScoreForEveryName) screen.yourpsl().setVisible(true);
    screen.namlb2().bringToFront();
    screen.namlb2().setCaption(state.playername);
    if (!hasRecord) return;
    // The best total this game can still reach: the stored total with this
    // level's stored score replaced by the level's maximum.
    screen.yours().setForeColor(kGreen);
    screen.yourps().setForeColor(kGreen);
    screen.yours().setCaption(wholeNumberText(state.totalrecord));
    screen.yourps().setCaption(wholeNumberText(totalWithLevelScore(state, levelmax)));
}

}  // namespace

void startClick(Thegame& screen, const StartRule& rule) {
    const int level = screen.programState().currentlevel;
    // An out-of-range level, such as 0 before any choice, or a level that belongs to another
    // button makes the click do nothing.
    if (level < 1 || level > kLevelCount || levelRow(level).startbutton != rule.button) return;
    const LevelRow& row = levelRow(level);

    if (screen.soundOn()) {
        screen.shfswnd().setEnabled(true);
        screen.clk().play();
    }
    screen.trgtl().setVisible(true);
    screen.scoro().setEnabled(false);
    screen.slctlev().setEnabled(false);
    hidePlaceholders(screen);
    fillPlayerPanel(screen, rule, row.levelmax);
    layOutSolvedBoard(screen, row);

    screen.strt().setEnabled(false);
    screen.strt1().setEnabled(false);
    screen.strt2().setEnabled(false);
    screen.gameState().shuffleflag = 1;
    screen.shufnot().setVisible(true);
    screen.shf().setEnabled(true);
}

void attach(Thegame& screen) {
    screen.strt().onClick = [&screen] { startClick(screen, kStrtRule); };
    screen.strt1().onClick = [&screen] { startClick(screen, kStrt1Rule); };
    screen.strt2().onClick = [&screen] { startClick(screen, kStrt2Rule); };
}

}  // namespace tumbrix::game::start
