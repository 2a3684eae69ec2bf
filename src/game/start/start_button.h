#pragma once
// The three Start buttons: strt, strt1 and strt2, each beginning the levels
// whose row in the level table names it. One frame serves all three: sound,
// "Target", locks, blanks hidden, player panel, the solved board of the
// level, and the hand-over to the shuffle.

#include "game/level_table.h"

namespace tumbrix::game {
class Thegame;
}

namespace tumbrix::game::start {

// What sets one Start apart from the others.
struct StartRule {
    // The button, which begins only the levels whose row names it. The three
    // buttons share one place, and the ones behind can still be reached
    // (keyboard focus), so a click on any other level changes nothing.
    StartButton button;
    // "Max. Score" for every named player, not only one with a stored record.
    bool maxScoreForEveryName;
};

inline constexpr StartRule kStrtRule{StartButton::Strt, false};
inline constexpr StartRule kStrt1Rule{StartButton::Strt1, true};
inline constexpr StartRule kStrt2Rule{StartButton::Strt2, true};

// The click on a Start button.
void startClick(Thegame& screen, const StartRule& rule);

// Puts the three Starts on the built game screen.
void attach(Thegame& screen);

}  // namespace tumbrix::game::start
