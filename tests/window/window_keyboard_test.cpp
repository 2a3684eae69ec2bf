// A game played from the keyboard alone in a real window, the keys coming
// through the X server: a button the game disables for a moment keeps the
// keyboard, and a key pressed meanwhile reaches no other button; it is
// never left on one the game has hidden or covered; and its mark shows on
// the desktop where it is.
#include <QEvent>

#include "game/turn_button_table.h"
#include "platform/qt/screen_window.h"
#include "support/play.h"
#include "window/real_window.h"

namespace tumbrix::frontend {
namespace {

// Counts the keys pressed in a window.
class KeyCount final : public QObject {
public:
    int presses = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) ++presses;
        return false;
    }
};

// A key pressed on the keyboard (xdotool's name for it), waited for until
// the screen's window has taken it; false when it never came.
bool pressTakenBy(const platform::Screen& screen, const QString& key) {
    auto* window = platform::detail::windowOf(screen);
    if (!window) return false;
    KeyCount count;
    window->installEventFilter(&count);
    xdotool({"key", key});
    const bool taken = waitFor([&] { return count.presses > 0; });
    window->removeEventFilter(&count);
    return taken;
}

// Whether the screen shows the focus mark on `button` on the desktop, once
// the toolkit and the window manager are done.
bool markShowsOn(const platform::Button& button) {
    return waitFor([&] { return testkit::focusMarkShows(shownOnDesktop(button.screen()), button); });
}

// Enter starts the level and Tab reaches a turn arrow. Each round, Enter
// there turns the line, and Enter again, a moment later, turns it again
// where the turn is over, and otherwise reaches no button: no quit box
// opens. Through each turn the arrow keeps the keyboard, with its mark, and
// no other button shows one.
struct ArrowCase {
    int level;
    const char* arrow;
    int msBetweenEnters;  // of a round, on the game's clock
    int rounds;
    int turnsPerRound;
};

void PrintTo(const ArrowCase& c, std::ostream* os) {
    *os << "level " << c.level << ", " << c.arrow << ", Enter twice " << c.msBetweenEnters << " ms apart";
}

class TurnArrowFromTheKeyboard : public RealWindowTest, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(TurnArrowFromTheKeyboard, EnterTwiceTurnsTheLineAgainOnlyOnceTheTurnIsOver) {
    const ArrowCase& c = GetParam();
    testkit::addSpreadDraws(rt.random, 2000, 4242u);
    game::Thegame* opened = openLevel(c.level);
    ASSERT_NE(opened, nullptr);
    game::Thegame& screen = *opened;

    xdotool({"key", "Return"});
    ASSERT_TRUE(waitFor([&] { return !screen.strt().enabled(); })) << "Enter did not press Start";
    platform::Button& arrow = screen.turnButton(c.arrow);
    for (int ms = 0; ms < 60000 && !(arrow.visible() && screen.slctlev().enabled()); ms += 100) rt.advance(100);
    ASSERT_TRUE(arrow.visible() && screen.slctlev().enabled()) << "the shuffle ends";
    // No turn wins the game.
    const game::Turn turn = game::findTurnButton(c.arrow)->turn;
    std::vector<std::int16_t> board(program.game.block(c.level).begin(), program.game.block(c.level).end());
    for (int n = 1; n <= c.rounds * c.turnsPerRound; ++n) {
        board = testkit::turnedBoard(c.level, board, turn);
        ASSERT_NE(board, std::vector<std::int16_t>(board.size(), program.game.targetstate)) << "turn " << n;
    }

    ASSERT_TRUE(tabOnKeyboardTo(arrow));
    int moves = 0;
    for (int round = 1; round <= c.rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        EXPECT_TRUE(markShowsOn(arrow)) << "no mark on the arrow before the round";
        for (int enter = 1; enter <= 2; ++enter) {
            if (enter == 2) rt.advance(c.msBetweenEnters);
            const bool turns = arrow.enabled();
            ASSERT_TRUE(pressTakenBy(screen.screen(), "Return")) << "Enter " << enter << " never came";
            if (turns) {
                ASSERT_TRUE(waitFor([&] { return !arrow.enabled(); })) << "Enter did not press the arrow";
            }
            ASSERT_FALSE(screen.quitframe().visible()) << "Enter " << enter << " asked to quit";
            // Seen on the desktop, and drawn by the window on no other button.
            ASSERT_TRUE(markShowsOn(arrow)) << "no mark on the arrow during the turn";
            ASSERT_EQ(testkit::marksShown(testkit::grab(screen.screen()), screen.screen()),
                      std::vector<std::string>{c.arrow});
        }
        for (int ms = 0; ms < 5000 && !arrow.enabled(); ms += 10) rt.advance(10);
        moves += c.turnsPerRound;
        EXPECT_EQ(screen.mov().caption(), std::to_string(moves));
    }
    EXPECT_TRUE(markShowsOn(arrow)) << "no mark on the arrow after the turns";
}

INSTANTIATE_TEST_SUITE_P(Levels, TurnArrowFromTheKeyboard,
                         ::testing::Values(ArrowCase{1, "lb3", 1000, 1, 2}, ArrowCase{4, "lb4", 120, 3, 1},
                                           ArrowCase{9, "db42", 120, 3, 1}),
                         [](const ::testing::TestParamInfo<ArrowCase>& info) {
                             return "Level" + std::to_string(info.param.level);
                         });

// Enter on Mute gives Sound in its place, with the mark, and Enter again
// gives Mute.
TEST_F(RealWindowTest, EnterTwiceOnMuteGivesSoundAndThenMute) {
    game::Thegame* opened = openLevelOne();
    ASSERT_NE(opened, nullptr);
    game::Thegame& screen = *opened;
    ASSERT_TRUE(tabOnKeyboardTo(screen.mutoo()));
    const platform::Place place = screen.mutoo().screenPlace();
    const auto seenThere = [&] {
        return screen.screen().controlAt(place.left + place.width / 2, place.top + place.height / 2);
    };
    for (const int soundoff : {1, 0}) {
        const platform::Button& next = soundoff == 1 ? screen.swnd() : screen.mutoo();
        xdotool({"key", "Return"});
        EXPECT_TRUE(waitFor([&] { return program.state.soundoff == soundoff && seenThere() == &next; }))
            << "Enter did not give " << next.name();
        EXPECT_TRUE(markShowsOn(next)) << "no mark on " << next.name();
    }
}

}  // namespace
}  // namespace tumbrix::frontend
