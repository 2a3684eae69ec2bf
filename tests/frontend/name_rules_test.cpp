// OK's rule for a name longer than the text box lets the player type (one a
// program put there): it is checked as it is stored, cut to 25 characters,
// and one cut to the underscores of a free record, which would hide its
// game, is no name.
#include <gtest/gtest.h>

#include "frontend/name_rules.h"
#include "scores/score_record.h"

namespace tumbrix::frontend {
namespace {

struct LongNameCase {
    const char* what;
    std::string typed;
    bool accepted;
};
void PrintTo(const LongNameCase& c, std::ostream* os) { *os << c.what; }

class LongName : public ::testing::TestWithParam<LongNameCase> {};

TEST_P(LongName, IsCheckedAsItIsStored) {
    const LongNameCase& c = GetParam();
    const NameAnswer answer = validateName(NameLayout::ListAndBox, "", false, c.typed);
    EXPECT_EQ(answer.accepted, c.accepted);
    EXPECT_EQ(answer.message, c.accepted ? "" : "You did not enter your name!");
    EXPECT_EQ(answer.name, c.accepted ? c.typed : "");
}

INSTANTIATE_TEST_SUITE_P(NameRules, LongName,
                         ::testing::Values(LongNameCase{"26 underscores", std::string(26, '_'), false},
                                           LongNameCase{"underscores, then a name", scores::kFreeName + "Zed", false},
                                           LongNameCase{"underscores, then a blank", scores::kFreeName + " ", false},
                                           LongNameCase{"a name", "Zed", true}));

}  // namespace
}  // namespace tumbrix::frontend
