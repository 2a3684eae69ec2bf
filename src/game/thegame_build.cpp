// The game screen as built: every control at its place with its pictures,
// captions, colours, visibility and front-to-back order, before the load
// step lays out a level. Controls made later lie in front of earlier ones.
#include "game/cell_places.h"
#include "game/faces/colour_codes.h"
#include "game/faces/two_sided_square.h"
#include "game/program.h"
#include "game/subsystems.h"
#include "game/thegame.h"
#include "game/turn_timer_rest.h"
#include "platform/program_error.h"

namespace tumbrix::game {

using platform::Align;
using platform::ButtonStyle;
using platform::LabelStyle;
using platform::PictureStyle;
using platform::Place;
using platform::Rgb;

namespace {

// Colours of the score panel: panel brown backs the name labels and most value labels, caption
// brown backs the captions and the Max. Score value, cream is the caption text, and the window
// text colour is used for values.
constexpr Rgb kPanelBrown{100, 50, 0};
constexpr Rgb kCaptionBrown{143, 77, 38};
constexpr Rgb kCream{255, 233, 163};
constexpr Rgb kWindowText{0, 0, 0};

// The caption font serves the captions and both name labels; the larger value font serves the
// values, "Level" and the level number.
const platform::Font kCaptionFont{"Times New Roman", 9.75, true};
const platform::Font kValueFont{"Times New Roman", 11.25, true};

// Control names are built from these digits: cell column 2, row 3 becomes "f" + "2" + "3", giving
// "f23".
std::string digit(int n) { return std::to_string(n); }

// Only the picture is set and the control is hidden; every other style field keeps its default.
PictureStyle hidden(const std::string& picture) { return {.picture = picture, .visible = false}; }

}  // namespace

// state_ and game_ are bound to the program's own state objects, so whatever the screen and its
// subsystems write there is seen by the rest of the program.
Thegame::Thegame(Program& program)
    : program_(program),
      state_(program.state),
      game_(program.game),
      screen_(program.runtime, "Thegame", "Tumbrix II", 12000, 9000) {
    // Building inside the constructor means every control pointer is set before any accessor can
    // be called on the new screen.
    build();
}

// Order of steps matters: controls made later lie in front, so the shadows come before the cells
// and the face display before the target picture, both of which add to "illus". The score panel
// must exist before buildButtons hooks namlb_'s click, and the subsystems attach last because they
// reach the controls through accessors that dereference these pointers.
void Thegame::build() {
    screen_.setBackground("thegame/background");
    buildBoard();
    buildScorePanel();
    buildFaceDisplay();
    buildTargetPicture();
    buildButtons();
    buildQuitBox(screen_);
    buildSoundsAndTimers();
    // The close box asks before ending, as Quit does.
    screen_.onCloseBox = [this] { qutt_Click(); };
    // Showing the screen again cancels a discard still pending.
    screen_.onShown = [this] { ideunload_->setEnabled(false); };
    attachSubsystems(*this);
}

void Thegame::buildBoard() {
    // The shadows are made first so every cell lies in front of them; each stays hidden until the
    // load step shows the one its level row names.
    shadsml_ = &screen_.picture("shadsml", {2730, 3075, 2250, 2250}, {.picture = "shadow/small", .visible = false});
    shadmed_ = &screen_.picture("shadmed", {1650, 1995, 3375, 3375}, {.picture = "shadow/medium", .visible = false});
    shadbig_ = &screen_.picture("shadbig", {450, 1020, 4500, 4500}, {.picture = "shadow/big", .visible = false});

    // Twelve pictures a cell, all at the cell's place, all hidden and disabled.
    for (int x = 1; x <= 4; ++x) {
        // Each cell is a picture array named by its column and row; its elements are keyed by the
        // faces constants, so the blank cube, the fronts, the blank square and the square states
        // can be shown one at a time.
        for (int y = 1; y <= 4; ++y) {
            const std::string name = "f" + digit(x) + digit(y);
            const Place place{cellLeft(x), cellTop(y), 1050, 1050};
            // This base style is reused for the blank cube, the blank square and the square
            // states; the fronts copy it and add the cube cursor and stretching, so the squares
            // and blanks never get that cursor.
            PictureStyle style{.border = true, .visible = false, .enabled = false};
            style.picture = "cell/blankcube/" + digit(x) + digit(y);
            screen_.picture(name, faces::kBlankCube, place, style);
            for (int c = 1; c <= faces::kColourCount; ++c) {
                PictureStyle front = style;
                front.picture = "cell/front/" + digit(c);
                front.cursor = "cube";
                // Two pictures of this cell are shown at their own size.
                front.stretch = !(x == 1 && y == 3 && (c == faces::colour::Pink || c == faces::colour::Green));
                screen_.picture(name, faces::frontElement(c), place, front);
            }
            style.picture = "cell/blanksquare/" + digit(x) + digit(y);
            screen_.picture(name, faces::kBlankSquare, place, style);
            for (int s = 1; s <= faces::kSquareStateCount; ++s) {
                style.picture = "cell/square/" + digit(s);
                screen_.picture(name, faces::squareElement(s), place, style);
            }
        }
    }

    // The 3-D frame: top strips, right strips, and the corner pieces in front.
    for (int x = 1; x <= 4; ++x) {
        // Top strips are named u11 to u41 and step 1035 to the right per column: column 3 starts
        // at 825 + 1035 * 2 = 2895.
        const std::string name = "u" + digit(x) + "1";
        const Place place{825 + 1035 * (x - 1), 450, 1605, 570};
        screen_.picture(name, faces::kBlankStrip, place, hidden("strip/top/blank/" + digit(x)));
        for (int c = 1; c <= faces::kColourCount; ++c)
            screen_.picture(name, faces::stripElement(c), place, hidden("strip/top/" + digit(c)));
    }
    for (int y = 1; y <= 4; ++y) {
        // Right strips are named by row plus one, r52 to r55, stepping 1035 down per row: row 1 is
        // "r52" at top 480.
        const std::string name = "r5" + digit(y + 1);
        const Place place{4950, 480 + 1035 * (y - 1), 570, 1590};
        screen_.picture(name, faces::kBlankStrip, place, hidden("strip/right/blank/" + digit(y)));
        for (int c = 1; c <= faces::kColourCount; ++c)
            screen_.picture(name, faces::stripElement(c), place, hidden("strip/right/" + digit(c)));
    }
    // Element 0 is unused so m indexes the pieces directly. Pieces 1 to 4 run down the right edge
    // at left 4950, tops stepping 1035; pieces 5 to 7 run leftwards along the top edge at top 465,
    // lefts stepping 1035.
    const Place corners[8] = {{},
                              {4950, 465, 570, 570},  {4950, 1500, 570, 570}, {4950, 2535, 570, 570},
                              {4950, 3570, 570, 570}, {3915, 465, 570, 570},  {2880, 465, 570, 570},
                              {1845, 465, 570, 570}};
    // Made after the strips, so the corner pieces lie in front of them.
    for (int m = 1; m <= 7; ++m) screen_.picture("repar", m, corners[m], {.picture = "corner", .visible = false});
    repar_ = &screen_.pictures("repar");
}

void Thegame::buildScorePanel() {
    // Captions are right-aligned cream text on caption brown; the flag lets a caption start
    // hidden.
    auto caption = [](const char* text, bool shown = true) {
        return LabelStyle{.caption = text, .font = kCaptionFont, .align = Align::Right, .fore = kCream,
                          .back = kCaptionBrown, .visible = shown};
    };
    auto value = [](const char* text, Rgb back = kPanelBrown) {
        return LabelStyle{.caption = text, .font = kValueFont, .align = Align::Centre, .fore = kWindowText,
                          .back = back};
    };
    // Drops the back colour, so these captions show the background behind them.
    auto transparentCaption = [&](const char* text, bool shown = true) {
        LabelStyle s = caption(text, shown);
        s.back.reset();
        return s;
    };

    // namlb2 lies behind namlb.
    namlb2_ = &screen_.label("namlb2", {8670, 360, 2565, 360},
                             {.caption = "", .font = kCaptionFont, .align = Align::Centre, .fore = kCream,
                              .back = kPanelBrown});
    namlb_ = &screen_.label("namlb", {8670, 375, 2565, 360},
                            {.caption = "Enter Your Name", .font = kCaptionFont, .align = Align::Centre,
                             .fore = kCream, .back = kPanelBrown, .cursor = "hand"});
    yoursl_ = &screen_.label("yoursl", {8670, 1110, 1335, 315}, transparentCaption("Your Score"));
    yours_ = &screen_.label("yours", {10155, 1110, 975, 315}, value("00000"));
    // "Max. Score" starts hidden while its value label is visible with an empty caption.
    yourpsl_ = &screen_.label("yourpsl", {8670, 1485, 1335, 315}, transparentCaption("Max. Score", false));
    yourps_ = &screen_.label("yourps", {10155, 1485, 975, 315}, value("", kCaptionBrown));
    lvllb_ = &screen_.label("lvllb", {9300, 2040, 1260, 300},
                            {.caption = "Level", .font = kValueFont, .align = Align::Centre, .fore = kCream});
    lvlind_ = &screen_.label("lvlind", {10275, 2040, 390, 300},
                             {.caption = "", .font = kValueFont, .align = Align::Left, .fore = kCream});
    // Hidden as built; its caption is set here to "Shuffling...".
    shufnot_ = &screen_.label("shufnot", {8940, 3120, 1935, 495},
                              {.caption = "Shuffling...", .font = {"Arial", 14.25, false}, .align = Align::Centre,
                               .fore = {208, 208, 208}, .visible = false});
    timl_ = &screen_.label("timl", {8670, 4785, 1335, 315}, caption("Time:"));
    tim_ = &screen_.label("tim", {10155, 4785, 975, 315}, value("0:00:00"));
    timsl_ = &screen_.label("timsl", {8670, 5340, 1335, 315}, caption("Time Score:"));
    tims_ = &screen_.label("tims", {10155, 5340, 975, 315}, value("0000"));
    movl_ = &screen_.label("movl", {8670, 6120, 1335, 315}, caption("Moves:"));
    mov_ = &screen_.label("mov", {10155, 6120, 975, 315}, value("0000"));
    movsl_ = &screen_.label("movsl", {8670, 6675, 1335, 315}, caption("Moves Score:"));
    movs_ = &screen_.label("movs", {10155, 6675, 975, 315}, value("0000"));
    levlsl_ = &screen_.label("levlsl", {8670, 7440, 1335, 315}, caption("Level Score:"));
    levls_ = &screen_.label("levls", {10155, 7440, 975, 315}, value("0000"));
    // Hidden as built; it sits above the target picture, whose square and front are at left 6705,
    // top 6750.
    trgtl_ = &screen_.label("trgtl", {6600, 6075, 1095, 300},
                            {.caption = "Target", .font = {"Times New Roman", 12, true}, .align = Align::Centre,
                             .fore = kCream, .visible = false});
}

void Thegame::buildFaceDisplay() {
    // Six faces of one cube: front, top and right drawn as a small cube, and
    // arrows for left, back and bottom. Hidden until the pointer is over a cube.
    // Every picture at its own size; the front framed like the target's.
    struct Slot {
        int slot;
        Place place;
    };
    // Slot 5 has no size of its own; each back arrow takes its width and height from backSize by
    // colour.
    const Slot slots[] = {
        {4, {9000, 3330, 495, 375}}, {5, {10410, 2505, 0, 0}},     {6, {9690, 3810, 375, 495}},
        {1, {9630, 3240, 540, 540}}, {2, {9630, 2955, 810, 285}}, {3, {10170, 2970, 285, 795}},
    };
    // The back arrows differ in size.
    constexpr int kBackSlot = 5;
    // Row 0 is unused so the colour indexes directly: colour 1 gives 510 wide by 495 high, colour
    // 2 gives 495 by 510.
    const int backSize[7][2] = {{0, 0}, {510, 495}, {495, 510}, {510, 510}, {510, 510}, {495, 495}, {510, 510}};
    for (const Slot& s : slots) {
        for (int c = 1; c <= faces::kColourCount; ++c) {
            Place place = s.place;
            if (s.slot == kBackSlot) {
                place.width = backSize[c][0];
                place.height = backSize[c][1];
            }
            // Only slot 1, the front, gets a border; no picture here is stretched.
            screen_.picture("illus", faces::faceSlotElement(s.slot, c), place,
                            {.picture = "face/" + digit(s.slot) + "/" + digit(c), .stretch = false,
                             .border = s.slot == 1, .visible = false});
        }
    }
    illus_ = &screen_.pictures("illus");
}

void Thegame::buildTargetPicture() {
    // Under "Target": a square, or a small cube of its front, top and right
    // faces, which share the face display's pictures.
    for (int s = 1; s <= faces::kSquareStateCount; ++s)
        screen_.picture("illus", faces::targetSquareElement(s), {6705, 6750, 540, 540},
                        {.picture = "target/square/" + digit(s), .stretch = false, .border = true, .visible = false});
    // The front takes the square's place; the top sits directly above it (6750 - 285 = 6465) and
    // the right face directly beside it (6705 + 540 = 7245), forming a small cube.
    for (int c = 1; c <= faces::kColourCount; ++c) {
        screen_.picture("illus", faces::targetFrontElement(c), {6705, 6750, 540, 540},
                        {.picture = "face/1/" + digit(c), .stretch = false, .border = true, .visible = false});
        screen_.picture("illus", faces::targetTopElement(c), {6705, 6465, 810, 285},
                        {.picture = "face/2/" + digit(c), .stretch = false, .visible = false});
        screen_.picture("illus", faces::targetRightElement(c), {7245, 6465, 285, 795},
                        {.picture = "face/3/" + digit(c), .stretch = false, .visible = false});
    }
}

void Thegame::buildButtons() {
    auto bar = [](const char* picture) { return ButtonStyle{.picture = picture}; };

    // The three Start buttons share one place: strt in front of strt1, strt1 of strt2.
    const ButtonStyle start{.picture = "button/start", .disabledPicture = "button/start-disabled"};
    // Made back to front: strt2 first and strt last, so strt is in front; the load step hides strt
    // and brings forward the level's own Start when it is another one.
    strt2_ = &screen_.button("strt2", {8145, 8010, 1020, 750}, start);
    strt1_ = &screen_.button("strt1", {8145, 8010, 1020, 750}, start);
    strt_ = &screen_.button("strt", {8145, 8010, 1020, 750}, start);
    screen_.setDefaultButton(strt_);

    // Turn buttons show the same arrow while disabled.
    auto turn = [&](const std::string& name, Place place, const char* picture) {
        turnButtons_[name] = &screen_.button(
            name, place, {.picture = picture, .disabledPicture = picture, .visible = false});
        turnButtons_[name]->onClick = [this, name] { turnButton_Click(name); };
    };
    // Index 0 is unused so n indexes directly. lb and rb buttons share the columns; ub1 lines up
    // with the square rows, while ub4 and db4 use the slightly different cube rows.
    const int columnLeft[5] = {0, 870, 1920, 2955, 4005};
    const int squareTop[5] = {0, 1080, 2130, 3165, 4230};
    const int cubeTop[5] = {0, 810, 1860, 2925, 4030};
    for (int n = 1; n <= 4; ++n) turn("lb" + digit(n), {columnLeft[n], 5535, 975, 750}, "turn/left");
    for (int n = 1; n <= 4; ++n) turn("rb" + digit(n), {columnLeft[n], 6510, 975, 750}, "turn/right");
    for (int n = 1; n <= 4; ++n) turn("ub1" + digit(n), {5280, squareTop[n], 750, 945}, "turn/up");
    for (int n = 1; n <= 4; ++n) turn("ub4" + digit(n), {5880, cubeTop[n], 750, 945}, "turn/up");
    for (int n = 1; n <= 4; ++n) turn("db4" + digit(n), {6840, cubeTop[n], 750, 945}, "turn/down");

    qutt_ = &screen_.button("qutt", {345, 8010, 2190, 750}, bar("button/quit"));
    slctlev_ = &screen_.button("slctlev", {2880, 8010, 2250, 750}, bar("button/selectlevel"));
    instrctbton_ = &screen_.button("instrctbton", {5400, 8010, 2250, 750}, bar("button/instructions"));
    scoro_ = &screen_.button("scoro", {9420, 8010, 1020, 750}, bar("button/highscores"));
    // Sound on and off share one place; Mute lies in front.
    swnd_ = &screen_.button("swnd", {10680, 8010, 1020, 750}, bar("button/sound"));
    mutoo_ = &screen_.button("mutoo", {10680, 8010, 1020, 750}, bar("button/mute"));

    // The bar handlers are hooked only after every button exists; namlb_ comes from
    // buildScorePanel, which must already have run.
    qutt_->onClick = [this] { qutt_Click(); };
    slctlev_->onClick = [this] { slctlev_Click(); };
    scoro_->onClick = [this] { scoro_Click(); };
    swnd_->onClick = [this] { swnd_Click(); };
    mutoo_->onClick = [this] { mutoo_Click(); };
    namlb_->onClick = [this] { namlb_Click(); };
}

void Thegame::buildSoundsAndTimers() {
    clk_ = &screen_.sound("clk", "Clk1.wav");
    bigdkhool_ = &screen_.sound("bigdkhool", "Dhkool2.wav");
    bigkhroog_ = &screen_.sound("bigkhroog", "dkhool.wav");
    seetch_ = &screen_.sound("seetch", "Seetch.wav");
    shfswndo_ = &screen_.sound("shfswndo", "shf2.wav");
    ovr_ = &screen_.sound("ovr", "over.wav");

    tcwnter_ = &screen_.timer("tcwnter", 967);
    // The pending discard; onShown disables this timer again, so a screen shown before it ticks is
    // not discarded.
    ideunload_ = &screen_.timer("ideunload", 600);
    platform::Timer& deqq = screen_.timer("deqq", 150);  // the short delay before the program ends after Yes
    shf_ = &screen_.timer("shf", 500);
    shfswnd_ = &screen_.timer("shfswnd", 700);
    showbuttons_ = &screen_.timer("showbuttons", 600);
    tcwnter_->onTick = [this] { tcwnter_Timer(); };
    ideunload_->onTick = [this] { ideunload_Timer(); };
    // The quit box takes the click sound and the delay timer deqq; deqq gets no tick handler here.
    armQuitBox(state_, *clk_, deqq);

    // One turn timer for every turn of every level: 124 in all.
    for (int level = 1; level <= kLevelCount; ++level) {
        // Only turns in a level's turnset get a timer, so every other slot of turnTimers_ stays
        // null; each timer gets the shared rest interval.
        for (const Turn& turn : levelRow(level).turnset) {
            turnTimers_[turnSlot(level, turn)] = &screen_.timer(turnTimerName(level, turn), kTurnRestInterval);
        }
    }
}

// Each call looks the array up by name: f(2, 3) gives "f23", and r(4) gives "r55" because right
// strips are named with row plus one.
platform::PictureArray& Thegame::f(int x, int y) { return screen_.pictures("f" + digit(x) + digit(y)); }
platform::PictureArray& Thegame::u(int x) { return screen_.pictures("u" + digit(x) + "1"); }
platform::PictureArray& Thegame::r(int y) { return screen_.pictures("r5" + digit(y + 1)); }

// An unknown name is reported through programError.
platform::Button& Thegame::turnButton(const std::string& name) {
    auto it = turnButtons_.find(name);
    if (it == turnButtons_.end()) platform::programError("no turn button " + name);
    return *it->second;
}

std::size_t Thegame::turnSlot(int level, Turn turn) {
    const LevelRow& row = levelRow(level);  // checks the level
    if (turn.line < 1 || turn.line > 4) platform::programError("no line " + std::to_string(turn.line));
    int direction = 0;
    switch (turn.direction) {
    case Direction::Left: direction = 0; break;
    case Direction::Right: direction = 1; break;
    case Direction::Up: direction = 2; break;
    case Direction::Down: direction = 3; break;
    }
    return static_cast<std::size_t>(((row.level - 1) * 4 + direction) * 4 + (turn.line - 1));
}

// Out-of-range levels and lines return false before turnSlot is reached, so asking never triggers
// turnSlot's errors.
bool Thegame::hasTurnTimer(int level, Turn turn) const {
    if (level < 1 || level > kLevelCount || turn.line < 1 || turn.line > 4) return false;
    return turnTimers_[turnSlot(level, turn)] != nullptr;
}

// A level lacking this turn still has a slot, but it is null and is reported through programError.
platform::Timer& Thegame::turnTimer(int level, Turn turn) {
    platform::Timer* timer = turnTimers_[turnSlot(level, turn)];
    if (!timer) platform::programError("no turn timer " + turnTimerName(level, turn));
    return *timer;
}

// Null slots are skipped, so the list holds only built timers, ordered by level, then direction,
// then line.
std::vector<platform::Timer*> Thegame::turnTimers() {
    std::vector<platform::Timer*> all;
    for (platform::Timer* timer : turnTimers_)
        if (timer) all.push_back(timer);
    return all;
}

// Strt2 and any value not matched above give strt2.
platform::Button& Thegame::startButton(StartButton which) {
    switch (which) {
    case StartButton::Strt: return *strt_;
    case StartButton::Strt1: return *strt1_;
    case StartButton::Strt2: break;
    }
    return *strt2_;
}

// Big and any value not matched above give shadbig.
platform::Picture& Thegame::shadow(Shadow which) {
    switch (which) {
    case Shadow::Small: return *shadsml_;
    case Shadow::Medium: return *shadmed_;
    case Shadow::Big: break;
    }
    return *shadbig_;
}

}  // namespace tumbrix::game
