#include "scores/congrat.h"

#include "game/program.h"
#include "scores/besttime.h"
#include "scores/score_screens.h"
#include "scores/typed_name.h"

namespace tumbrix::scores {

using platform::Align;
using platform::Font;
using platform::Rgb;

namespace {

constexpr Rgb kInk{64, 0, 64};
constexpr Rgb kButtonPink{255, 224, 234};
const Font kButtonFont{"Times New Roman", 11.25, true};
const char* const kNoName = "You did not Type your name!";

}  // namespace

Congrat::Congrat(ScoreScreens& screens)
    : screens_(screens), screen_(screens.program().runtime, "congrat", "Congratulations", 4200, 2760) {
    build();
}

void Congrat::build() {
    screen_.setOwner(screens_.gameScreen());
    screen_.setBackColor({255, 192, 192});
    screen_.setBackground("congrat/background");

    conglb1 = &screen_.label("conglb1", {240, 90, 2415, 495},
                             {.caption = "Congratulations", .font = {"Times New Roman", 14.25, true}, .fore = kInk});
    conglb2 = &screen_.label("conglb2", {240, 405, 3855, 660},
                             {.caption = "You have one of the highest scores for this level",
                              .font = {"Times New Roman", 12, true},
                              .wordWrap = true,
                              .fore = kInk});
    conglb3 = &screen_.label("conglb3", {240, 990, 3000, 375},
                             {.caption = "Please type your name:", .font = {"Times New Roman", 12, true}, .fore = kInk});
    nametext = &screen_.textBox("nametext", {480, 1410, 3510, 405},
                                {.maxLength = 25,
                                 .font = {"Times New Roman", 9.75, true},
                                 .fore = {80, 0, 80},
                                 .back = {255, 224, 234}});

    // Made in the order the Tab key goes through them; OK lies over Close.
    okcongrat = &screen_.button("okcongrat", {2880, 2160, 975, 375},
                                {.caption = "OK", .back = kButtonPink, .font = kButtonFont});
    // Under OK, Close is still reached with Tab, and shows in front of OK
    // while it has the keyboard.
    closcongrat = &screen_.button("closcongrat", {2880, 2160, 975, 375},
                                  {.caption = "Close", .back = kButtonPink, .font = kButtonFont,
                                   .keyboardWhenCovered = true});
    showscore = &screen_.button("showscore", {345, 2160, 2415, 375},
                                {.caption = "Show me my score", .back = kButtonPink, .font = kButtonFont, .visible = false});
    okcongrat->bringToFront();

    mistaknote = &screen_.frame("mistaknote", {510, 120, 3180, 1575},
                                {.back = {255, 176, 197}, .visible = false, .note = true});
    notelb = &mistaknote->label("notelb", {0, 240, 3180, 960},
                                {.caption = kNoName,
                                 .font = {"Times New Roman", 12, true},
                                 .align = Align::Centre,
                                 .wordWrap = true,
                                 .fore = {96, 0, 48}});
    closnote = &mistaknote->button("closnote", {1050, 1125, 1290, 375},
                                   {.caption = "Close", .back = kButtonPink, .font = kButtonFont, .cursor = ""});
    noteLayout_.emplace(*mistaknote, *notelb, *closnote);

    clk = &screen_.sound("clk", "Click.wav");
    bigdkhool = &screen_.sound("bigdkhool", "dkhool.wav");

    okcongrat->onClick = [this] { okcongrat_Click(); };
    closcongrat->onClick = [this] { closcongrat_Click(); };
    showscore->onClick = [this] { showscore_Click(); };
    closnote->onClick = [this] { closnote_Click(); };
    // The close box is the Close button: the game screen always gets its
    // input back.
    screen_.onCloseBox = [this] { closcongrat_Click(); };
    screen_.setDefaultButton(okcongrat);
    screen_.setInitialFocus(nametext);
}

void Congrat::Form_Load() {
    auto& state = screens_.state();
    if (screens_.soundOn()) bigdkhool->play();
    screens_.besttime.discard();
    if (state.nameselected != 1) return;

    // The name is known: store the game now and offer the score window.
    showscore->setVisible(true);
    closcongrat->bringToFront();
    // OK lies hidden under Close; it must take neither Enter nor Tab.
    okcongrat->setVisible(false);
    screen_.setDefaultButton(closcongrat);
    screen_.setInitialFocus(closcongrat);
    conglb3->setVisible(false);
    nametext->setVisible(false);

    paddedname = paddedName(state.playername);
    if (state.hasrecord == 1) conglb2->setCaption("You have a higher score for this level");
    // A record the name dialog could not see (the file was unreadable then)
    // is only replaced by a better score.
    std::string kept;
    if (storeGame(state.hasrecord != 1, kept) && !kept.empty()) showNote(kept);
}

bool Congrat::storeGame(bool onlyIfHigher, std::string& kept) {
    const auto& state = screens_.state();
    const int level = state.currentlevel;
    const int time = state.timescore;
    const int moves = state.movesscore;

    // Read, changed and written while no other game changes the file.
    ScoreFile file = screens_.scoreFile();
    const bool stored = file.update([&](ScoreTable& table) {
        table.closeGaps();
        if (onlyIfHigher) {
            const std::optional<int> found = table.find(paddedname);
            if (found && time + moves <= recordLevelScore(table.record(*found), level)) return false;
        }
        const std::optional<std::string> old = table.remove(paddedname);
        const std::string record = groupReplacement(old ? *old : newPlayerRecord(paddedname), level, time, moves);
        // A full table whose last total is not beaten takes nothing, and the
        // player's old record then stays as it was.
        return table.insert(record);
    });
    if (!stored) {
        showNote(file.error());
        return false;
    }
    kept = game::takeUntold(screens_.state(), file.notes());
    return true;
}

void Congrat::showNote(const std::string& text) {
    showscore->setEnabled(false);
    okcongrat->setEnabled(false);
    noteLayout_->show(text);
}

void Congrat::okcongrat_Click() {
    auto& state = screens_.state();
    if (screens_.soundOn()) clk->play();
    const std::string typed = nametext->text();
    // Blanks are a name here. A character a name cannot hold is refused
    // rather than left out, so the name stored is the one typed.
    const TypedName text = readTypedName(typed);
    if (text.leftOut || (text.kind != TypedKind::Name && text.kind != TypedKind::Blanks)) return showNote(kNoName);

    state.playername = typed;
    paddedname = paddedName(typed);
    // A file that failed is told in the note; the dialog stays for Close.
    std::string kept;
    if (!storeGame(true, kept)) return;
    openScoreWindow(kept);
}

void Congrat::showscore_Click() { openScoreWindow(); }

void Congrat::openScoreWindow(const std::string& fileNote) {
    screens_.state().detailsname = paddedname;
    Besttime& window = screens_.showScoreWindow();
    if (!fileNote.empty()) window.showFileNote(fileNote);
    // The score window's Close gives the game screen back.
    screens_.congrat.discard();
}

void Congrat::closcongrat_Click() {
    screens_.enableGameScreen();
    screens_.congrat.discard();
}

void Congrat::closnote_Click() {
    if (screens_.soundOn()) clk->play();
    showscore->setEnabled(true);
    okcongrat->setEnabled(true);
    noteLayout_->hide(okcongrat->visible() ? *okcongrat : *closcongrat);
    nametext->setText("");
    // The keyboard went with the note: it comes back where the dialog
    // opened with it, on the first control the player can use.
    screen_.focusFirst();
}

}  // namespace tumbrix::scores
