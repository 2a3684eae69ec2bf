// The pointer the player sees over each control of each screen, as the
// window resolves it under the mouse: a control's own pointer wherever the
// player can see and use it, however it came into view (its own showing, its
// frame's, its screen's), and the screen's own over a disabled control and
// all over a screen that a dialog holds.
#include <QCursor>
#include <QWidget>
#include <cctype>
#include <filesystem>
#include <functional>
#include <set>

#include "front_end_fixture.h"
#include "platform/qt/paint.h"
#include "platform/qt/screen_window.h"
#include "scores/besttime.h"
#include "scores/congrat.h"
#include "scores/score_screens.h"
#include "support/play.h"

namespace tumbrix::frontend {
namespace {

using platform::Control;
using platform::Screen;
using platform::detail::cursorFor;
using platform::detail::windowOf;

std::string nameOf(const Control& c) {
    std::string name = c.screen().name() + "." + c.name();
    if (c.index() >= 0) name += "(" + std::to_string(c.index()) + ")";
    return name;
}

// What the player should see over `c`: its own pointer while it and its
// screen take the pointer, the screen's otherwise. A text box shows the text
// pointer of its line.
QCursor wantedOver(const Control& c) {
    if (!c.screen().takesInput() || !c.usable()) return cursorFor(c.screen().cursor());
    if (dynamic_cast<const platform::TextBox*>(&c)) return QCursor(Qt::IBeamCursor);
    return cursorFor(c.cursor());
}

class PointerTest : public FrontEndTest {
public:
    // The ways to a state, for the table of cases.
    using FrontEndTest::levelChooser;
    using FrontEndTest::scoreFile;
    using FrontEndTest::startAndWait;

    scores::ScoreScreens scoreScreens{program};

    game::Thegame& openLevel(int level) {
        testkit::click(levelChooser().imgl(level));
        return *game();
    }
    Entername& openNameDialog() {
        storeRecords({player("Bob"), player("Ann")});
        testkit::click(openLevel(2).namlb());
        return *nameDialog();
    }
    // A level from Start to the reveal: its turn buttons in play.
    game::Thegame& playLevel(int level) {
        game::Thegame& screen = openLevel(level);
        testkit::addSpreadDraws(rt.random, 2000, 4u);
        testkit::click(screen.strt());
        for (int ms = 0; ms < 60000 && !screen.turnButton("lb4").visible(); ms += 100) rt.advance(100);
        EXPECT_TRUE(screen.turnButton("lb4").visible()) << "the shuffle ends";
        return screen;
    }
    // Level 1 won the shortest way back: the new-score dialog opens over the
    // game screen it holds.
    void winLevelOne() {
        game::Thegame& screen = playLevel(1);
        ASSERT_FALSE(testkit::playWayBack(screen, rt, 20).empty()) << "the shuffle leaves the board mixed";
        ASSERT_NE(scoreScreens.congrat.find(), nullptr) << "the win opens the new-score dialog";
        EXPECT_FALSE(screen.screen().enabled());
    }

