// The title screen as built: every control at its place, all of the title
// and the level chooser hidden until the animation or Play shows them.
#include <iterator>

#include "frontend/front_end.h"
#include "frontend/welcm.h"
#include "game/program.h"
#include "platform/program_error.h"

namespace tumbrix::frontend {

using platform::Align;
using platform::ButtonStyle;
using platform::Place;
using platform::Rgb;

namespace {

constexpr Rgb kPlateBack{255, 201, 147};
constexpr Rgb kDarkGreen{0, 64, 0};
// The screen's own pointer, kept over its words too.
constexpr const char* kPointer = "arrow/green";

// The letters of the title word, spread along one line: Left and Width.
constexpr struct {
    const char* letter;
    int left;
    int width;
} kLetters[7] = {{"T", 2040, 540}, {"u", 3188, 540}, {"m", 4336, 600}, {"b", 5544, 540},
                 {"r", 6692, 375}, {"i", 7675, 270}, {"x", 8553, 510}};

constexpr Place kLevelButtonPlaces[] = {
    {615, 915, 2010, 1890},  {2805, 915, 2010, 1890},  {5040, 915, 2010, 1890},  {7185, 915, 2010, 1890},
    {9375, 915, 2010, 1890}, {615, 3405, 2010, 1890},  {2805, 3405, 2010, 1890}, {5040, 3405, 2010, 1890},
    {7185, 3405, 2010, 1890}, {9375, 3405, 2010, 1890}, {2805, 5895, 2010, 1890}, {5040, 5895, 2010, 1890},
    {7200, 5895, 2010, 1890},
};
static_assert(std::size(kLevelButtonPlaces) == game::kLevelCount, "a place for each level's button");

ButtonStyle plate(const std::string& picture) {
    return ButtonStyle{.picture = picture, .back = kPlateBack, .visible = false};
}

}  // namespace

Welcm::Welcm(FrontEnd& frontEnd)
    : frontEnd_(frontEnd),
      program_(frontEnd.program),
      state_(frontEnd.program.state),
      screen_(frontEnd.program.runtime, "welcm", "Tumbrix II", 12000, 9000) {
    screen_.setBackground("title/background");
    screen_.setCursor(kPointer);
    buildTitle();
    buildMainButtons();
    buildLevelButtons();
    buildQuitBox(screen_);
    buildSoundsAndTimers();
    // The close box asks before ending, as Quit does.
    screen_.onCloseBox = [this] { quit_Click(); };
}

void Welcm::buildTitle() {
    for (int n = 0; n < 7; ++n) {
        screen_.label(
            "titleletter", n + 1, {kLetters[n].left, 500, kLetters[n].width, 975},
            {.caption = kLetters[n].letter, .font = {"Arial Black", 36, false}, .align = Align::Centre,
             .cursor = kPointer, .visible = false});
    }
    ii = &screen_.label("ii", {9200, 390, 855, 975},
                        {.caption = "II", .font = {"Traditional Arabic", 48, true}, .align = Align::Centre,
                         .cursor = kPointer, .visible = false});
    intro = &screen_.label(
        "intro", {2640, 3000, 7095, 3000},
        {.caption = "It is a set of cubes or squares arranged in columns and rows. Your task is to turn them until "
                    "they have the same color in the same face. The difficulty is that you can't turn the cubes or "
                    "the squares individually, but you have to turn a complete row or a complete column.",
         .font = {"Arial", 12, true},
         .align = Align::Centre,
         .wordWrap = true,
         .fore = kDarkGreen,
         .cursor = kPointer,
         .visible = false});
    // A long note grows into the room between the description and the buttons.
    scorenote = &screen_.label("scorenote", {1200, 6300, 9600, 900},
                               {.caption = "", .font = {"Arial", 10, true}, .align = Align::Centre,
                                .wordWrap = true, .room = platform::Place{1200, 6000, 9600, 1800},
                                .fore = {128, 0, 0}, .cursor = kPointer, .visible = false});
}

void Welcm::buildMainButtons() {
    ButtonStyle spacer = plate("title/spacer");
    // Disabled, so they ignore the mouse; they keep their wooden look.
    spacer.disabledPicture = spacer.picture;
    spacer.enabled = false;
    spacer.cursor = "";

    quit = &screen_.button("quit", {290, 7875, 2190, 750}, plate("title/quit"));
    spacer1 = &screen_.button("spacer1", {2540, 7875, 750, 750}, spacer);
    aboute = &screen_.button("aboute", {3350, 7875, 2230, 750}, plate("title/about"));
    spacer2 = &screen_.button("spacer2", {5640, 7875, 750, 750}, spacer);
    instructo = &screen_.button("instructo", {6450, 7875, 2190, 750}, plate("title/instructions"));
    spacer3 = &screen_.button("spacer3", {8700, 7875, 750, 750}, spacer);
    play = &screen_.button("play", {9510, 7875, 2190, 750}, plate("title/play"));

    quit->onClick = [this] { quit_Click(); };
    aboute->onClick = [this] { aboute_Click(); };
    instructo->onClick = [this] { instructo_Click(); };
    play->onClick = [this] { play_Click(); };
}

void Welcm::buildLevelButtons() {
    for (int level = 1; level <= game::kLevelCount; ++level) {
        platform::Button& b = screen_.button("imgl" + std::to_string(level), kLevelButtonPlaces[level - 1],
                                             plate("level/" + std::to_string(level)));
        levelButtons_[static_cast<std::size_t>(level - 1)] = &b;
        // The first three open on a click; the others on the release of any
        // mouse button pressed on them, and never from the keyboard.
        if (level <= 3) {
            b.onClick = [this, level] { levelButton(level); };
        } else {
            b.onMouseUp = [this, level](const platform::MouseEvent&) { levelButton(level); };
        }
    }
}

void Welcm::buildSoundsAndTimers() {
    typ = &screen_.sound("typ", "TYPEshort2.wav");
    bigdkhool = &screen_.sound("bigdkhool", "Dhkool2.wav");
    clk = &screen_.sound("clk", "Clk1.wav");

    // The only timer that starts enabled: the animation begins a second
    // after the screen is built.
    show1 = &screen_.timer("show1", 1000);
    show1->onTick = [this] { show1_Timer(); };
    show1->setEnabled(true);
    deq = &screen_.timer("deq", 150);
    armQuitBox(state_, *clk, *deq);
}

platform::Label& Welcm::titleletter(int n) const { return screen_.labels("titleletter")[n]; }

platform::Button& Welcm::imgl(int level) const {
    if (level < 1 || level > game::kLevelCount) platform::programError("no level button " + std::to_string(level));
    return *levelButtons_[static_cast<std::size_t>(level - 1)];
}

bool Welcm::soundOn() const { return state_.soundoff != 1; }

}  // namespace tumbrix::frontend
