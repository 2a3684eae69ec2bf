// The new-score dialog, driven through its controls after a won game.
#include "score_screens_fixture.h"

namespace tumbrix::scores {
namespace {

using testkit::click;

// Shorthand for the names as stored, used where a whole table is compared.
std::vector<std::string> names(const ScoreTable& t) { return t.storedNames(); }

TEST_F(ScoreScreensTest, ANamedPlayerIsStoredAtOnceAndSeesTheScoreWindowWide) {
    ASSERT_TRUE(file.reset());
    choosePlayer("Ann", false);
    // choosePlayer with false gives a name that has no stored record, and winning level 1 opens
    // the dialog.
    win(1, 350, 1500);

    Congrat* d = congrat();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->screen().visible());
    EXPECT_FALSE(gameEnabled());
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"congrat.bigdkhool dkhool.wav"});
    // The record is the name padded with blanks to 25 characters, then level 1's time and moves,
    // each right-aligned in five columns, then 24 zero fields for the other 12 levels' time and
    // moves: 25 + 10 + 120 = 155 characters, which stored() turns into the file's form.
    std::string expected = "Ann" + std::string(22, ' ') + "  350 1500";
    for (int i = 0; i < 24; ++i) expected += " 0000";
    EXPECT_EQ(recordBytes(1), stored(expected)) << "stored before any button";

    EXPECT_EQ(d->conglb2->caption(), "You have one of the highest scores for this level");
    EXPECT_TRUE(d->showscore->showing());
    EXPECT_FALSE(d->nametext->showing());
    EXPECT_FALSE(d->conglb3->showing());
    // The point 3360, 2340 lies in the place that OK and Close share; with a name given, Close
    // lies in front.
    EXPECT_EQ(d->screen().controlAt(3360, 2340), d->closcongrat);

    click(*d->showscore);
    EXPECT_EQ(congrat(), nullptr);
    ASSERT_NE(besttime(), nullptr);
    Besttime& w = *besttime();
    EXPECT_TRUE(w.screen().visible());
    // Opened from the dialog, the window uses kWideWidth; selecting a name later switches it to
    // kWidenedWidth.
    EXPECT_EQ(w.screen().width(), Besttime::kWideWidth);
    EXPECT_EQ(w.namelb->caption(), "Ann");
    // Level 1's value: 350 + 1500 = 1850.
    EXPECT_EQ(w.levelValue[0]->caption(), "1850");
    EXPECT_FALSE(gameEnabled()) << "the score window holds the game screen";
    testkit::clickListItem(*w.namelist, 0);
    click(*w.slectname);
    EXPECT_EQ(w.screen().width(), Besttime::kWidenedWidth) << "an outer width of 9900 from then on";
    click(*w.closebest);
    EXPECT_TRUE(gameEnabled());
}

TEST_F(ScoreScreensTest, APlayerWithARecordWhoImprovesKeepsTheOtherLevels) {
    storeTable({groupReplacement(player("Ann", 1, 100, 200), 2, 600, 900), player("Bob", 3, 1000, 1200),
                player("Cy", 1, 500, 500)});
    // Ann is given with a record of 300, the same as her stored level 1 score of 100 + 200; the
    // win's 900 + 1000 = 1900 beats it.
    choosePlayer("Ann", true, 300);
    win(1, 900, 1000);
    EXPECT_EQ(congrat()->conglb2->caption(), "You have a higher score for this level");
    const ScoreTable t = table();
    EXPECT_EQ(names(t), (std::vector<std::string>{paddedName("Ann"), paddedName("Bob"), paddedName("Cy")}));
    // The level 1 group becomes 900 and 1000 while level 2 keeps its 600 and 900.
    EXPECT_EQ(t.record(1), groupReplacement(player("Ann", 2, 600, 900), 1, 900, 1000));
}

