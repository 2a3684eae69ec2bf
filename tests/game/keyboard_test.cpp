// The keyboard on the game screen reaches only the buttons the player sees:
// of the Start buttons and of the sound pair sharing one place, the front
// one. A button the game disables for a moment keeps it, held; it is never
// left on one the game has hidden or covered.
#include <algorithm>

#include "game_fixture.h"
#include "support/play.h"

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

    // Mute clicked: Sound comes in front in its place and takes the
    // keyboard, and Space presses it.
    testkit::click(screen.mutoo());
    ASSERT_EQ(program.state.soundoff, 1);
    EXPECT_EQ(screen.screen().focusControl(), &screen.swnd());
    EXPECT_EQ(reached(testkit::tabRound(screen.screen()), {"mutoo", "swnd"}), (std::vector<std::string>{"swnd"}));
    ASSERT_TRUE(testkit::tabTo(screen.swnd()));
    testkit::pressKey(screen.screen(), Qt::Key_Space);
    EXPECT_EQ(program.state.soundoff, 0);
    EXPECT_EQ(screen.screen().controlAt(screen.mutoo().left() + 15, screen.mutoo().top() + 15), &screen.mutoo());
    EXPECT_EQ(screen.screen().focusControl(), &screen.mutoo());
}

// The keyboard shows where it is, on the button the player sees: its name,
// or "nowhere".
std::string keyboardSeen(const platform::Screen& screen) {
    auto* b = dynamic_cast<platform::Button*>(screen.focusControl());
    if (!b) return "nowhere";
    return testkit::focusMarkShows(testkit::grab(screen), *b) ? b->name() : b->name() + " without its mark";
}

// Start pressed, by a click or from the keyboard, keeps the keyboard, held,
// with its mark, while the shuffle runs: keys reach nothing meanwhile (no
// quit box). As play opens, the keyboard goes on, as Tab would, to the
// level's first turn arrow, which Enter then turns.
struct StartPress {
    const char* what;
    void (*press)(Thegame&);
};

void PrintTo(const StartPress& c, std::ostream* os) { *os << c.what; }

class StartPressed : public GameScreenTest, public ::testing::WithParamInterface<StartPress> {};

TEST_P(StartPressed, TheKeyboardWaitsOnStartAndGoesOnToTheFirstTurnArrow) {
    testkit::addSpreadDraws(rt.random, 2000, 4242u);
    Thegame& screen = open(1);
    const platform::Screen& keys = screen.screen();
    ASSERT_EQ(testkit::activeScreen({&keys}), &keys);
    platform::Button& arrow = screen.turnButton("lb3");

    GetParam().press(screen);
    ASSERT_FALSE(screen.strt().enabled()) << "Start was not pressed";
    EXPECT_EQ(keyboardSeen(keys), "strt");
    EXPECT_EQ(testkit::marksShown(testkit::grab(keys), keys), std::vector<std::string>{"strt"});
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) testkit::pressKey(keys, key);
    EXPECT_FALSE(screen.quitframe().visible()) << "a key during the shuffle reached Quit";

    for (int ms = 0; ms < 60000 && !(arrow.visible() && screen.slctlev().enabled()); ms += 100) rt.advance(100);
    ASSERT_TRUE(arrow.visible() && screen.slctlev().enabled()) << "the shuffle ends";
    EXPECT_EQ(keyboardSeen(keys), "lb3");
    EXPECT_EQ(testkit::marksShown(testkit::grab(keys), keys), std::vector<std::string>{"lb3"});
    ASSERT_GE(testkit::shortestWayBack(1, program.game.block(1), program.game.targetstate).size(), 2u);
    testkit::pressKey(keys, Qt::Key_Return);
    rt.advance(300);
    EXPECT_EQ(screen.mov().caption(), "1");
}

INSTANTIATE_TEST_SUITE_P(
    Keyboard, StartPressed,
    ::testing::Values(StartPress{"clicked", [](Thegame& s) { testkit::click(s.strt()); }},
                      StartPress{"Enter, for the default button",
                                 [](Thegame& s) { testkit::pressKey(s.screen(), Qt::Key_Return); }},
                      StartPress{"Space, once Tab reached it",
                                 [](Thegame& s) {
                                     ASSERT_TRUE(testkit::tabTo(s.strt()));
                                     testkit::pressKey(s.screen(), Qt::Key_Space);
                                 }}));

// From the keyboard alone: Enter starts level 1, Tab reaches the first turn
// arrow, and each Enter there turns its line once the last turn is over.
// During a turn, the arrow keeps the keyboard, with its mark.
TEST_F(GameScreenTest, AKeyboardPlayerTurnsTheSameLineAgain) {
    testkit::addSpreadDraws(rt.random, 2000, 4242u);
    Thegame& screen = open(1);
    const platform::Screen& keys = screen.screen();
    ASSERT_EQ(testkit::activeScreen({&keys}), &keys);
    platform::Button& arrow = screen.turnButton("lb3");
    testkit::pressKey(keys, Qt::Key_Return);
    for (int ms = 0; ms < 60000 && !(arrow.visible() && screen.slctlev().enabled()); ms += 100) rt.advance(100);
    ASSERT_TRUE(arrow.visible() && screen.slctlev().enabled()) << "the shuffle ends";
    // Neither turn wins the game.
    ASSERT_GE(testkit::shortestWayBack(1, program.game.block(1), program.game.targetstate).size(), 2u);

    ASSERT_TRUE(testkit::tabTo(arrow));
    for (const char* moves : {"1", "2"}) {
        ASSERT_EQ(keyboardSeen(keys), "lb3");
        testkit::pressKey(keys, Qt::Key_Return);
        EXPECT_EQ(testkit::marksShown(testkit::grab(keys), keys), std::vector<std::string>{"lb3"})
            << "during turn " << moves;
        rt.advance(260);
        EXPECT_EQ(screen.mov().caption(), moves);
    }
    EXPECT_EQ(keyboardSeen(keys), "lb3");
}

}  // namespace
}  // namespace tumbrix::game