    // Moves the mouse to the middle of every control in view on the shown
    // screens and checks the pointer the window shows there. Gives the
    // controls seen with a pointer of their own.
    std::set<std::string> sweep() {
        std::set<std::string> own;
        std::vector<Screen*> shown;
        if (Welcm* w = front.welcm.find()) shown.push_back(&w->screen());
        if (Abwt* a = front.abwt.find()) shown.push_back(&a->screen());
        if (game::Thegame* screen = game()) shown.push_back(&screen->screen());
        if (Entername* d = nameDialog()) shown.push_back(&d->screen());
        if (scores::Congrat* c = scoreScreens.congrat.find()) shown.push_back(&c->screen());
        if (scores::Besttime* b = scoreScreens.besttime.find()) shown.push_back(&b->screen());
        for (Screen* s : shown) {
            if (!s->visible()) continue;
            QWidget* viewport = windowOf(*s)->viewport();
            for (const auto& c : s->controls()) {
                const platform::Place p = c->screenPlace();
                const int x = p.left + p.width / 2;
                const int y = p.top + p.height / 2;
                if (!c->showing() || c->covered() || x >= s->width() || y >= s->height()) continue;
                testkit::moveTo(*s, x, y);
                const QCursor wanted = wantedOver(*c);
                EXPECT_TRUE(viewport->cursor() == wanted)
                    << nameOf(*c) << " shows pointer shape " << viewport->cursor().shape() << ", not "
                    << wanted.shape() << " (\"" << (wanted == cursorFor(c->cursor()) ? c->cursor() : s->cursor())
                    << "\")";
                if (wanted == cursorFor(c->cursor()) && c->cursor() != s->cursor()) {
                    own.insert(nameOf(*c));
                    own.insert(s->name() + "." + c->name());  // an array by its name
                }
            }
        }
        return own;
    }
};

struct PointerCase {
    const char* state;
    std::function<void(PointerTest&)> reach;
    // Controls that must be among those seen with their own pointer.
    std::vector<std::string> own;
};
void PrintTo(const PointerCase& c, std::ostream* os) { *os << c.state; }

class PointerOverEveryControl : public PointerTest, public ::testing::WithParamInterface<PointerCase> {};

TEST_P(PointerOverEveryControl, IsItsOwnWhileItIsInViewAndTakesThePointer) {
    const PointerCase& c = GetParam();
    c.reach(*this);
    const std::set<std::string> own = sweep();
    for (const std::string& name : c.own) EXPECT_TRUE(own.count(name)) << name << " shows no pointer of its own";
}

std::vector<std::string> levelButtons() {
    std::vector<std::string> names;
    for (int level = 1; level <= game::kLevelCount; ++level) names.push_back("welcm.imgl" + std::to_string(level));
    return names;
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PointerOverEveryControl,
    ::testing::Values(
        PointerCase{"title", [](PointerTest& t) { t.startAndWait(); },
                    {"welcm.play", "welcm.aboute", "welcm.instructo", "welcm.quit"}},
        PointerCase{"title's quit box", [](PointerTest& t) { testkit::click(*t.startAndWait().quit); },
                    {"welcm.yesquit", "welcm.noquit"}},
        PointerCase{"level chooser", [](PointerTest& t) { t.levelChooser(); }, levelButtons()},
        PointerCase{"about box", [](PointerTest& t) { testkit::click(*t.startAndWait().aboute); },
                    {"abwt.closeabout"}},
        PointerCase{"tour from the title", [](PointerTest& t) { testkit::click(*t.startAndWait().instructo); },
                    {"Thegame.instnext", "Thegame.instclose"}},
        PointerCase{"game screen", [](PointerTest& t) { t.openLevel(4); },
                    {"Thegame.namlb", "Thegame.qutt", "Thegame.slctlev", "Thegame.instrctbton", "Thegame.strt",
                     "Thegame.scoro", "Thegame.mutoo"}},
        PointerCase{"game screen's quit box", [](PointerTest& t) { testkit::click(t.openLevel(4).qutt()); },
                    {"Thegame.yesquit", "Thegame.noquit"}},
        PointerCase{"tour from a game", [](PointerTest& t) { testkit::click(t.openLevel(4).instrctbton()); },
                    {"Thegame.instnext", "Thegame.instclose"}},
        PointerCase{"name dialog over the held game screen", [](PointerTest& t) { t.openNameDialog(); },
                    {"entername.okname", "entername.cnclname"}},
        PointerCase{"name dialog's note", [](PointerTest& t) { testkit::click(*t.openNameDialog().okname); },
                    {"entername.closnote"}},
        PointerCase{"play on a cube level", [](PointerTest& t) { t.playLevel(4); },
                    {"Thegame.lb3", "Thegame.lb4", "Thegame.ub43", "Thegame.ub44", "Thegame.f33",
                     "Thegame.f44"}},
        PointerCase{"new-score dialog over the held game screen", [](PointerTest& t) { t.winLevelOne(); },
                    {"congrat.okcongrat"}},
        PointerCase{"score window", [](PointerTest& t) { testkit::click(t.openLevel(4).scoro()); },
                    {"besttime.slectname", "besttime.closebest", "besttime.lv1", "besttime.lvtotal"}},
        PointerCase{"score window's file note",
                    [](PointerTest& t) {
                        game::Thegame& screen = t.openLevel(4);
                        std::filesystem::remove(t.scoreFile());
                        std::filesystem::create_directory(t.scoreFile());
                        testkit::click(screen.scoro());
                    },
                    {"besttime.closfilenote"}}),
    [](const ::testing::TestParamInfo<PointerCase>& info) {
        std::string name;
        for (const char* c = info.param.state; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

}  // namespace
}  // namespace tumbrix::frontend
