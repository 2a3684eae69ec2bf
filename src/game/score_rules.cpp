/*
 * Score arithmetic and text formatting for the score labels; nothing here touches a screen or
 * keeps state.
 */
#include "game/score_rules.h"

#include <cstdio>

#include "game/program_state.h"

namespace tumbrix::game {

CurveScore scoreAt(const ScoreCurve& curve, int count) {
    // The curve holds flat at max through hold, then falls by slope per count up to cutoff. With
    // max 100, hold 10 and slope 5, a count of 14 gives 80, yellow.
    if (count <= curve.hold) return {curve.max, kGreen};
    if (count <= curve.cutoff) return {curve.max - curve.slope * (count - curve.hold), kYellow};
    return {0, kRed};
}

platform::Rgb levelScoreColour(int levelScore, int levelmax) {
    if (levelScore == levelmax) return kGreen;
    if (levelScore > 0 && levelScore < levelmax) return kYellow;
    return kRed;
}

double totalWithLevelScore(const ProgramState& state, int levelScore) {
    return state.totalrecord - state.levelrecord + levelScore;
}

std::string wholeNumberText(double value) {
    char text[64];
    // %.15g prints whole numbers of up to 15 digits with no decimal point.
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

std::string timeText(int seconds) {
    const int h = seconds / 3600;
    const int m = (seconds % 3600) / 60;
    const int s = seconds % 60;
    std::string text = std::to_string(h);
    text += m < 10 ? ":0" : ":";
    text += std::to_string(m);
    text += s < 10 ? ":0" : ":";
    text += std::to_string(s);
    return text;
}

}  // namespace tumbrix::game
