// The name dialog: its three layouts, the validation and its note, the
// lookup of the player's record, Cancel and the close box.
#include <QString>
#include <optional>

#include "front_end_fixture.h"

namespace tumbrix::frontend {
namespace {

using platform::Control;

// Record sets for the three layouts: none, two players, and 42 players.
std::vector<std::string> noRecords() { return {}; }
std::vector<std::string> someRecords() {
    // Bob scores 600 + 700 = 1300 at level 2 and 1000 + 1500 = 2500 at level 5, 3800 in all. Ann
    // scores 100 + 200 = 300 at level 2, the lowest there.
    return {player("Bob", {{{2, 600, 700}, {5, 1000, 1500}}}),
            player("Ann", {{{2, 100, 200}}})};
}
std::vector<std::string> fullTable() {
    std::vector<std::string> records;
    // Player k has 500 − k moves at level 1, so the list runs P1 to P42.
    for (int k = 1; k <= 42; ++k) records.push_back(player("P" + std::to_string(k), {{{1, 0, 500 - k}}}));
    return records;
}

class NameDialogTest : public FrontEndTest {
protected:
    // Stores `records`, starts, chooses `level` and opens the name dialog.
    Entername& openDialog(const std::vector<std::string>& records, int level = 2) {
        // The records are stored before the level is chosen, because the layout follows the table
        // as the chooser scanned it at the level click.
        storeRecords(records);
        Welcm& w = levelChooser();
        testkit::click(w.imgl(level));
        testkit::click(game()->namlb());
        EXPECT_NE(nameDialog(), nullptr);
        return *nameDialog();
    }
    void type(Entername& d, const std::string& text) {
        // Clicking the box first gives it the keyboard, so the typed text lands in it.
        testkit::click(*d.nametext);
        testkit::typeText(d.screen(), QString::fromLatin1(text.c_str()));
    }
};

std::vector<std::string> shownNames(const Entername& d) {
    // Collects the visible controls in a fixed order, so a layout compares as a plain list of
    // names.
    std::vector<std::string> names;
    for (const Control* c : std::initializer_list<const Control*>{d.namelistlb, d.namelist, d.nametextlb, d.nametext,
                                                                   d.okname, d.cnclname, d.mistaknote})
        if (c->visible()) names.push_back(c->name());
    return names;
}

struct LayoutCase {
    const char* what;
    std::vector<std::string> (*records)();
    std::vector<std::string> shown;
    int labelTop;  // of the first label shown
    int buttonTop;
    int height;
    // How many names the list holds.
    int names;
};
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.what; }

class NameDialogLayout : public NameDialogTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(NameDialogLayout, FollowsHowFullTheTableWasAtTheLevelChoice) {
    const LayoutCase& c = GetParam();
    Entername& d = openDialog(c.records());
    EXPECT_EQ(d.screen().caption(), "Enter Name");
    EXPECT_EQ(d.screen().backColor(), (platform::Rgb{100, 50, 0}));
    // The dialog's arrow, over its words too.
    EXPECT_EQ(d.screen().cursor(), "arrow/olive");
    EXPECT_EQ(d.namelistlb->cursor(), d.screen().cursor());
    EXPECT_EQ(d.nametextlb->cursor(), d.screen().cursor());
    EXPECT_EQ(shownNames(d), c.shown);
    // Checks the top of whichever label comes first in the layout.
    EXPECT_EQ((d.namelistlb->visible() ? d.namelistlb : d.nametextlb)->top(), c.labelTop);
    EXPECT_EQ(d.okname->top(), c.buttonTop);
    EXPECT_EQ(d.cnclname->top(), c.buttonTop);
    EXPECT_EQ(d.screen().height(), c.height);
    // Ok and Cancel lie wholly inside the client area.
    EXPECT_LT(d.okname->top() + d.okname->height(), d.screen().height());
    EXPECT_EQ(d.namelist->count(), c.names);
    EXPECT_EQ(d.namelist->listIndex(), -1);
    // The game screen stays disabled while the dialog is open.
    EXPECT_FALSE(game()->screen().enabled());
    // The keyboard starts in the first box shown.
    EXPECT_EQ(d.screen().focusControl(), d.namelist->visible() ? static_cast<Control*>(d.namelist) : d.nametext);
}

INSTANTIATE_TEST_SUITE_P(
    NameDialog, NameDialogLayout,
    ::testing::Values(
        LayoutCase{"no player: box only", noRecords, {"nametextlb", "nametext", "okname", "cnclname"}, 270, 1440,
                   2190, 0},
        LayoutCase{"some players: both", someRecords,
                   {"namelistlb", "namelist", "nametextlb", "nametext", "okname", "cnclname"}, 240, 4440, 5100, 2},
        LayoutCase{"full table: list only", fullTable, {"namelistlb", "namelist", "okname", "cnclname"}, 390, 4140,
                   5100, 42}));

// The player names himself from the keyboard alone, the moment the dialog
// opens over the active game screen, or once the note that answered an
// Enter pressed too early has closed. While the note shows, the keyboard is
// on its Close, which shows it; once the note is gone, the keyboard is back
// in the first box shown, as at the opening.
enum class Note { None, ClosedByClick, ClosedByEnter, ClosedBySpace };

struct KeyboardCase {
    const char* what;
    std::vector<std::string> (*records)();
    // The keys are pressed after any note is handled and before typing.
    std::vector<Qt::Key> keys;  // pressed before typing
    const char* typed;
    std::string named;
    Note note = Note::None;
};
void PrintTo(const KeyboardCase& c, std::ostream* os) { *os << c.what; }

class NameDialogKeyboard : public NameDialogTest, public ::testing::WithParamInterface<KeyboardCase> {};

TEST_P(NameDialogKeyboard, NamesThePlayerWithoutThePointer) {
    const KeyboardCase& c = GetParam();
    storeRecords(c.records());
    testkit::click(levelChooser().imgl(2));
    // The game screen has the keyboard before the dialog opens, so the dialog opens over the
    // active screen.
    ASSERT_EQ(testkit::activeScreen({&game()->screen()}), &game()->screen());
    testkit::click(game()->namlb());
    ASSERT_NE(nameDialog(), nullptr);
    Entername& d = *nameDialog();
    EXPECT_EQ(testkit::activeScreen({&game()->screen(), &d.screen()}), &d.screen());
    if (c.note != Note::None) {
        // Enter with nothing given brings up the note.
        testkit::pressOnKeyboard(Qt::Key_Return);
        ASSERT_TRUE(d.mistaknote->visible()) << "nothing given yet";
        EXPECT_EQ(d.screen().focusControl(), d.closnote);
        EXPECT_TRUE(testkit::focusMarkShows(testkit::grab(d.screen()), *d.closnote)) << "no focus mark on Close";
        switch (c.note) {
        case Note::ClosedByClick: testkit::click(*d.closnote); break;
        case Note::ClosedByEnter: testkit::pressOnKeyboard(Qt::Key_Return); break;
        case Note::ClosedBySpace: testkit::pressOnKeyboard(Qt::Key_Space); break;
        case Note::None: break;
        }
        ASSERT_FALSE(d.mistaknote->visible());
    }
    // In the list-only case, the first Down from no pick selects P1 and the second selects P2.
    // After the note, one Down gives P1.
    for (Qt::Key key : c.keys) testkit::pressOnKeyboard(key);
    testkit::typeOnKeyboard(QString::fromLatin1(c.typed));
    testkit::pressOnKeyboard(Qt::Key_Return);
    EXPECT_EQ(nameDialog(), nullptr) << "accepted";
    EXPECT_EQ(program.state.playername, c.named);
    // Each case ends with the name taken and the dialog closed.
    EXPECT_EQ(program.state.nameselected, 1);
}

INSTANTIATE_TEST_SUITE_P(
    NameDialog, NameDialogKeyboard,
    ::testing::Values(KeyboardCase{"box only: typed", noRecords, {}, "Zed", "Zed"},
                      KeyboardCase{"both: typed after Tab", someRecords, {Qt::Key_Tab}, "Zed", "Zed"},
                      KeyboardCase{"list only: picked with the arrows", fullTable, {Qt::Key_Down, Qt::Key_Down}, "",
                                   "P2"},
                      KeyboardCase{"box only: typed after the note", noRecords, {}, "Zed", "Zed", Note::ClosedByClick},
                      KeyboardCase{"box only: typed after Enter closed the note", noRecords, {}, "Zed", "Zed",
                                   Note::ClosedByEnter},
                      KeyboardCase{"box only: typed after Space closed the note", noRecords, {}, "Zed", "Zed",
                                   Note::ClosedBySpace},
                      KeyboardCase{"both: typed after the note and Tab", someRecords, {Qt::Key_Tab}, "Zed", "Zed",
                                   Note::ClosedByClick},
                      KeyboardCase{"both: typed after Space closed the note and Tab", someRecords, {Qt::Key_Tab},
                                   "Zed", "Zed", Note::ClosedBySpace},
                      KeyboardCase{"list only: picked after the note", fullTable, {Qt::Key_Down}, "", "P1",
                                   Note::ClosedByClick}));

// While the note shows, Tab leaves the keyboard on its Close, in every
// layout: the arrows pick no name in the list beneath the note, and what is
// typed reaches no box, covered or not; the note stays until Space closes
// it alone.
struct NoteCase {
    const char* what;
    std::vector<std::string> (*records)();
};
void PrintTo(const NoteCase& c, std::ostream* os) { *os << c.what; }

class NameDialogNote : public NameDialogTest, public ::testing::WithParamInterface<NoteCase> {};

TEST_P(NameDialogNote, HoldsTheKeyboardUntilSpaceClosesIt) {
    const NoteCase& c = GetParam();
    Entername& d = openDialog(c.records());
    ASSERT_EQ(testkit::activeScreen({&game()->screen(), &d.screen()}), &d.screen());
    testkit::pressOnKeyboard(Qt::Key_Return);
    ASSERT_TRUE(d.mistaknote->visible()) << "nothing given yet";
    // Each round moves the keyboard one stop, then tries a list arrow and typing; neither may
    // change the list or the box while the note shows.
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab}) {
        testkit::pressOnKeyboard(key);
        testkit::pressOnKeyboard(Qt::Key_Down);
        testkit::typeOnKeyboard(QStringLiteral("Zed"));
        EXPECT_TRUE(d.mistaknote->visible());
        EXPECT_EQ(d.namelist->listIndex(), -1);
        EXPECT_EQ(d.nametext->text(), "");
        EXPECT_TRUE(testkit::focusMarkShows(testkit::grab(d.screen()), *d.closnote)) << "the keyboard left Close";
    }
    // Space closes only the note: the dialog stays, the box stays empty, and no name is taken.
    testkit::pressOnKeyboard(Qt::Key_Space);
    EXPECT_EQ(nameDialog(), &d) << "Space closes the note alone";
    EXPECT_FALSE(d.mistaknote->visible());
    EXPECT_EQ(d.nametext->text(), "");
    EXPECT_EQ(program.state.nameselected, 0);
}