TEST_F(ScoreScreensTest, AGivenNameWithACharacterANameCannotHoldIsStoredWithoutIt) {
    ASSERT_TRUE(file.reset());
    choosePlayer("Ann\nLee", false);
    win(1, 350, 1500);
    // The newline, which a stored name cannot hold, is stored as "?".
    EXPECT_EQ(table().storedNames(), std::vector<std::string>{paddedName("Ann?Lee")});
}

// The file is empty though the player is marked as having a record, so a new record is written
// holding only level 4.
TEST_F(ScoreScreensTest, APlayerWhoseRecordWasResetIsStoredAsNew) {
    ASSERT_TRUE(file.reset());
    choosePlayer("Ann", true, 300);
    win(4, 200, 400);
    EXPECT_EQ(congrat()->conglb2->caption(), "You have a higher score for this level");
    EXPECT_EQ(table().record(1), player("Ann", 4, 200, 400));
}

TEST_F(ScoreScreensTest, ATypedNameIsStoredByOkAndTheWindowOpensOnIt) {
    ASSERT_TRUE(file.reset());
    // With nameselected at 0 the dialog asks for a name.
    program.state.nameselected = 0;
    win(2, 400, 1000);
    Congrat& d = *congrat();
    EXPECT_TRUE(d.nametext->showing());
    EXPECT_FALSE(d.showscore->showing());
    // With no name given, OK lies in front of Close in the place they share.
    EXPECT_EQ(d.screen().controlAt(3360, 2340), d.okcongrat) << "OK lies over Close";
    EXPECT_EQ(table().storedNames().size(), 0u) << "nothing stored before OK";

    testkit::typeText(d.screen(), QStringLiteral("Bob Lee"));
    rt.sound.played.clear();
    click(*d.okcongrat);
    // OK plays the click, sets playername, stores the record and swaps the dialog for the score
    // window showing Bob Lee's details.
    EXPECT_EQ(soundsPlayed(), std::vector<std::string>{"congrat.clk Click.wav"});
    EXPECT_EQ(program.state.playername, "Bob Lee");
    EXPECT_EQ(table().record(1), player("Bob Lee", 2, 400, 1000));
    EXPECT_EQ(congrat(), nullptr);
    ASSERT_NE(besttime(), nullptr);
    EXPECT_EQ(besttime()->namelb->caption(), "Bob Lee");
    EXPECT_EQ(program.state.detailsname, "Bob Lee");
    EXPECT_FALSE(gameEnabled());
}

TEST_F(ScoreScreensTest, OkRefusesAnEmptyNameAndTheUnderscoresWithTheNote) {
    ASSERT_TRUE(file.reset());
    const std::string before = bytes();
    program.state.nameselected = 0;
    win(1, 400, 1000);
    Congrat& d = *congrat();
    // Three entries are refused: nothing, 25 underscores (the free place's caption) and a name
    // holding a tab; paste puts the tab into the box, as the ASSERT confirms.
    for (const QString& typed : {QString(), QString(25, QLatin1Char('_')), QStringLiteral("Ann\tLee")}) {
        click(*d.nametext);
        testkit::paste(d.screen(), typed);
        ASSERT_EQ(d.nametext->text(), typed.toStdString());
        click(*d.okcongrat);
        EXPECT_TRUE(d.mistaknote->showing());
        EXPECT_EQ(d.notelb->caption(), "You did not Type your name!");
        // While the note shows, OK and the show-score button are disabled, and the file is left
        // untouched.
        EXPECT_FALSE(d.okcongrat->enabled());
        EXPECT_FALSE(d.showscore->enabled());
        EXPECT_EQ(bytes(), before);
        // Enter answers the note as its Close does.
        if (typed.isEmpty()) {
            testkit::pressKey(d.screen(), Qt::Key_Return);
        } else {
            click(*d.closnote);
        }
        EXPECT_FALSE(d.mistaknote->showing());
        EXPECT_TRUE(d.okcongrat->enabled());
        // Closing the note empties the name box for the next try.
        EXPECT_EQ(d.nametext->text(), "");
    }
}

