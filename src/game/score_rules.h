#pragma once
// The score curve, the clock's time text and the colours of the score labels.

#include <string>

#include "game/level_table.h"
#include "platform/types.h"

namespace tumbrix::game {

struct ProgramState;

inline constexpr platform::Rgb kGreen{0, 255, 0};
inline constexpr platform::Rgb kYellow{255, 235, 0};
inline constexpr platform::Rgb kRed{255, 30, 0};
inline constexpr platform::Rgb kPaleLavender{227, 227, 255};

struct CurveScore {
    int score;
    platform::Rgb colour;  // green at max, yellow while falling, red at 0
};

// The score of `curve` after `count` moves or seconds (count >= 0).
CurveScore scoreAt(const ScoreCurve& curve, int count);

// Colour of a level score: green at levelmax, yellow between, red otherwise.
platform::Rgb levelScoreColour(int levelScore, int levelmax);

// The player's total with this level's stored score replaced by `levelScore`.
double totalWithLevelScore(const ProgramState& state, int levelScore);

// A whole number held in double precision as plain decimal text: 4350,
// never "4350.0".
std::string wholeNumberText(double value);

// H:MM:SS with no leading zero on the hours: 7509 gives "2:05:09".
std::string timeText(int seconds);

}  // namespace tumbrix::game
