/*
 * Tests the scoring rules on the level table's curves. scoreAt is checked on a level's moves or
 * time curve, levelScoreColour against a level maximum, and timeText formatting seconds as a
 * clock. The curve cases sit at each boundary: the last count in the hold, the first count after
 * it, the last nonzero score and the first zero.
 */
#include "game/score_rules.h"

#include <string>

#include <gtest/gtest.h>

namespace tumbrix::game {
namespace {

TEST(ScoreRules, CurveBoundaries) {
    enum Which { Moves, Time };
    struct Case {
        int level;
        Which curve;
        int count;
        int score;
        platform::Rgb colour;
    };
    // Level 13 moves hold 4200 through count 60 and then lose 35 a count, so 179 gives 4200 -
    // 35*119 = 35 and 180 gives 0. The time curve loses 4 a second after 330, so 1029 gives 2800 -
    // 4*699 = 4.
    const Case cases[] = {
        {1, Time, 1, 200, kGreen},     {1, Time, 4, 200, kGreen},       {1, Time, 5, 150, kYellow},
        {1, Time, 6, 100, kYellow},    {1, Time, 7, 50, kYellow},       {1, Time, 8, 0, kRed},
        {1, Moves, 1, 300, kGreen},    {1, Moves, 2, 300, kGreen},      {1, Moves, 3, 200, kYellow},
        {1, Moves, 4, 100, kYellow},   {1, Moves, 5, 0, kRed},
        {13, Moves, 60, 4200, kGreen}, {13, Moves, 61, 4165, kYellow},  {13, Moves, 179, 35, kYellow},
        {13, Moves, 180, 0, kRed},
        {13, Time, 330, 2800, kGreen}, {13, Time, 331, 2796, kYellow},  {13, Time, 1029, 4, kYellow},
        {13, Time, 1030, 0, kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + (c.curve == Moves ? " moves " : " time ") +
                     std::to_string(c.count));
        const LevelRow& row = levelRow(c.level);
        // The case's enum chooses which of the row's two curves is scored.
        const CurveScore got = scoreAt(c.curve == Moves ? row.moves : row.time, c.count);
        EXPECT_EQ(got.score, c.score);
        EXPECT_EQ(got.colour, c.colour);
    }
}

TEST(ScoreRules, LevelScoreColour) {
    struct Case {
        int score;
        platform::Rgb colour;
    };
    // Only the full maximum is green, any score from 1 up to max - 1 is yellow, and zero is red.
    const Case cases[] = {{1500, kGreen}, {1499, kYellow}, {1, kYellow}, {0, kRed}};
    for (const Case& c : cases) EXPECT_EQ(levelScoreColour(c.score, 1500), c.colour) << c.score;
}

TEST(ScoreRules, TimeText) {
    struct Case {
        int seconds;
        const char* text;
    };
    // Hours are not padded, while minutes and seconds take two digits; for example, 7509 = 2*3600
    // + 5*60 + 9 gives "2:05:09".
    const Case cases[] = {
        {0, "0:00:00"},    {7, "0:00:07"},    {59, "0:00:59"},   {60, "0:01:00"},
        {599, "0:09:59"},  {600, "0:10:00"},  {750, "0:12:30"},  {3600, "1:00:00"},
        {3661, "1:01:01"}, {7509, "2:05:09"}, {32399, "8:59:59"},
    };
    for (const Case& c : cases) EXPECT_EQ(timeText(c.seconds), c.text) << c.seconds;
}

}  // namespace
}  // namespace tumbrix::game