INSTANTIATE_TEST_SUITE_P(
    NameDialog, NameDialogNote,
    ::testing::Values(NoteCase{"box only", noRecords}, NoteCase{"list and box", someRecords},
                      NoteCase{"list only", fullTable}));

// Rows of the list's first line, as the player sees it, that are a dotted
// line in the list's ink: the frame that shows where the keyboard is.
int markedRows(Entername& d) {
    const QImage seen = testkit::grab(d.screen());
    const platform::Place p = d.namelist->screenPlace();
    // Converts twips to pixels and keeps 4 pixels in from each side, clear of the list's border.
    const int left = p.left / platform::kTwipsPerPixel + 4;
    const int right = (p.left + p.width) / platform::kTwipsPerPixel - 4;
    const int top = p.top / platform::kTwipsPerPixel;
    int rows = 0;
    // Looks at the first 24 pixel rows, the height of the list's first line.
    for (int y = top; y < top + 24; ++y) {
        int ink = 0;
        for (int x = left; x < right; ++x) ink += testkit::pixel(seen, x, y) == platform::Rgb{100, 50, 0};
        // A row counts when more than a quarter of its pixels match the colour. For example, 200
        // pixels across need at least 51 matches.
        rows += ink * 4 > right - left;
    }
    return rows;
}

