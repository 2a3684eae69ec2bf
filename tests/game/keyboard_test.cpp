// The keyboard on the game screen reaches only the buttons the player sees:
// of the Start buttons and of the sound pair sharing one place, the front one.
#include <algorithm>

#include "game_fixture.h"

namespace tumbrix::game {
namespace {

std::vector<std::string> reached(const std::vector<std::string>& round, std::vector<std::string> names) {
    std::erase_if(names, [&](const std::string& n) { return std::find(round.begin(), round.end(), n) == round.end(); });
    return names;
}

struct StartCase {
    int level;
    const char* front;
    bool enterStarts;  // the default button strt is the front one
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << "level " << c.level; }

class StartKeys : public GameScreenTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartKeys, OnlyTheStartButtonInFrontTakesTheKeyboard) {
    const StartCase& c = GetParam();
    Thegame& screen = open(c.level);
    std::vector<std::string> starts;
    for (platform::Button* b : {&screen.strt(), &screen.strt1(), &screen.strt2()})
        b->onClick = [&starts, b] { starts.push_back(b->name()); };

    testkit::pressKey(screen.screen(), Qt::Key_Return);
    EXPECT_EQ(starts, c.enterStarts ? std::vector<std::string>{"strt"} : std::vector<std::string>{});
    starts.clear();

    const auto round = testkit::tabRound(screen.screen());
    EXPECT_EQ(reached(round, {"strt", "strt1", "strt2"}), (std::vector<std::string>{c.front}));
    ASSERT_TRUE(testkit::tabTo(*screen.screen().find(c.front)));
    testkit::pressKey(screen.screen(), Qt::Key_Space);
    testkit::pressKey(screen.screen(), Qt::Key_Return);
    EXPECT_EQ(starts, (std::vector<std::string>{c.front, c.front}));
}

INSTANTIATE_TEST_SUITE_P(Levels, StartKeys,
                         ::testing::Values(StartCase{1, "strt", true}, StartCase{10, "strt1", false},
                                           StartCase{12, "strt2", false}));

TEST_F(GameScreenTest, TheKeyboardReachesOnlyTheSoundButtonInFront) {
    Thegame& screen = open(1);
    EXPECT_EQ(reached(testkit::tabRound(screen.screen()), {"mutoo", "swnd"}), (std::vector<std::string>{"mutoo"}));

    // Mute clicked: it keeps the focus, now behind the sound button, and
    // Space no longer reaches it.
    testkit::click(screen.mutoo());
    ASSERT_EQ(program.state.soundoff, 1);
    ASSERT_EQ(screen.screen().focusControl(), &screen.mutoo());
    testkit::pressKey(screen.screen(), Qt::Key_Space);
    EXPECT_EQ(program.state.soundoff, 1);

    EXPECT_EQ(reached(testkit::tabRound(screen.screen()), {"mutoo", "swnd"}), (std::vector<std::string>{"swnd"}));
    ASSERT_TRUE(testkit::tabTo(screen.swnd()));
    testkit::pressKey(screen.screen(), Qt::Key_Space);
    EXPECT_EQ(program.state.soundoff, 0);
    EXPECT_EQ(screen.screen().controlAt(screen.mutoo().left() + 15, screen.mutoo().top() + 15), &screen.mutoo());
}

}  // namespace
}  // namespace tumbrix::game
