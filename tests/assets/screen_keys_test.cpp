// Every screen of the game, built on every level, asks only for pictures,
// mouse pointers, sound clips and fonts that exist.

#include <QFontDatabase>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "assets/store/clips.h"
#include "assets/store/fonts.h"
#include "assets/store/pictures.h"
#include "frontend/about_box.h"
#include "frontend/front_end.h"
#include "frontend/name_dialog.h"
#include "frontend/welcm.h"
#include "game/level_table.h"
#include "game/program.h"
#include "game/thegame.h"
#include "scores/besttime.h"
#include "scores/congrat.h"
#include "scores/score_screens.h"
#include "support/fake_runtime.h"

namespace tumbrix {
namespace {

using BuildScreen = std::function<platform::Screen&(game::Program&, frontend::FrontEnd&)>;

// The score screens live beside the Program, while the screens are built.
scores::ScoreScreens* scoreScreens = nullptr;

// Every screen there is, built afresh as the game builds it for the current
// level. A new screen is one more line.
const std::vector<std::pair<std::string, BuildScreen>> kScreens = {
    {"Thegame", [](game::Program& p, frontend::FrontEnd&) -> platform::Screen& { p.thegame.discard(); return p.thegame.get().screen(); }},
    {"welcm", [](game::Program&, frontend::FrontEnd& f) -> platform::Screen& { return f.welcm.get().screen(); }},
    {"abwt", [](game::Program&, frontend::FrontEnd& f) -> platform::Screen& { return f.abwt.get().screen(); }},
    {"entername", [](game::Program&, frontend::FrontEnd& f) -> platform::Screen& { f.entername.discard(); return f.entername.get().screen(); }},
    {"congrat", [](game::Program&, frontend::FrontEnd&) -> platform::Screen& { scoreScreens->congrat.discard(); return scoreScreens->congrat.get().screen(); }},
    {"besttime", [](game::Program&, frontend::FrontEnd&) -> platform::Screen& { scoreScreens->besttime.discard(); return scoreScreens->besttime.get().screen(); }},
};

// The names a screen asks for. "" is no picture, the arrow pointer.
struct Names {
    std::set<std::string> pictures;
    std::set<std::string> cursors;
    std::set<std::string> clips;
    std::set<std::string> fonts;

    // Gathers every name one screen asks for: its background and pointer, each control's pointer,
    // and, by the control's kind, a picture's picture, a button's two pictures and font, or the
    // font of a label, frame, text box or list box. A control of any other kind adds only its
    // pointer.
    void addFrom(const platform::Screen& screen) {
        pictures.insert(screen.background());
        cursors.insert(screen.cursor());
        for (const auto& control : screen.controls()) {
            cursors.insert(control->cursor());
            // dynamic_cast gives null for a control of another kind, so each branch falls through
            // to the next kind.
            if (const auto* picture = dynamic_cast<const platform::Picture*>(control.get())) {
                pictures.insert(picture->picture());
            } else if (const auto* button = dynamic_cast<const platform::Button*>(control.get())) {
                pictures.insert(button->style().picture);
                pictures.insert(button->style().disabledPicture);
                fonts.insert(button->style().font.face);
            } else if (const auto* label = dynamic_cast<const platform::Label*>(control.get())) {
                fonts.insert(label->style().font.face);
            } else if (const auto* frame = dynamic_cast<const platform::Frame*>(control.get())) {
                fonts.insert(frame->style().font.face);
            } else if (const auto* text = dynamic_cast<const platform::TextBox*>(control.get())) {
                fonts.insert(text->style().font.face);
            } else if (const auto* list = dynamic_cast<const platform::ListBox*>(control.get())) {
                fonts.insert(list->style().font.face);
            }
        }
        // Clip names are kept as the sounds give them; only pictures and pointers drop "".
        for (const auto& sound : screen.sounds()) clips.insert(sound->clip());
        // Erased after every screen's names are in: "" asks for no asset, so it must not reach the
        // lookups in the test.
        pictures.erase("");
        cursors.erase("");
    }
};

// Builds the Program, FrontEnd and score screens over a fake runtime and collects names from every
// screen in kScreens on every level. With six screens, each of the game::kLevelCount levels builds
// six screens, and the sets keep each name once.
Names namesOfEveryScreen() {
    testkit::FakeRuntime rt;
    game::Program program(rt.runtime());
    frontend::FrontEnd front(program);
    scores::ScoreScreens screens(program);
    // The score screens' builders in kScreens reach them only through this pointer, so it must be
    // set before the first build.
    scoreScreens = &screens;
    Names names;
    for (int level = 1; level <= game::kLevelCount; ++level) {
        // The level is set before the screens are built, so each screen is built with what that
        // level asks for.
        program.state.currentlevel = static_cast<std::int16_t>(level);
        for (const auto& [name, build] : kScreens) {
            platform::Screen* screen = nullptr;
            // build is captured under a name of its own because a C++17 lambda cannot capture a
            // structured binding. The check below reads screen right after dispatch; if screen is
            // still null, it names the screen and level.
            rt.runtime().dispatch([&, &build = build] { screen = &build(program, front); });
            EXPECT_TRUE(screen) << name << " on level " << level;
            if (screen) names.addFrom(*screen);
        }
    }
    // Discards the screens built, while the Program and FrontEnd behind them still live. The
    // global is cleared so that it does not outlive the local score screens.
    screens.congrat.discard();
    screens.besttime.discard();
    scoreScreens = nullptr;
    program.thegame.discard();
    front.entername.discard();
    return names;
}

TEST(ScreenKeys, EveryNameAScreenUsesExists) {
    const Names used = namesOfEveryScreen();
    // Keeps a run that collected no names from passing without checking anything.
    ASSERT_FALSE(used.pictures.empty());

    for (const std::string& key : used.pictures) EXPECT_TRUE(assets::findPicture(key)) << "no picture " << key;
    for (const std::string& key : used.cursors) EXPECT_TRUE(assets::findCursor(key)) << "no mouse pointer " << key;
    for (const std::string& name : used.clips) EXPECT_TRUE(assets::findClipUrl(name)) << "no sound clip " << name;
    // The family list is read once. Each font name must map to a face, and that face's family must
    // be installed.
    const QStringList installed = QFontDatabase::families();
    for (const std::string& name : used.fonts) {
        const auto face = assets::findFont(name);
        EXPECT_TRUE(face) << "no font " << name;
        if (face) {
            EXPECT_TRUE(installed.contains(face->family))
                << name << ": " << face->family.toStdString() << " is not installed";
        }
    }
}

}  // namespace
}  // namespace tumbrix