TEST_F(ScoreScreensTest, UnderscoresShortOfTheFreeNameAndBlanksAreNames) {
    // 24 underscores differ from the free place's 25, and three blanks are not empty, so both are
    // stored as names.
    for (const std::string& name : {std::string(24, '_'), std::string("   ")}) {
        ASSERT_TRUE(file.reset());
        program.state.nameselected = 0;
        win(1, 400, 1000);
        congrat()->nametext->setText(name);
        click(*congrat()->okcongrat);
        EXPECT_EQ(table().storedNames(), std::vector<std::string>{paddedName(name)});
        click(*besttime()->closebest);
    }
}

TEST_F(ScoreScreensTest, ATypedOrUnseenPlayerIsStoredOnlyAboveHisStoredLevelScore) {
    struct Case {
        const char* what;
        int time, moves;
        bool replaced;
    };
    // Zed holds level 5 at 300 + 700 = 1000. "same" scores 500 + 500 = 1000 and "lower" scores 400
    // + 500 = 900, and neither is stored; "higher" scores 500 + 501 = 1001 and replaces the
    // record.
    for (const Case& c : {Case{"same", 500, 500, false}, Case{"lower", 400, 500, false},
                          Case{"higher", 500, 501, true}}) {
        // Typed, or given in the name dialog while the file could not be read
        // there, so that the dialog did not find the record.
        for (const bool given : {false, true}) {
            storeTable({player("Zed", 5, 300, 700), player("Ann", 1, 400, 300)});
            const std::string before = bytes();
            if (given) {
                // With no record given, the dialog knows of none for Zed, as when the file could
                // not be read there.
                choosePlayer("Zed", false);
            } else {
                program.state.nameselected = 0;
            }
            win(5, c.time, c.moves);
            if (given) {
                click(*congrat()->showscore);
            } else {
                // The trailing blanks still match the stored Zed, since the table keeps only two
                // names after the replacement.
                testkit::typeText(congrat()->screen(), QStringLiteral("Zed  "));
                click(*congrat()->okcongrat);
            }
            if (c.replaced) {
                EXPECT_EQ(table().record(1), player("Zed", 5, c.time, c.moves)) << c.what;
                EXPECT_EQ(table().storedNames().size(), 2u) << c.what << ": the name is stored once";
            } else {
                // When nothing is stored, the file stays byte for byte as before.
                EXPECT_EQ(bytes(), before) << c.what;
            }
            ASSERT_NE(besttime(), nullptr) << c.what;
            // The window shows Zed's details whether or not anything was stored.
            EXPECT_EQ(besttime()->namelb->caption(), "Zed") << c.what << ": the player's details either way";
            click(*besttime()->closebest);
        }
    }
}

TEST_F(ScoreScreensTest, AGameThatMissesAFullTableOpensTheWindowWithoutDetails) {
    std::vector<std::string> full;
    // 42 records fill the table; the last one has 2000 - 42 = 1958 moves, above this win's 100 +
    // 1000 = 1100.
    for (int k = 1; k <= 42; ++k) full.push_back(player("P" + std::to_string(k), 3, 0, 2000 - k));
    storeTable(full);
    const std::string before = bytes();

    choosePlayer("Newcomer", false);
    win(1, 100, 1000);  // below record 42's total
    EXPECT_EQ(bytes(), before);
    click(*congrat()->showscore);
    ASSERT_NE(besttime(), nullptr);
    // With nothing stored, the window opens narrow with an empty name label.
    EXPECT_EQ(besttime()->screen().width(), Besttime::kNarrowWidth);
    EXPECT_EQ(besttime()->namelb->caption(), "");
    click(*besttime()->closebest);

    // The same miss with a typed name stores nothing either.
    program.state.nameselected = 0;
    win(1, 100, 1000);
    testkit::typeText(congrat()->screen(), QStringLiteral("Other"));
    click(*congrat()->okcongrat);
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(besttime()->screen().width(), Besttime::kNarrowWidth);
}

