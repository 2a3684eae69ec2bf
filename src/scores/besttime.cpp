// The score window as built, its load step, the player's details, Close and
// the delayed discard. The top three and Reset Scores: besttime_lists.cpp.
#include "scores/besttime.h"

#include "game/program.h"
#include "scores/score_file.h"
#include "scores/score_screens.h"

namespace tumbrix::scores {

using platform::Align;
using platform::Font;
using platform::Rgb;

namespace {

// Shared backgrounds and inks for the buttons, grid rows and labels below, and the bold face used
// on every button.
constexpr Rgb kCyan{120, 255, 255};
constexpr Rgb kDarkCyan{110, 210, 210};
constexpr Rgb kHeadInk{0, 0, 41};
constexpr Rgb kValueInk{0, 0, 149};
const Font kButtonFont{"MS Sans Serif", 8.25, true};

// Top of the value labels of grid row 0..kTotalsRow.
platform::Twips rowTop(int row) { return 1635 + 360 * row; }

}  // namespace

// All controls are made here in the constructor; filling them from the score file is left to
// Form_Load.
Besttime::Besttime(ScoreScreens& screens)
    : screens_(screens), screen_(screens.program().runtime, "besttime", "Best Scores", 9900, 6810) {
    build();
}

void Besttime::build() {
    // The game screen owns this one; closebest_Click enables that screen again as this one hides.
    screen_.setOwner(screens_.gameScreen());
    screen_.setBackground("besttime/background");
    buildTopThree();

    namelist = &screen_.listBox("namelist", {2400, 3525, 2850, 2085},
                                {.font = {"Times New Roman", 9.75, false}, .back = {128, 255, 255}});
    slectname = &screen_.button("slectname", {2400, 5790, 2850, 375},
                                {.caption = "Select Name And Click Here", .back = kCyan, .font = kButtonFont});
    closebest = &screen_.button("closebest", {360, 5790, 1800, 375},
                                {.caption = "Close", .back = kCyan, .font = kButtonFont});
    restscore = &screen_.button("restscore", {2925, 6270, 1800, 330},
                                {.caption = "Reset Scores", .font = kButtonFont, .cursor = ""});
    buildDetailsGrid();
    // Built after the top-three frame and covering exactly its place. The note flag means that
    // while it shows, the keyboard reaches only controls the note holds (Screen::keyboardReaches).
    buildFileNote();

    clk = &screen_.sound("clk", "Clk1.wav");
    bigdkhool = &screen_.sound("bigdkhool", "dkhool.wav");
    // The 800 ms timer drives the delayed discard: closebest_Click enables it, onShown disables
    // it, and its tick discards the screen through its slot.
    deunload = &screen_.timer("deunload", 800);

    slectname->onClick = [this] { slectname_Click(); };
    closebest->onClick = [this] { closebest_Click(); };
    restscore->onClick = [this] { restscore_Click(); };
    deunload->onTick = [this] { deunload_Timer(); };
    // With the keyboard on no button, Enter presses Close (Screen::pressEnter).
    screen_.setDefaultButton(closebest);
    // The close box is the Close button, so the game screen gets its input back.
    screen_.onCloseBox = [this] { closebest_Click(); };
    // Shown again before the discard: the discard is off.
    screen_.onShown = [this] { deunload->setEnabled(false); };
}

void Besttime::buildTopThree() {
    topframe = &screen_.frame("topframe", {375, 225, 4875, 2775},
                              {.caption = "Highest Scores - Total",
                               .back = kCyan,
                               .font = {"Times New Roman", 11.25, true}});
    const char* const bars[3] = {"top1", "toip2", "top3"};
    for (int k = 0; k < 3; ++k) {
        // Each bar is 780 twips below the last: bars at 300, 1080 and 1860, with their labels 285
        // twips lower at 585, 1365 and 2145.
        const platform::Twips offset = 780 * k;
        top[k] = &topframe->picture(bars[k], {180, 300 + offset, 4500, 780}, {.picture = "besttime/topbar"});
        const platform::LabelStyle style{.font = {"Times New Roman", 9.75, true}, .fore = kValueInk};
        topname[k] = &topframe->label("topname" + std::to_string(k + 1), {360, 585 + offset, 3030, 450}, style);
        topscore[k] = &topframe->label("topscore" + std::to_string(k + 1), {3480, 585 + offset, 1110, 450}, style);
    }

    // Five rows of three: levels 1 to 13, then Total at double width.
    struct Place {
        platform::Twips left, top;
    };
    // Level k sits at places[k - 1], three to a row; level 13 starts the fifth row at 375, and the
    // double-width Total button fills the rest of that row from 975.
    constexpr Place places[] = {{375, 3390}, {975, 3390}, {1560, 3390}, {375, 3820}, {975, 3820},
                                {1575, 3820}, {375, 4290}, {975, 4290}, {1575, 4290}, {360, 4740},
                                {975, 4740}, {1575, 4740}, {375, 5190}};
    static_assert(std::size(places) == game::kLevelCount, "a place for each level's button");
    const Rgb rowColour[5] = {kDarkCyan, kCyan, kDarkCyan, kCyan, kDarkCyan};
    for (int level = 1; level <= game::kLevelCount; ++level) {
        const Place& p = places[level - 1];
        lv[level - 1] = &screen_.button("lv" + std::to_string(level), {p.left, p.top, 600, 450},
                                        {.caption = std::to_string(level),
                                         .back = rowColour[(level - 1) / 3],
                                         .font = kButtonFont});
        // level is captured by value, so each button reports its own number.
        lv[level - 1]->onClick = [this, level] { lv_Click(level); };
    }
    lvtotal = &screen_.button("lvtotal", {975, 5190, 1200, 450},
                              {.caption = "Total", .back = kDarkCyan, .font = kButtonFont});
    lvtotal->onClick = [this] { lvtotal_Click(); };
}

void Besttime::buildDetailsGrid() {
    sclb = &screen_.label("sclb", {5580, 180, 3945, 495},
                          {.caption = "Score details",
                           .font = {"Times New Roman", 12, true},
                           .align = Align::Centre,
                           .fore = kHeadInk});
    namelb = &screen_.label("namelb", {5580, 525, 3945, 495},
                            {.font = {"Times New Roman", 11.25, true}, .align = Align::Centre, .fore = kValueInk});

    // Background pictures first, so that the labels lie in front of them.
    const platform::Twips valueLeft[3] = {6630, 7590, 8550};
    screen_.picture("img11", {5625, 990, 1020, 570}, {.picture = "besttime/grid/header"});
    screen_.picture("img31", {6615, 990, 1020, 570}, {.picture = "besttime/grid/header"});
    screen_.picture("img21", {7590, 990, 1020, 570}, {.picture = "besttime/grid/header"});
    screen_.picture("img41", {8550, 990, 1020, 570}, {.picture = "besttime/grid/header"});
    for (int row = 0; row <= kTotalsRow; ++row) {
        const std::string n = std::to_string(row + 2);
        // Each picture starts 90 twips above its value label: row 0 gives 1635 - 90 = 1545, just
        // under the header pictures that end at 990 + 570 = 1560.
        const platform::Twips top = rowTop(row) - 90;
        screen_.picture("img1" + n, {5625, top, 1020, 375}, {.picture = "besttime/grid/rowhead"});
        // Picture names are img followed by the column (2 to 4) and then row + 2; row 0 gives
        // img22, img32 and img42.
        for (int c = 0; c < 3; ++c)
            screen_.picture("img" + std::to_string(c + 2) + n, {valueLeft[c], top, 975, 375},
                            {.picture = "besttime/grid/value"});
    }

    const platform::LabelStyle head{.font = {"Times New Roman", 11.25, true}, .align = Align::Centre, .fore = kHeadInk};
    auto header = [&](const char* name, const char* caption, platform::Twips left, platform::Twips width) {
        platform::LabelStyle style = head;
        style.caption = caption;
        // Word wrap lets two-word captions such as Moves Score break within the roughly 975-twip
        // column.
        style.wordWrap = true;
        screen_.label(name, {left, 990, width, 570}, style);
    };
    header("lb31", "Time Score", 6615, 975);
    header("lb21", "Moves Score", 7590, 975);
    header("lb41", "Level Score", 8550, 960);

    for (int row = 0; row <= kTotalsRow; ++row) {
        const std::string n = std::to_string(row + 2);
        const bool totals = row == kTotalsRow;
        platform::LabelStyle rowHead{.font = {"Times New Roman", 9.75, true}, .align = Align::Centre, .fore = kHeadInk};
        // Rows below kTotalsRow are headed Level 1, Level 2 and so on, counting from row + 1.
        rowHead.caption = totals ? "Total" : "Level " + std::to_string(row + 1);
        // Row 7's heading takes the name lbg19; every other row's heading is lb1 followed by row +
        // 2.
        screen_.label(row == 7 ? "lbg19" : "lb1" + n, {5625, rowTop(row) - 30, 1020, 375}, rowHead);

        // Values start at 0 and are bold only on the totals row.
        platform::LabelStyle value{.caption = "0",
                                   .font = {"MS Sans Serif", 8.25, totals},
                                   .align = Align::Centre,
                                   .fore = kValueInk};
        platform::LabelStyle firstTime = value;
        // Only the first row's time value is drawn in black; the others use kValueInk.
        if (row == 0) firstTime.fore = platform::kBlack;
        timeValue[row] = &screen_.label("lb2" + n, {valueLeft[0], rowTop(row), 975, 375}, firstTime);
        movesValue[row] = &screen_.label("lb3" + n, {valueLeft[1], rowTop(row), 975, 375}, value);
        levelValue[row] = &screen_.label("lb4" + n, {valueLeft[2], rowTop(row), 975, 375}, value);
    }
}

void Besttime::buildFileNote() {
    filenote = &screen_.frame("filenote", {375, 225, 4875, 2775},
                              {.back = {255, 240, 200}, .visible = false, .note = true});
    filenotelb = &filenote->label("filenotelb", {240, 300, 4395, 1620},
                                  {.font = {"Times New Roman", 12, true},
                                   .align = Align::Centre,
                                   .wordWrap = true,
                                   .fore = {128, 0, 0}});
    closfilenote = &filenote->button("closfilenote", {1800, 2100, 1275, 375},
                                     {.caption = "Close", .back = kCyan, .font = kButtonFont});
    // The layout takes the note, its text label and its Close button, and handles show and hide
    // for them.
    fileNoteLayout_.emplace(*filenote, *filenotelb, *closfilenote);
    // Hiding is handed closebest, the screen's default button, together with the note.
    closfilenote->onClick = [this] { fileNoteLayout_->hide(*closebest); };
}

// Reads a fresh table from the score file. On failure, it shows the file's error in the note and
// returns false so the caller stops.
bool Besttime::load(ScoreTable& table) {
    ScoreFile file = screens_.scoreFile();
    if (file.load(table)) return true;
    showFileNote(file.error());
    return false;
}

void Besttime::showFileNote(const std::string& text) { fileNoteLayout_->show(text); }

void Besttime::setWidth(platform::Twips width) { screen_.setWidth(width); }

void Besttime::Form_Load() {
    auto& state = screens_.state();
    ScoreTable table;
    ScoreFile file = screens_.scoreFile();
    // load fills this with a count of damaged records while still succeeding.
    int damaged = 0;
    // A failed read leaves the list, details and top three unfilled and the screen narrow; only
    // the note says why.
    if (!file.load(table, &damaged)) {
        showFileNote(file.error());
        setWidth(kNarrowWidth);
        return;
    }
    std::string told = game::takeUntold(state, file.notes());
    // The damaged-records text is added after any earlier notes, separated by a single space only
    // when there are earlier notes.
    if (damaged > 0)
        told += std::string(told.empty() ? "" : " ") +
                "Some records of the score file are damaged. They are shown as free places, and the file is kept "
                "aside before they are written over.";
    if (!told.empty()) showFileNote(told);

    for (const std::string& name : table.storedNames()) namelist->addItem(name);

    // An empty detailsname skips the lookup entirely.
    const std::optional<int> shown = state.detailsname.empty() ? std::nullopt : table.find(state.detailsname);
    if (shown) {
        // The name is trimmed only after it is found, so find sees it as stored in state.
        state.detailsname = trimmedName(state.detailsname);
        showDetails(state.detailsname, table.record(*shown));
    } else {
        // No player, or one the table does not hold: no details to show.
        setWidth(kNarrowWidth);
    }
    fillTopThreeInTotal(table);
}

// Each level's score is its time score plus its moves score; the totals row sums each column. For
// example, level 1 with 120 and 80 shows 200, and those amounts also go into the totals.
void Besttime::showDetails(const std::string& name, const std::string& record) {
    namelb->setCaption(name);
    int times = 0;
    int moves = 0;
    for (int level = 1; level <= game::kLevelCount; ++level) {
        const int t = timeScore(record, level);
        const int m = movesScore(record, level);
        timeValue[level - 1]->setCaption(std::to_string(t));
        movesValue[level - 1]->setCaption(std::to_string(m));
        levelValue[level - 1]->setCaption(std::to_string(t + m));
        times += t;
        moves += m;
    }
    timeValue[kTotalsRow]->setCaption(std::to_string(times));
    movesValue[kTotalsRow]->setCaption(std::to_string(moves));
    levelValue[kTotalsRow]->setCaption(std::to_string(times + moves));
}

void Besttime::slectname_Click() {
    auto& state = screens_.state();
    // With no selection, the click does nothing, not even the sound.
    if (namelist->listIndex() < 0) return;
    if (screens_.soundOn()) clk->play();
    // The screen widens before the read, so it stays wide even when the read fails and the note
    // shows instead.
    setWidth(kWidenedWidth);
    // detailsname takes the selected text before the lookup. A name that is not found keeps it
    // untrimmed, and the previous details stay on screen.
    state.detailsname = namelist->selectedText();
    ScoreTable table;
    if (!load(table)) return;
    if (const std::optional<int> n = table.find(state.detailsname)) {
        state.detailsname = trimmedName(state.detailsname);
        showDetails(state.detailsname, table.record(*n));
    }
}

void Besttime::closebest_Click() {
    if (screens_.soundOn()) bigdkhool->play();
    // Clearing the name makes the next Form_Load show the narrow screen with no details.
    screens_.state().detailsname.clear();
    screens_.enableGameScreen();
    screen_.hide();
    // From here, the discard follows 800 ms later unless onShown turns the timer off first.
    deunload->setEnabled(true);
}

// Runs inside this object's own tick. The slot stops timers and drops controls at once, but frees
// the object only after this handler returns.
void Besttime::deunload_Timer() { screens_.besttime.discard(); }

}  // namespace tumbrix::scores