TEST_F(NameDialogTest, TheListShowsWhereTheKeyboardIsWithoutPickingAName) {
    Entername& d = openDialog(someRecords());
    ASSERT_EQ(testkit::activeScreen({&game()->screen(), &d.screen()}), &d.screen());
    ASSERT_EQ(d.screen().focusControl(), d.namelist);
    // Two marked rows are the top and bottom edges of the dotted frame.
    EXPECT_EQ(markedRows(d), 2) << "a dotted frame round the first name";
    EXPECT_EQ(d.namelist->listIndex(), -1) << "no name picked";
    testkit::pressOnKeyboard(Qt::Key_Tab);
    EXPECT_EQ(markedRows(d), 0) << "the frame goes with the keyboard";
    testkit::pressOnKeyboard(Qt::Key_Backtab);
    EXPECT_EQ(markedRows(d), 2) << "and comes back with it";
    EXPECT_EQ(d.namelist->listIndex(), -1);
}

struct RefusalCase {
    const char* what;
    std::vector<std::string> (*records)();
    // -1 means no list row is clicked.
    int pick;  // list row, or -1
    std::string typed;
    std::string message;
    // What the box holds of it, where that is not all (it takes 25 characters).
    std::optional<std::string> held = std::nullopt;
};
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.what; }