TEST_F(ScoreScreensTest, EnterPressesAVisibleButtonInEitherMode) {
    // From the keyboard alone, the moment the dialog opens over the active
    // game screen.
    auto winAndAwaitTheDialog = [this] {
        win(1, 350, 1500);
        ASSERT_NE(congrat(), nullptr);
        // The dialog must be the active screen before any key is pressed, so that the keys reach
        // it.
        EXPECT_EQ(testkit::activeScreen({&game().screen(), &congrat()->screen()}), &congrat()->screen());
    };
    ASSERT_TRUE(file.reset());
    choosePlayer("Ann", false);
    winAndAwaitTheDialog();
    // With a name given, the keyboard starts on Close.
    EXPECT_EQ(congrat()->screen().focusControl(), congrat()->closcongrat);
    testkit::pressOnKeyboard(Qt::Key_Return);
    EXPECT_EQ(congrat(), nullptr) << "Enter is Close once the game is stored";
    EXPECT_TRUE(gameEnabled());
    EXPECT_EQ(table().storedNames().size(), 1u);

    program.state.nameselected = 0;
    winAndAwaitTheDialog();
    testkit::typeOnKeyboard(QStringLiteral("Bob"));
    testkit::pressOnKeyboard(Qt::Key_Return);
    EXPECT_EQ(congrat(), nullptr) << "Enter is OK while the name is typed";
    EXPECT_EQ(program.state.playername, "Bob");
    EXPECT_EQ(table().storedNames().size(), 2u);
    EXPECT_NE(besttime(), nullptr);
    click(*besttime()->closebest);

    // Close under OK is reached from the keyboard only.
    winAndAwaitTheDialog();
    testkit::typeOnKeyboard(QStringLiteral("Cy"));
    // Two Tabs from the name box pass OK and reach Close, which lies hidden under it.
    testkit::pressOnKeyboard(Qt::Key_Tab);
    testkit::pressOnKeyboard(Qt::Key_Tab);
    testkit::pressOnKeyboard(Qt::Key_Return);
    EXPECT_EQ(congrat(), nullptr);
    EXPECT_TRUE(gameEnabled());
    // Close stores nothing, so the table still holds only Ann and Bob.
    EXPECT_EQ(table().storedNames().size(), 2u) << "Close stores nothing";
}

// With no name given, Close lies under OK, and Tab reaches it after OK. The
// control that has the keyboard is the one the player sees: a button with
// it lies in front, its focus mark and caption painted, and Enter does what
// it says: Close closes the dialog and stores nothing, OK (or Enter from the
// name box) stores the name typed. The keyboard gone from Close, OK lies in
// front again, as the dialog opened.
struct TabCase {
    // Printed as the case's name by PrintTo.
    const char* what;
    // The keys pressed after the name is typed.
    std::vector<Qt::Key> keys;
    // The name of the control expected to hold the keyboard after those keys.
    const char* keyboardOn;
    // Whether Return then stores the typed name.
    bool enterStores;
};
// Lets gtest print a case by its what text.
void PrintTo(const TabCase& c, std::ostream* os) { *os << c.what; }

class TabOverTheButtons : public ScoreScreensTest, public ::testing::WithParamInterface<TabCase> {
protected:
    // The place OK and Close share, as the player sees it.
    static QImage buttonsSeen(Congrat& d) {
        // The shared place is in screen units, so it is divided by kTwipsPerPixel to crop the
        // grabbed screen in pixels.
        const platform::Place p = d.okcongrat->screenPlace();
        const int k = platform::kTwipsPerPixel;
        return testkit::grab(d.screen()).copy(p.left / k, p.top / k, p.width / k, p.height / k);
    }
    // How many columns inside the focus mark's ring the caption's ink takes:
    // more for "Close" than for "OK", in any face.
    static int captionColumns(const QImage& button) {
        int columns = 0;
        // Skips 5 pixels at the left and top and 6 at the right and bottom so that the focus ring
        // is not counted; any pixel darker than grey 96 counts as ink.
        for (int x = 5; x < button.width() - 6; ++x) {
            bool ink = false;
            for (int y = 5; y < button.height() - 6 && !ink; ++y) ink = qGray(button.pixel(x, y)) < 96;
            columns += ink;
        }
        return columns;
    }
};

