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
#include <map>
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

// A pointer by the name a row gives it: a drawn pointer by its key, the
// system's arrow, or the text pointer of a text box's line.
QCursor pointer(const std::string& name) {
    if (name == "arrow") return cursorFor("");
    if (name == "text") return QCursor(Qt::IBeamCursor);
    return cursorFor(name);
}

// The pointers of a row: the one over every control in view of a screen,
// under the screen's name, and those over some of its controls, under a
// control's name or an array's.
using Pointers = std::map<std::string, std::string>;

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
    // screens and checks the pointer the window shows there against the
    // row's. Every control the row names must have been in view.
    void sweep(const Pointers& pointers) {
        std::set<std::string> seen;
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
                auto wanted = pointers.find(nameOf(*c));
                if (wanted == pointers.end()) wanted = pointers.find(s->name() + "." + c->name());
                if (wanted != pointers.end()) seen.insert(wanted->first);
                else wanted = pointers.find(s->name());
                if (wanted == pointers.end()) {
                    ADD_FAILURE() << "the row names no pointer for the screen " << s->name();
                    continue;
                }
                EXPECT_TRUE(viewport->cursor() == pointer(wanted->second))
                    << nameOf(*c) << " shows pointer shape " << viewport->cursor().shape() << ", not \""
                    << wanted->second << "\"";
            }
        }
        for (const auto& [name, wanted] : pointers) {
            const bool aControl = name.find('.') != std::string::npos;
            EXPECT_TRUE(!aControl || seen.count(name)) << name << " is not in view";
        }
    }
};

struct PointerCase {
    const char* state;
    std::function<void(PointerTest&)> reach;
    Pointers pointers;
};
void PrintTo(const PointerCase& c, std::ostream* os) { *os << c.state; }

class PointerOverEveryControl : public PointerTest, public ::testing::WithParamInterface<PointerCase> {};

TEST_P(PointerOverEveryControl, IsTheOneOfItsRow) {
    const PointerCase& c = GetParam();
    c.reach(*this);
    sweep(c.pointers);
}

// `pointers` with each of `names` given `pointer`.
Pointers with(Pointers pointers, const std::vector<std::string>& names, const std::string& pointer) {
    for (const std::string& name : names) pointers[name] = pointer;
    return pointers;
}

// `pointers` with `more`.
Pointers with(Pointers pointers, const Pointers& more) {
    pointers.insert(more.begin(), more.end());
    return pointers;
}

// A screen's level buttons, `prefix` and the level, and `others`.
std::vector<std::string> levelButtonsAnd(const std::string& prefix, std::vector<std::string> others) {
    for (int level = 1; level <= game::kLevelCount; ++level) others.push_back(prefix + std::to_string(level));
    return others;
}

// Over a screen that a dialog holds, its own pointer everywhere.
const Pointers kHeldGame{{"Thegame", "arrow"}};
const Pointers kTitle = with({{"welcm", "arrow/green"}},
                             {"welcm.play", "welcm.aboute", "welcm.instructo", "welcm.quit"}, "hand");
const Pointers kTour = with({{"Thegame", "arrow"}}, {"Thegame.instnext", "Thegame.instclose"}, "hand");
const Pointers kGameScreen = with({{"Thegame", "arrow"}},
                                  {"Thegame.namlb", "Thegame.qutt", "Thegame.slctlev", "Thegame.instrctbton",
                                   "Thegame.strt", "Thegame.scoro", "Thegame.mutoo"},
                                  "hand");
const Pointers kScoreWindow =
    with(with(kHeldGame, {{"besttime", "arrow"}}),
         levelButtonsAnd("besttime.lv", {"besttime.lvtotal", "besttime.slectname", "besttime.closebest"}), "hand");

INSTANTIATE_TEST_SUITE_P(
    Screens, PointerOverEveryControl,
    ::testing::Values(
        PointerCase{"title", [](PointerTest& t) { t.startAndWait(); }, kTitle},
        PointerCase{"title's quit box", [](PointerTest& t) { testkit::click(*t.startAndWait().quit); },
                    with(with(kTitle, {"welcm.yesquit", "welcm.noquit"}, "hand"), {"welcm.quitlabel"}, "arrow")},
        PointerCase{"level chooser", [](PointerTest& t) { t.levelChooser(); },
                    with({{"welcm", "arrow/green"}}, levelButtonsAnd("welcm.imgl", {"welcm.quit", "welcm.instructo"}),
                         "hand")},
        PointerCase{"about box", [](PointerTest& t) { testkit::click(*t.startAndWait().aboute); },
                    {{"abwt", "arrow"}, {"abwt.closeabout", "hand"}}},
        PointerCase{"tour from the title", [](PointerTest& t) { testkit::click(*t.startAndWait().instructo); },
                    kTour},
        PointerCase{"game screen", [](PointerTest& t) { t.openLevel(4); }, kGameScreen},
        PointerCase{"game screen's quit box", [](PointerTest& t) { testkit::click(t.openLevel(4).qutt()); },
                    with(kGameScreen, {"Thegame.yesquit", "Thegame.noquit"}, "hand")},
        PointerCase{"tour from a game", [](PointerTest& t) { testkit::click(t.openLevel(4).instrctbton()); }, kTour},
        PointerCase{"name dialog over the held game screen", [](PointerTest& t) { t.openNameDialog(); },
                    with(kHeldGame,
                         {{"entername", "arrow/olive"}, {"entername.okname", "hand"}, {"entername.cnclname", "hand"},
                          {"entername.nametext", "text"}, {"entername.namelist", "arrow"}})},
        PointerCase{"name dialog's note", [](PointerTest& t) { testkit::click(*t.openNameDialog().okname); },
                    with(kHeldGame, {{"entername", "arrow/olive"}, {"entername.closnote", "hand"},
                                     {"entername.nametext", "text"}, {"entername.notelb", "arrow"}})},
        PointerCase{"play on a cube level", [](PointerTest& t) { t.playLevel(4); },
                    with(with({{"Thegame", "arrow"}},
                              {"Thegame.lb3", "Thegame.lb4", "Thegame.ub43", "Thegame.ub44", "Thegame.qutt",
                               "Thegame.slctlev", "Thegame.instrctbton", "Thegame.mutoo"},
                              "hand"),
                         {"Thegame.f33", "Thegame.f34", "Thegame.f43", "Thegame.f44"}, "cube")},
        PointerCase{"new-score dialog over the held game screen", [](PointerTest& t) { t.winLevelOne(); },
                    with(kHeldGame, {{"congrat", "arrow"}, {"congrat.okcongrat", "hand"}, {"congrat.nametext", "text"}})},
        PointerCase{"score window", [](PointerTest& t) { testkit::click(t.openLevel(4).scoro()); }, kScoreWindow},
        PointerCase{"score window's file note",
                    [](PointerTest& t) {
                        game::Thegame& screen = t.openLevel(4);
                        std::filesystem::remove(t.scoreFile());
                        std::filesystem::create_directory(t.scoreFile());
                        testkit::click(screen.scoro());
                    },
                    with(kScoreWindow, {"besttime.closfilenote"}, "hand")}),
    [](const ::testing::TestParamInfo<PointerCase>& info) {
        std::string name;
        for (const char* c = info.param.state; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

}  // namespace
}  // namespace tumbrix::frontend
