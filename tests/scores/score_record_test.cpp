/*
 * Checks the score record helpers through the text they produce: five-character number fields,
 * 25-character padded names, the 155-character empty and marker records, and group replacement
 * with its level and total sums. The substrings compared show the layout: the name at 0..24, then
 * thirteen levels of ten characters each, a time field followed by a moves field. Each record here
 * is built only through the helpers. wellFormed is tried on records the helpers make and on copies
 * edited to break their length or a field.
 */
#include <gtest/gtest.h>

#include <string>

#include "scores/score_record.h"

namespace tumbrix::scores {
namespace {

// Each case runs in both directions, so the table holds fieldText and fieldValue to be inverses on
// 0..9999. For example, 350 is written as two blanks and "350", and it is read back past those
// blanks.
TEST(ScoreRecordTest, FieldsAreWrittenRightAlignedAndReadPastLeadingBlanks) {
    struct Case {
        int value;
        const char* text;
    };
    for (const Case& c : {Case{0, "    0"}, Case{350, "  350"}, Case{1500, " 1500"}, Case{4200, " 4200"},
                          Case{9999, " 9999"}}) {
        EXPECT_EQ(fieldText(c.value), c.text) << c.value;
        EXPECT_EQ(fieldValue(c.text), c.value) << c.text;
    }
    EXPECT_EQ(fieldValue(" 0000"), 0);
    EXPECT_EQ(fieldValue("     "), 0) << "no digits";
    EXPECT_EQ(fieldValue("  12x"), 12) << "digits up to the first other character";
    // 99999 is the largest five-character field, so reading any field stays far inside int.
    EXPECT_EQ(fieldValue("99999"), 99999) << "five digits never overflow";
    // Values out of range are clamped, not wrapped: -5 is written as 0 and 123456 as 9999.
    EXPECT_EQ(fieldText(-5), "    0") << "values are held to 0..9999";
    EXPECT_EQ(fieldText(123456), " 9999");
}

// Names are padded with blanks to 25 characters, so a trailing blank makes no difference. Case and
// leading blanks still tell two players apart, and a longer name keeps only its first 25
// characters.
TEST(ScoreRecordTest, PaddedNamesMakeTheSamePlayerOnlyWhenEqualToTheLastCharacter) {
    EXPECT_EQ(paddedName("Ann"), "Ann" + std::string(22, ' '));
    EXPECT_EQ(paddedName("Ann"), paddedName("Ann "));
    EXPECT_NE(paddedName("Ann"), paddedName("ann"));
    EXPECT_NE(paddedName("Ann"), paddedName(" Ann"));
    const std::string full = "Abcdefghijklmnopqrstuvwxy";
    EXPECT_EQ(paddedName(full), full);
    EXPECT_EQ(paddedName(full + "z"), full);
    // The tab and byte 0x81 each become '?', so the name keeps one character per input byte: four
    // characters, then 21 blanks.
    EXPECT_EQ(paddedName("A\tB\x81"), "A?B?" + std::string(21, ' '));
    EXPECT_EQ(trimmedName("Ann Lee" + std::string(18, ' ')), "Ann Lee");
    EXPECT_EQ(trimmedName(std::string(25, ' ')), "");
}

// The empty record's fields read " 0000" with leading zeros, unlike fieldText(0)'s "    0", and
// isFree recognises the whole record.
TEST(ScoreRecordTest, EmptyAndMarkerRecordsAre155Characters) {
    EXPECT_EQ(emptyRecord().size(), 155u);
    EXPECT_EQ(emptyRecord().substr(0, 25), std::string(25, '_'));
    EXPECT_EQ(emptyRecord().substr(25, 10), " 0000 0000");
    EXPECT_TRUE(isFree(emptyRecord()));
    EXPECT_EQ(markerRecord().size(), 155u);
    EXPECT_FALSE(wellFormed(markerRecord())) << "the marker is never read as a score record";
}

// Traced: level 1 holds 200+300=500, level 2 holds 600+900=1500 and level 13 holds 4+9999=10003.
// The other ten levels stay 0, so the total is 12003.
TEST(ScoreRecordTest, GroupReplacementChangesOneLevelAndTheTotalFollows) {
    std::string r = newPlayerRecord(paddedName("Ann"));
    r = groupReplacement(r, 1, 200, 300);
    r = groupReplacement(r, 2, 600, 900);
    r = groupReplacement(r, 13, 4, 9999);
    EXPECT_EQ(r.size(), 155u);
    EXPECT_EQ(r.substr(25, 20), "  200  300  600  900");
    // Level 13 starts at 25 + 12*10 = 145 and fills the record's last ten characters.
    EXPECT_EQ(r.substr(145), "    4 9999");
    EXPECT_EQ(recordLevelScore(r, 1), 500);
    EXPECT_EQ(recordLevelScore(r, 2), 1500);
    EXPECT_EQ(timeScore(r, 13), 4);
    EXPECT_EQ(movesScore(r, 13), 9999);
    EXPECT_EQ(recordLevelScore(r, 7), 0);
    EXPECT_DOUBLE_EQ(recordTotal(r), 2000 + 10003);
    EXPECT_TRUE(wellFormed(r));
}

TEST(ScoreRecordTest, OnlyRecordsAsTheGameWritesThemAreWellFormed) {
    const std::string good = groupReplacement(newPlayerRecord(paddedName("Ann")), 3, 1, 42);
    ASSERT_TRUE(wellFormed(good));
    // with overwrites characters in place, so each broken copy keeps length 155 unless its case
    // changes the length on purpose.
    auto with = [&](std::size_t at, const std::string& part) { return std::string(good).replace(at, part.size(), part); };
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"short", good.substr(0, 154)},
        {"long", good + " "},
        {"empty", ""},
        {"letters in a field", with(25, "  abc")},
        {"blank field", with(25, "     ")},
        {"digits then blank", with(25, " 12 3")},
        {"sign", with(25, "  -12")},
        {"above 9999", with(150, "10000")},
        {"control character in the name", with(2, "\n")},
    };
    for (const Case& c : cases) EXPECT_FALSE(wellFormed(c.text)) << c.what;
    // Zeros count as digits, so "00042" passes where " 12 3" does not.
    EXPECT_TRUE(wellFormed(with(25, "00042"))) << "leading zeros are digits";
}

}  // namespace
}  // namespace tumbrix::scores