class NameDialogRefusal : public NameDialogTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(NameDialogRefusal, IsAnsweredInTheNoteUntilCloseClearsThePick) {
    const RefusalCase& c = GetParam();
    Entername& d = openDialog(c.records());
    if (c.pick >= 0) testkit::clickListItem(*d.namelist, c.pick);
    if (!c.typed.empty()) type(d, c.typed);
    // Ok is clicked with the keyboard and pointer input of the case; each case is refused.
    testkit::click(*d.okname);
    EXPECT_TRUE(d.mistaknote->visible());
    EXPECT_EQ(d.notelb->caption(), c.message);
    // Ok and Cancel stay disabled while the note shows.
    EXPECT_FALSE(d.okname->enabled());
    EXPECT_FALSE(d.cnclname->enabled());
    EXPECT_EQ(program.state.nameselected, 0);
    EXPECT_EQ(nameDialog(), &d) << "the dialog stays";
    // Enter answers the note, as its Close does; the dialog stays.
    testkit::pressKey(d.screen(), Qt::Key_Return);
    EXPECT_EQ(nameDialog(), &d);
    EXPECT_FALSE(d.mistaknote->visible());
    EXPECT_TRUE(d.okname->enabled());
    EXPECT_TRUE(d.cnclname->enabled());
    // Closing the note clears any pick in the list.
    EXPECT_EQ(d.namelist->listIndex(), -1);
    // Typed text stays. In the past-the-end case the box holds only the 25 underscores, and Zed
    // was never taken.
    EXPECT_EQ(d.nametext->text(), c.held.value_or(c.typed)) << "the text stays";
}

// 25 underscores, as many characters as the box takes.
const std::string kUnderscores(25, '_');