TEST_P(TabOverTheButtons, TheButtonWithTheKeyboardIsTheOneSeenAndEnterDoesWhatItSays) {
    const TabCase& c = GetParam();
    ASSERT_TRUE(file.reset());
    program.state.nameselected = 0;
    win(1, 350, 1500);
    Congrat& d = *congrat();
    ASSERT_EQ(testkit::activeScreen({&game().screen(), &d.screen()}), &d.screen());
    // The shared place as first painted, with OK in front and no key pressed yet, kept for the
    // comparisons below.
    const QImage okAtRest = buttonsSeen(d);

    testkit::typeOnKeyboard(QStringLiteral("Cy"));
    for (const Qt::Key key : c.keys) testkit::pressOnKeyboard(key);
    const platform::Control* focus = d.screen().focusControl();
    ASSERT_NE(focus, nullptr);
    ASSERT_EQ(focus->name(), c.keyboardOn);
    const platform::Place p = d.okcongrat->screenPlace();
    // The control at the centre of the shared place is the one in front.
    const platform::Control* inFront = d.screen().controlAt(p.left + p.width / 2, p.top + p.height / 2);
    if (const auto* button = dynamic_cast<const platform::Button*>(focus)) {
        EXPECT_EQ(inFront, button) << "the button with the keyboard lies in front";
        EXPECT_TRUE(testkit::focusMarkShows(testkit::grab(d.screen()), *button)) << "its focus mark is seen";
        if (button == d.closcongrat) {
            // "Close" has more letters than "OK", so more ink columns show that the caption
            // changed.
            EXPECT_GT(captionColumns(buttonsSeen(d)), captionColumns(okAtRest)) << "\"Close\" is seen, not \"OK\"";
        }
    } else {
        EXPECT_EQ(inFront, d.okcongrat);
        // With the name box holding the keyboard, OK lies in front again, pixel for pixel as when
        // the dialog opened.
        EXPECT_EQ(buttonsSeen(d), okAtRest) << "OK is seen as the dialog opened";
    }

    testkit::pressOnKeyboard(Qt::Key_Return);
    EXPECT_EQ(congrat(), nullptr);
    // Storing opens the score window; Close gives the game screen back and stores nothing.
    EXPECT_EQ(table().storedNames(),
              c.enterStores ? std::vector<std::string>{paddedName("Cy")} : std::vector<std::string>{});
    EXPECT_EQ(besttime() != nullptr, c.enterStores) << "the score window opens on what OK stored";
    EXPECT_EQ(gameEnabled(), !c.enterStores) << "Close gives the game screen back";
}

// From the name box, two Tabs pass OK and reach Close, a Backtab goes back to OK, and a third Tab
// wraps round to the name box.
INSTANTIATE_TEST_SUITE_P(
    Congrat, TabOverTheButtons,
    ::testing::Values(TabCase{"two Tabs: Close", {Qt::Key_Tab, Qt::Key_Tab}, "closcongrat", false},
                      TabCase{"two Tabs and a Backtab: OK", {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab}, "okcongrat",
                              true},
                      TabCase{"three Tabs: the name box", {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab}, "nametext",
                              true}));

// The note over the dialog holds the keyboard while it shows: its Close has
// it and shows it, and a click, Enter or Space closes the note alone. The
// keyboard then goes to the first control the player can use.
enum class NoteClose { Click, Enter, Space };

class NoteOverTheDialog : public ScoreScreensTest, public ::testing::WithParamInterface<NoteClose> {
protected:
    // Checks that the note's Close holds the keyboard and shows its mark, closes the note in the
    // way the parameter names, then checks that the dialog remains open.
    void answerTheNote(Congrat& d) {
        ASSERT_TRUE(d.mistaknote->showing());
        EXPECT_EQ(d.screen().focusControl(), d.closnote);
        EXPECT_TRUE(testkit::focusMarkShows(testkit::grab(d.screen()), *d.closnote)) << "no focus mark on Close";
        switch (GetParam()) {
        case NoteClose::Click: click(*d.closnote); break;
        case NoteClose::Enter: testkit::pressOnKeyboard(Qt::Key_Return); break;
        case NoteClose::Space: testkit::pressOnKeyboard(Qt::Key_Space); break;
        }
        ASSERT_EQ(congrat(), &d) << "the note's Close leaves the dialog open";
        EXPECT_FALSE(d.mistaknote->showing());
    }
};

