/*
 * The name dialog opens over the game screen. It fills its list from the score file and chooses
 * one of three layouts from the first and last stored record names. A rejected Ok shows a note
 * frame and locks Ok and Cancel until Close restores them. An accepted name is stored, and the
 * player's record sets the score to beat. The game screen is then enabled again and the dialog
 * discarded. Cancel and the close box discard the dialog without setting a name.
 */
#include "frontend/name_dialog.h"

#include "frontend/front_end.h"
#include "game/program.h"
#include "game/thegame.h"
#include "scores/score_file.h"

namespace tumbrix::frontend {

using platform::Align;
using platform::Rgb;

namespace {

constexpr Rgb kBrown{100, 50, 0};
constexpr Rgb kPaleCream{255, 223, 163};
constexpr Rgb kPlateBack{255, 201, 147};

const platform::Font kCaptionFont{"Times New Roman", 12, true};
const platform::Font kBoxFont{"Times New Roman", 9.75, true};
// The dialog's own pointer, kept over its words too.
constexpr const char* kPointer = "arrow/olive";

// The box-only layout's client area, without and with the note: room for
// Ok and Cancel with a button's height to spare below them.
constexpr platform::Twips kBoxOnlyHeight = 2190;
// With the note, the box-only layout grows by 1560 and its buttons move down by the same 1560. The
// bottom margin stays 375: 3000 + 375 = 3375, and 3750 - 3375 = 375.
constexpr platform::Twips kBoxOnlyNoteHeight = 3750;
constexpr platform::Twips kBoxOnlyButtonTop = 1440;
constexpr platform::Twips kBoxOnlyNoteButtonTop = 3000;

}  // namespace

Entername::Entername(FrontEnd& frontEnd)
    : frontEnd_(frontEnd),
      program_(frontEnd.program),
      state_(frontEnd.program.state),
      screen_(frontEnd.program.runtime, "entername", "Enter Name", 4500, 5100) {
    screen_.setBackColor(kBrown);
    screen_.setCursor(kPointer);
    // It opens over the game screen, wherever the player has moved that.
    if (auto* game = program_.thegame.find()) screen_.setOwner(&game->screen());
    screen_.setCentre(platform::Screen::Centre::OnOwner);

    // Made in the order Tab goes through them.
    namelistlb = &screen_.label("namelistlb", {540, 240, 3750, 405},
                                {.caption = "Select your name from the list :", .font = kCaptionFont,
                                 .fore = kPaleCream, .cursor = kPointer});
    namelist = &screen_.listBox("namelist", {600, 660, 3315, 2310},
                                {.font = kBoxFont, .fore = kBrown, .back = kPlateBack});
    nametextlb = &screen_.label("nametextlb", {540, 3270, 2950, 405},
                                {.caption = "Or, Type new name :", .font = kCaptionFont, .fore = kPaleCream,
                                 .cursor = kPointer});
    nametext = &screen_.textBox("nametext", {600, 3690, 3315, 405},
                                {.maxLength = 25, .font = kBoxFont, .fore = kBrown, .back = kPlateBack});
    okname = &screen_.button("okname", {2625, 4440, 1290, 375},
                             {.caption = "Ok", .back = kPlateBack, .font = kCaptionFont});
    cnclname = &screen_.button("cnclname", {600, 4440, 1290, 375},
                               {.caption = "Cancel", .back = kPlateBack, .font = kCaptionFont});
    // Hidden at first, the note frame covers the list area or, in the box-only layout, the text
    // box.
    mistaknote = &screen_.frame("mistaknote", {675, 420, 3180, 1575},
                                {.back = kPlateBack, .border = false, .visible = false, .note = true});
    notelb = &mistaknote->label("notelb", {0, 0, 3180, 960},
                                {.caption = "", .font = {"Times New Roman", 11.25, true}, .align = Align::Centre,
                                 .wordWrap = true, .fore = kBrown});
    closnote = &mistaknote->button("closnote", {1050, 1125, 1290, 375},
                                   {.caption = "Close", .back = {192, 96, 48}, .font = kCaptionFont});
    clk = &screen_.sound("clk", "Clk1.wav");

    screen_.setDefaultButton(okname);
    okname->onClick = [this] { okname_Click(); };
    cnclname->onClick = [this] { cnclname_Click(); };
    closnote->onClick = [this] { closnote_Click(); };
    // The close box cancels, whatever the dialog shows.
    screen_.onCloseBox = [this] { cnclname_Click(); };
}

// Only a soundoff of exactly 1 silences the click.
bool Entername::soundOn() const { return state_.soundoff != 1; }

// Worked out afresh on each call from the two record names in the state, so every handler sees the
// same layout as long as those names stay unchanged.
NameLayout Entername::layout() const { return nameLayout(state_.firstrecordname, state_.lastrecordname); }

void Entername::Form_Load() {
    scores::ScoreTable table;
    scores::ScoreFile file(screen_.runtime().workDir());
    // After a failed load the table is reset, and the list is filled from that reset table.
    if (!file.load(table)) table.reset();
    // The dialog has no place for it: the game's next score screen tells it.
    game::keepUntold(state_, file.notes());
    for (const std::string& name : table.storedNames()) namelist->addItem(name);

    // BoxOnly hides the list, lifts the text box and shrinks the window. ListOnly hides the text
    // box and raises the list and the buttons (4440 to 4140). ListAndBox keeps the positions set
    // in the constructor.
    switch (layout()) {
    case NameLayout::BoxOnly:
        namelist->setVisible(false);
        namelistlb->setVisible(false);
        nametextlb->setTop(270);
        nametextlb->setCaption("Type your name:");
        nametext->setTop(690);
        okname->setTop(kBoxOnlyButtonTop);
        cnclname->setTop(kBoxOnlyButtonTop);
        screen_.setHeight(kBoxOnlyHeight);
        screen_.setInitialFocus(nametext);
        break;
    case NameLayout::ListOnly:
        nametextlb->setVisible(false);
        nametext->setVisible(false);
        namelistlb->setTop(390);
        namelist->setTop(900);
        okname->setTop(4140);
        cnclname->setTop(4140);
        screen_.setInitialFocus(namelist);
        break;
    case NameLayout::ListAndBox:
        screen_.setInitialFocus(namelist);
        break;
    }
}

void Entername::okname_Click() {
    if (soundOn()) clk->play();
    // listIndex() >= 0 tells validateName whether a list entry is really chosen, which the
    // selected text alone does not show.
    const NameAnswer answer =
        validateName(layout(), namelist->selectedText(), namelist->listIndex() >= 0, nametext->text());
    if (!answer.accepted) {
        notelb->setCaption(answer.message);
        mistaknote->setVisible(true);
        // With Ok and Cancel off, Close is the only way forward, and closnote_Click turns them
        // back on.
        cnclname->setEnabled(false);
        okname->setEnabled(false);
        // While the note shows, Enter answers it.
        screen_.setDefaultButton(closnote);
        // In this layout the note covers the text box, so that box and its label are hidden, and
        // the window grows to fit the buttons below the note.
        if (layout() == NameLayout::BoxOnly) {
            screen_.setHeight(kBoxOnlyNoteHeight);
            nametext->setVisible(false);
            nametextlb->setVisible(false);
            cnclname->setTop(kBoxOnlyNoteButtonTop);
            okname->setTop(kBoxOnlyNoteButtonTop);
        }
        // The note holds the keyboard: Space and Enter close it.
        screen_.focusOn(*closnote);
        return;
    }
    state_.playername = answer.name;
    state_.nameselected = 1;
    // Once a name is accepted, the game screen's namlb is disabled.
    if (auto* game = program_.thegame.find()) game->namlb().setEnabled(false);
    lookUpAndClose();
}

void Entername::lookUpAndClose() {
    scores::ScoreTable table;
    scores::ScoreFile file(screen_.runtime().workDir());
    // A file that cannot be read holds no record of the player.
    if (!file.load(table)) table.reset();
    game::keepUntold(state_, file.notes());
    // find is given the padded form of the name. On a match, the record's score for the current
    // level becomes both the score to beat and the level record. Without a match, those values
    // stay as they were.
    if (const auto found = table.find(scores::paddedName(state_.playername))) {
        const std::string& record = table.record(*found);
        const int level = state_.currentlevel;
        state_.scoretobeat = static_cast<std::int16_t>(scores::recordLevelScore(record, level));
        state_.levelrecord = state_.scoretobeat;
        state_.totalrecord = scores::recordTotal(record);
        state_.hasrecord = 1;
    }
    giveBackGameScreen();
    frontEnd_.entername.discard();
}

void Entername::cnclname_Click() {
    if (soundOn()) clk->play();
    frontEnd_.entername.discard();
    giveBackGameScreen();
}

void Entername::closnote_Click() {
    if (soundOn()) clk->play();
    cnclname->setEnabled(true);
    okname->setEnabled(true);
    mistaknote->setVisible(false);
    screen_.setDefaultButton(okname);
    if (layout() == NameLayout::BoxOnly) {
        cnclname->setTop(kBoxOnlyButtonTop);
        okname->setTop(kBoxOnlyButtonTop);
        nametextlb->setVisible(true);
        screen_.setHeight(kBoxOnlyHeight);
        nametext->setVisible(true);
    } else {
        // Outside the box-only layout the rejected list choice is cleared.
        namelist->setListIndex(-1);
    }
    // The keyboard went with the note (or with the box it hid): it comes
    // back where the dialog opened with it, in the first box shown.
    screen_.focusFirst();
}

void Entername::giveBackGameScreen() {
    // The game screen is looked up again here; if none exists, nothing is enabled.
    if (auto* game = program_.thegame.find()) game->screen().setEnabled(true);
}

}  // namespace tumbrix::frontend