INSTANTIATE_TEST_SUITE_P(
    NameDialog, NameDialogRefusal,
    ::testing::Values(RefusalCase{"box only, nothing typed", noRecords, -1, "", "You did not Type your name!"},
                      RefusalCase{"box only, underscores", noRecords, -1, kUnderscores, "You did not Type your name!"},
                      RefusalCase{"box only, blanks", noRecords, -1, "   ", "You did not Type your name!"},
                      RefusalCase{"list only, no pick", fullTable, -1, "", "You did not select a name!"},
                      RefusalCase{"both, nothing", someRecords, -1, "", "You did not enter your name!"},
                      RefusalCase{"both, underscores", someRecords, -1, kUnderscores, "You did not enter your name!"},
                      // What is typed on past the box's end is not taken.
                      RefusalCase{"both, underscores and a name past the end", someRecords, -1, kUnderscores + "Zed",
                                  "You did not enter your name!", kUnderscores},
                      RefusalCase{"both, blanks", someRecords, -1, "  ", "You did not enter your name!"},
                      RefusalCase{"both, a pick and a name", someRecords, 0, "Cy",
                                  "Select only a name from the list or Type your name!"},
                      RefusalCase{"both, a pick and underscores", someRecords, 1, kUnderscores,
                                  "Select only a name from the list or Type your name!"}));

TEST_F(NameDialogTest, TheBoxOnlyNoteGrowsTheWindowAndCloseShrinksItBack) {
    Entername& d = openDialog({});
    type(d, "   ");
    testkit::click(*d.okname);
    // The note grows the window from 2190 to 3750 and moves Ok and Cancel from 1440 to 3000. The
    // label and box are not shown while it is up.
    EXPECT_EQ(d.screen().height(), 3750);
    EXPECT_EQ(shownNames(d), (std::vector<std::string>{"okname", "cnclname", "mistaknote"}));
    EXPECT_EQ(d.okname->top(), 3000);
    EXPECT_EQ(d.cnclname->top(), 3000);
    testkit::click(*d.closnote);
    EXPECT_EQ(d.screen().height(), 2190);
    EXPECT_EQ(shownNames(d), (std::vector<std::string>{"nametextlb", "nametext", "okname", "cnclname"}));
    EXPECT_EQ(d.okname->top(), 1440);
    // Closing restores the layout, and the blanks typed before stay in the box.
    EXPECT_EQ(d.nametext->text(), "   ");
}

TEST_F(NameDialogTest, APickedNameBringsThePlayersStoredScores) {
    // Level 5 is chosen. Bob's level-5 score of 2500 becomes both the score to beat and his level
    // record; his total is 1300 + 2500 = 3800.
    Entername& d = openDialog(someRecords(), 5);
    ASSERT_EQ(d.namelist->itemText(0), scores::paddedName("Bob"));
    testkit::clickListItem(*d.namelist, 0);
    type(d, "  ");  // blanks beside the pick are nothing typed
    rt.sound.played.clear();
    testkit::click(*d.okname);
    // The one sound is the Ok click.
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"entername.clk Clk1.wav"});
    const auto& s = program.state;
    EXPECT_EQ(s.playername, "Bob");
    EXPECT_EQ(s.nameselected, 1);
    EXPECT_EQ(s.hasrecord, 1);
    EXPECT_EQ(s.scoretobeat, 2500);
    EXPECT_EQ(s.levelrecord, 2500);
    EXPECT_DOUBLE_EQ(s.totalrecord, 3800);
    EXPECT_EQ(nameDialog(), nullptr);
    EXPECT_TRUE(game()->screen().enabled());
    // The name label is disabled once a name is taken, so a second click opens nothing.
    EXPECT_FALSE(game()->namlb().enabled());
    testkit::click(game()->namlb());
    EXPECT_EQ(nameDialog(), nullptr) << "one name per game screen";
}