TEST_P(NoteOverTheDialog, AfterNoNameTheNameTypedNextIsStored) {
    ASSERT_TRUE(file.reset());
    program.state.nameselected = 0;
    win(1, 350, 1500);
    Congrat& d = *congrat();
    ASSERT_EQ(testkit::activeScreen({&game().screen(), &d.screen()}), &d.screen());
    // Return with the name box empty acts as OK, which shows the no-name note.
    testkit::pressOnKeyboard(Qt::Key_Return);
    EXPECT_EQ(d.notelb->caption(), "You did not Type your name!");
    answerTheNote(d);
    // After the note the keyboard returns to the name box, so the letters typed next reach it.
    EXPECT_EQ(d.screen().focusControl(), d.nametext);
    testkit::typeOnKeyboard(QStringLiteral("Gina"));
    testkit::pressOnKeyboard(Qt::Key_Return);
    EXPECT_EQ(table().storedNames(), std::vector<std::string>{paddedName("Gina")});
    ASSERT_NE(besttime(), nullptr);
    EXPECT_EQ(besttime()->namelb->caption(), "Gina");
}

TEST_P(NoteOverTheDialog, AFailedSaveIsToldAndTheDialogsCloseTakesTheKeyboardAfter) {
    // The folder in the file's place makes the store on opening fail.
    std::filesystem::create_directory(file.path());
    choosePlayer("Ann", false);
    win(1, 350, 1500);
    Congrat& d = *congrat();
    ASSERT_EQ(testkit::activeScreen({&game().screen(), &d.screen()}), &d.screen());
    // The message's two lines are split by a carriage return.
    EXPECT_EQ(d.notelb->caption(), "The scores could not be saved.\rbestscores is a folder, not a file.");
    answerTheNote(d);
    // With a name given the name box is not shown, so the keyboard goes to the dialog's Close.
    EXPECT_EQ(d.screen().focusControl(), d.closcongrat);
    EXPECT_FALSE(gameEnabled());
    testkit::pressOnKeyboard(Qt::Key_Return);
    EXPECT_EQ(congrat(), nullptr);
    EXPECT_TRUE(gameEnabled());
}

// Gives each instantiation a readable suffix in the test name.
std::string closedBy(const ::testing::TestParamInfo<NoteClose>& info) {
    switch (info.param) {
    case NoteClose::Click: return "ClosedByClick";
    case NoteClose::Enter: return "ClosedByEnter";
    case NoteClose::Space: return "ClosedBySpace";
    }
    return "";
}

INSTANTIATE_TEST_SUITE_P(Congrat, NoteOverTheDialog,
                         ::testing::Values(NoteClose::Click, NoteClose::Enter, NoteClose::Space), closedBy);

// While the note shows, Tab and Backtab leave the keyboard on its Close:
// what the player types then reaches no box, and the note stays until Space
// closes it alone. It holds so over a name not typed, with the name box
// mostly under the note, and over a save that failed, with the dialog's
// Close beside the note.
struct HeldCase {
    const char* what;
    // True when the note comes from a failed save with a name given, false when it comes from OK
    // with no name typed.
    bool named;
};
void PrintTo(const HeldCase& c, std::ostream* os) { *os << c.what; }

class NoteHoldsTheKeyboard : public ScoreScreensTest, public ::testing::WithParamInterface<HeldCase> {};

