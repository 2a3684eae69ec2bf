// The clock, the turn scoring every counted turn runs, and the player panel.
#include <string>

#include "game/program.h"
#include "game/score_rules.h"
#include "game/thegame.h"

namespace tumbrix::game {

namespace {

constexpr int kClockLimit = 32400;  // 9 hours
constexpr int kMoveLimit = 9999;

}  // namespace

void Thegame::tcwnter_Timer() {
    const LevelRow& row = levelRow(state_.currentlevel);
    // Seconds stop at the limit, and the test below then runs on the tick that reaches it.
    if (game_.clockseconds < kClockLimit) ++game_.clockseconds;
    const CurveScore time = scoreAt(row.time, game_.clockseconds);
    state_.timescore = static_cast<std::int16_t>(time.score);
    tim_->setForeColor(time.colour);
    tims_->setForeColor(time.colour);

    // At the limit the caption is fixed text and the timer is disabled, so this is the clock's
    // last tick. The time score is still set from the curve at 32400 first.
    if (game_.clockseconds >= kClockLimit) {
        tim_->setCaption("8:59:59");
        tcwnter_->setEnabled(false);
    } else {
        tim_->setCaption(timeText(game_.clockseconds));
    }
    tims_->setCaption(std::to_string(state_.timescore));
    showLevelScore(row);
}

int Thegame::turnScoring() {
    const LevelRow& row = levelRow(state_.currentlevel);
    // Past 9999 the count stays put, yet each turn still rescores, at the curve's value for 9999.
    if (game_.movecount != kMoveLimit) ++game_.movecount;
    const CurveScore moves = scoreAt(row.moves, game_.movecount);
    state_.movesscore = static_cast<std::int16_t>(moves.score);
    mov_->setForeColor(moves.colour);
    movs_->setForeColor(moves.colour);
    mov_->setCaption(std::to_string(game_.movecount));
    movs_->setCaption(std::to_string(state_.movesscore));
    return showLevelScore(row);
}

int Thegame::showLevelScore(const LevelRow& row) {
    // For example, a time score of 1200 and a moves score of 1800 give a level score of 3000.
    const int level = state_.timescore + state_.movesscore;
    levls_->setForeColor(levelScoreColour(level, row.levelmax));
    levls_->setCaption(std::to_string(level));
    playerPanelUpdate(level);
    return level;
}

void Thegame::playerPanelUpdate(int levelScore) {
    // The player panel changes only for a player who has a record in the score file.
    if (state_.hasrecord != 1) return;
    const int levelmax = levelRow(state_.currentlevel).levelmax;
    platform::Rgb colour;
    double total;
    // The maximum is tested first, so a maximum that also beats the record shows green. With a
    // record of 1900, a score of 2500 takes the lavender branch, and 1500 takes yellow, leaving
    // the stored total shown.
    if (levelScore == levelmax) {
        colour = kGreen;
        total = totalWithLevelScore(state_, levelScore);
    } else if (levelScore > state_.levelrecord) {
        colour = kPaleLavender;
        total = totalWithLevelScore(state_, levelScore);
    } else {
        colour = kYellow;
        total = state_.totalrecord;
    }
    yours_->setForeColor(colour);
    yourps_->setForeColor(colour);
    yourps_->setCaption(wholeNumberText(total));
}

}  // namespace tumbrix::game