struct TypedCase {
    std::string typed;
    bool found;
};
// Quotes the text so that leading and trailing blanks show in the case name.
void PrintTo(const TypedCase& c, std::ostream* os) { *os << "'" << c.typed << "'"; }

class NameDialogTyped : public NameDialogTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(NameDialogTyped, IsFoundOnlyWithItsExactCaseAndLeadingBlanks) {
    const TypedCase& c = GetParam();
    Entername& d = openDialog(someRecords(), 2);
    // The chooser's value at level 2 is Ann's 300. A name that is not found keeps it.
    const int chooserScore = program.state.scoretobeat;
    type(d, c.typed);
    // Enter in the text box presses Ok.
    testkit::pressKey(d.screen(), Qt::Key_Return);
    EXPECT_EQ(nameDialog(), nullptr);
    // The name is kept as typed, trailing blanks included, even when the match ignores them.
    EXPECT_EQ(program.state.playername, c.typed);
    EXPECT_EQ(program.state.nameselected, 1);
    EXPECT_EQ(program.state.hasrecord, c.found ? 1 : 0);
    // Only Bob, with trailing blanks allowed but not leading ones or another case, is found. His
    // level-2 score of 600 + 700 = 1300 replaces the chooser's 300.
    EXPECT_EQ(program.state.scoretobeat, c.found ? 1300 : chooserScore);
}

INSTANTIATE_TEST_SUITE_P(NameDialog, NameDialogTyped,
                         ::testing::Values(TypedCase{"Bob", true}, TypedCase{"Bob  ", true}, TypedCase{"bob", false},
                                           TypedCase{" Bob", false}, TypedCase{"Cy", false}));

TEST_F(NameDialogTest, CharactersNoNameCanHoldAreLeftOut) {
    Entername& d = openDialog({});
    testkit::click(*d.nametext);
    // The pasted tab reaches the box but is dropped from the name taken.
    testkit::paste(d.screen(), QStringLiteral("Al\tex"));
    ASSERT_EQ(d.nametext->text(), "Al\tex");
    testkit::click(*d.okname);
    EXPECT_EQ(program.state.playername, "Alex");
}

TEST_F(NameDialogTest, CancelAndTheCloseBoxGiveTheGameScreenBackWithTheNameLabelStillThere) {
    program.state.soundoff = 1;
    Entername& d = openDialog(someRecords());
    rt.sound.played.clear();
    testkit::click(*d.cnclname);
    EXPECT_EQ(nameDialog(), nullptr);
    EXPECT_TRUE(game()->screen().enabled());
    EXPECT_TRUE(game()->namlb().enabled());

    // The close box cancels too, even with the note up and Cancel disabled.
    testkit::click(game()->namlb());
    ASSERT_NE(nameDialog(), nullptr) << "it opens again";
    // A pick plus typed text is refused, so the note is up and Cancel is disabled when the close
    // box is pressed.
    testkit::clickListItem(*nameDialog()->namelist, 1);
    type(*nameDialog(), "Dee");
    testkit::click(*nameDialog()->okname);
    ASSERT_TRUE(nameDialog()->mistaknote->visible());
    testkit::pressCloseBox(nameDialog()->screen());
    EXPECT_EQ(nameDialog(), nullptr);
    EXPECT_TRUE(game()->screen().enabled());
    EXPECT_TRUE(game()->namlb().enabled());
    // The close box takes no name either.
    EXPECT_EQ(program.state.nameselected, 0);
    EXPECT_TRUE(rt.sound.played.empty()) << "silent with the sound off";

    testkit::click(game()->namlb());
    ASSERT_NE(nameDialog(), nullptr);
    // The reopened dialog starts with an empty box, not with the Dee typed before.
    EXPECT_EQ(nameDialog()->nametext->text(), "") << "a fresh dialog";
}

}  // namespace
}  // namespace tumbrix::frontend