TEST_P(NoteHoldsTheKeyboard, TabAndTypingLeaveTheNoteShowing) {
    if (GetParam().named) {
        std::filesystem::create_directory(file.path());
        choosePlayer("Ann", false);
    } else {
        ASSERT_TRUE(file.reset());
        program.state.nameselected = 0;
    }
    win(1, 350, 1500);
    Congrat& d = *congrat();
    ASSERT_EQ(testkit::activeScreen({&game().screen(), &d.screen()}), &d.screen());
    // Only the no-name case needs Return to raise the note; the failed save shows it as the dialog
    // opens.
    if (!GetParam().named) testkit::pressOnKeyboard(Qt::Key_Return);
    ASSERT_TRUE(d.mistaknote->showing());
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab}) {
        testkit::pressOnKeyboard(key);
        testkit::typeOnKeyboard(QStringLiteral("Zed"));
        EXPECT_TRUE(d.mistaknote->showing());
        // The letters typed reach no box: the name box stays empty.
        EXPECT_EQ(d.nametext->text(), "");
        EXPECT_TRUE(testkit::focusMarkShows(testkit::grab(d.screen()), *d.closnote)) << "the keyboard left Close";
    }
    testkit::pressOnKeyboard(Qt::Key_Space);
    ASSERT_EQ(congrat(), &d) << "Space closes the note alone";
    EXPECT_FALSE(d.mistaknote->showing());
    // With a name given, the dialog's Close is the first control to use; otherwise the name box
    // is.
    EXPECT_EQ(d.screen().focusControl(), GetParam().named ? static_cast<platform::Control*>(d.closcongrat)
                                                          : d.nametext);
}

INSTANTIATE_TEST_SUITE_P(Congrat, NoteHoldsTheKeyboard,
                         ::testing::Values(HeldCase{"no name typed", false}, HeldCase{"a save that failed", true}));

TEST_F(ScoreScreensTest, TheCloseBoxIsCloseAndGivesTheGameScreenBack) {
    // named, 0 then 1, also sets nameselected as an int16; a given name is stored as the dialog
    // opens, so the count of stored names equals named.
    for (int named = 0; named <= 1; ++named) {
        ASSERT_TRUE(file.reset());
        program.state.nameselected = static_cast<std::int16_t>(named);
        program.state.playername = "Ann";
        win(1, 350, 1500);
        ASSERT_FALSE(gameEnabled());
        rt.sound.played.clear();
        testkit::pressCloseBox(congrat()->screen());
        EXPECT_EQ(congrat(), nullptr);
        EXPECT_TRUE(gameEnabled());
        // The close box plays no sound.
        EXPECT_TRUE(rt.sound.played.empty());
        EXPECT_EQ(table().storedNames().size(), static_cast<std::size_t>(named));
    }
}

TEST_F(ScoreScreensTest, AFileThatCannotBeReadOrWrittenIsToldAndTheGameGoesOn) {
    // A read-only file: the store fails, the old file stays.
    storeTable({player("Ann", 1, 100, 100)});
    const std::string before = bytes();
    // owner_read alone makes the file read-only.
    std::filesystem::permissions(file.path(), std::filesystem::perms::owner_read);
    choosePlayer("Bob", false);
    win(1, 350, 1500);
    Congrat& d = *congrat();
    EXPECT_TRUE(d.mistaknote->showing());
    EXPECT_EQ(d.notelb->caption(), "The scores could not be saved.\rbestscores is read-only.");
    // The failed store leaves the old file as it was.
    EXPECT_EQ(bytes(), before);
    click(*d.closnote);
    click(*d.closcongrat);
    EXPECT_TRUE(gameEnabled());

    // The file is a folder: it cannot even be read.
    std::filesystem::remove(file.path());
    std::filesystem::create_directory(file.path());
    program.state.nameselected = 0;
    win(1, 350, 1500);
    testkit::typeText(congrat()->screen(), QStringLiteral("Cy"));
    click(*congrat()->okcongrat);
    // With the store failed, the dialog stays open to show the note and does not give way to the
    // score window.
    ASSERT_NE(congrat(), nullptr) << "the dialog stays to tell it";
    EXPECT_EQ(congrat()->notelb->caption(), "The scores could not be saved.\rbestscores is a folder, not a file.");
    testkit::pressCloseBox(congrat()->screen());
    EXPECT_TRUE(gameEnabled());
}

