#pragma once
// The three Start buttons: strt (levels 1 to 9), strt1 (10 and 11) and strt2
// (12 and 13). One frame serves all three: sound, "Target", locks, blanks
// hidden, player panel, the solved board of the level, and the hand-over to
// the shuffle.

namespace tumbrix::game {
class Thegame;
}

namespace tumbrix::game::start {

// What sets one Start apart from the others.
struct StartRule {
    // The levels this Start begins. The three buttons share one place, and
    // the ones behind can still be reached (keyboard focus), so a click on
    // any other level changes nothing.
    int firstLevel;
    int lastLevel;
    // "Max. Score" for every named player, not only one with a stored record.
    bool maxScoreForEveryName;
};

inline constexpr StartRule kStrtRule{1, 9, false};
inline constexpr StartRule kStrt1Rule{10, 11, true};
inline constexpr StartRule kStrt2Rule{12, 13, true};

// The click on a Start button.
void startClick(Thegame& screen, const StartRule& rule);

// Puts the three Starts on the built game screen.
void attach(Thegame& screen);

}  // namespace tumbrix::game::start