TEST_F(ScoreScreensTest, AGameStoredIntoADamagedTableGoesBelowTheBetterTotalsAndTheFileIsKeptFirst) {
    storeTable({player("Ann", 1, 500, 500), player("Bob", 1, 200, 300), player("Cy", 1, 50, 50)});
    std::string damaged = bytes();
    // Five bytes of Bob's first field are overwritten, as in the score window test.
    damaged.replace(157 + 2 + 25, 5, "xx  1");  // Bob's record can no longer be read
    const std::filesystem::path kept = rt.workDir / "bestscores.bak";
    const std::string told = "The score file had damaged records. They were kept as bestscores.bak.";
    // A given name stores at once and the dialog tells it; a typed one
    // stores with OK, and the score window that opens tells it.
    for (const bool typed : {false, true}) {
        SCOPED_TRACE(typed ? "typed name" : "given name");
        // Removing the copy before each pass shows that the copy is made again.
        std::filesystem::remove(kept);
        {
            std::ofstream out(file.path(), std::ios::binary | std::ios::trunc);
            out << damaged;
        }
        choosePlayer("Dee", false);
        // The typed pass differs only in nameselected being 0, so Dee is typed instead of given.
        if (typed) program.state.nameselected = 0;
        win(2, 10, 20);
        if (typed) {
            testkit::typeText(congrat()->screen(), QStringLiteral("Dee"));
            click(*congrat()->okcongrat);
            ASSERT_NE(besttime(), nullptr);
            EXPECT_TRUE(besttime()->filenote->showing());
            EXPECT_EQ(besttime()->filenotelb->caption(), told);
            click(*besttime()->closebest);
        } else {
            EXPECT_TRUE(congrat()->mistaknote->showing());
            EXPECT_EQ(congrat()->notelb->caption(), told);
            click(*congrat()->closnote);
            click(*congrat()->closcongrat);
        }
        // Bob's damaged record is gone, and Dee's 10 + 20 = 30 ranks below Ann's 1000 and Cy's
        // 100.
        EXPECT_EQ(names(table()), (std::vector<std::string>{paddedName("Ann"), paddedName("Cy"), paddedName("Dee")}));
        std::ifstream in(kept, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), damaged) << "every byte the player had";
    }

    // Told once: the file is sound again, and the next game keeps nothing.
    choosePlayer("Eve", false);
    // The store left the file readable again, so this win shows no note and makes no second copy.
    win(3, 10, 20);
    EXPECT_FALSE(congrat()->mistaknote->showing());
    EXPECT_FALSE(std::filesystem::exists(rt.workDir / "bestscores.bak.1"));
}

TEST_F(ScoreScreensTest, WithTheSoundOffTheDialogIsSilent) {
    ASSERT_TRUE(file.reset());
    program.state.soundoff = 1;
    win(1, 350, 1500);
    // OK with an empty box raises the note; its Close, a name set by hand and OK again all stay
    // silent.
    click(*congrat()->okcongrat);
    click(*congrat()->closnote);
    congrat()->nametext->setText("Ann");
    click(*congrat()->okcongrat);
    EXPECT_TRUE(rt.sound.played.empty());
}

// A score window that is closed but still awaiting its 800 ms discard is discarded as soon as the
// dialog opens.
TEST_F(ScoreScreensTest, OpeningTheDialogDiscardsAScoreWindowAwaitingItsDiscard) {
    ASSERT_TRUE(file.reset());
    pressScoreButton();
    click(*besttime()->closebest);
    ASSERT_NE(besttime(), nullptr);
    win(1, 350, 1500);
    EXPECT_EQ(besttime(), nullptr);
    // Letting the old discard time pass leaves the dialog in place.
    rt.advance(1000);
    EXPECT_NE(congrat(), nullptr);
}

}  // namespace
}  // namespace tumbrix::scores
