// Every message about the score file shows whole where it is told: the
// title's note, the new-score dialog's note and the score window's note.
// Each place gets the longest sentences it can carry. Most of them (another
// user's file, a permission refused) cannot be brought about by a test run
// as root, so they are put in the way the game puts them in: the title's
// note as its load step does, the two dialogs through their notes. A
// damaged file kept aside under a long path is brought about as a player
// meets it, and what the game shows is read.
#include <QGraphicsItem>
#include <QRect>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "front_end_fixture.h"
#include "platform/qt/control_item.h"
#include "platform/qt/screen_window.h"
#include "scores/besttime.h"
#include "scores/congrat.h"
#include "scores/score_screens.h"
#include "support/play.h"

namespace tumbrix::frontend {
namespace {

using platform::Control;
using platform::Label;
using platform::detail::paintedCaption;
using platform::detail::paintedPixels;

// The control of the screen that holds `c`: its frame, or itself.
const Control& outermost(const Control& c) {
    const auto* frame = dynamic_cast<const platform::Frame*>(&c.container());
    return frame ? outermost(*frame) : c;
}

std::string where(const QRect& r) {
    std::ostringstream s;
    s << r.width() << " x " << r.height() << " at " << r.x() << "," << r.y();
    return s.str();
}

// The player reads the whole caption where the label paints it: inside the
// label, inside the frame that holds the label and inside the client area,
// and nothing the screen shows covers it. Going from the front to the back
// as the screen stacks its controls, every control in front of the label
// that is painted over the text covers it, but for a label without a ground,
// which hides only with its own text; behind the label, such a label's text
// shows through, up to the note that holds the label, whose ground hides
// the rest.
::testing::AssertionResult shownWhole(const Label& label) {
    const QRect text = paintedCaption(label);
    auto failure = [&] {
        return ::testing::AssertionFailure() << label.name() << "'s text, " << where(text) << ", ";
    };
    const QRect box = paintedPixels(label);
    if (!box.contains(text)) return failure() << "leaves the label, " << where(box);
    const platform::Screen& screen = label.screen();
    if (!QRect(0, 0, screen.width() / platform::kTwipsPerPixel, screen.height() / platform::kTwipsPerPixel)
             .contains(text))
        return failure() << "leaves the client area";
    const Control& holder = outermost(label);
    if (!paintedPixels(holder).contains(text)) return failure() << "leaves " << holder.name();
    bool behind = false;
    constexpr double twips = platform::kTwipsPerPixel;
    const QRectF around(text.x() * twips, text.y() * twips, text.width() * twips, text.height() * twips);
    QGraphicsScene& scene = platform::detail::windowOf(screen)->graphicsScene();
    for (QGraphicsItem* item : scene.items(around, Qt::IntersectsItemBoundingRect, Qt::DescendingOrder)) {
        const auto* shown = dynamic_cast<const platform::detail::ControlItem*>(item);
        const Control* c = shown ? shown->control() : nullptr;
        if (!c || !c->showing()) continue;
        if (c == &label) {
            behind = true;
            continue;
        }
        if (behind && c == &holder) break;
        const auto* other = dynamic_cast<const Label*>(c);
        if (other && !other->backColor()) {
            if (!other->caption().empty() && paintedCaption(*other).intersects(text))
                return failure() << "runs into the text of " << other->name();
            continue;
        }
        if (!behind && paintedPixels(*c).intersects(text)) return failure() << "lies under " << c->name();
    }
    return ::testing::AssertionSuccess();
}

enum class Where { Title, NewScoreDialog, ScoreWindow };

struct MessageCase {
    const char* what;
    Where place;
    std::string message;
};
void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.what; }

class MessageTest : public FrontEndTest {
protected:
    scores::ScoreScreens scoreScreens{program};

    // Shows `message` where `place` tells it; the label that shows it.
    const Label& tell(Where place, const std::string& message) {
        switch (place) {
        case Where::Title: {
            Welcm& w = start();
            w.scorenote->setCaption(message);
            w.scorenote->setVisible(true);
            rt.advance(7000);  // the description and the buttons come up
            return *w.scorenote;
        }
        case Where::NewScoreDialog: {
            testkit::click(levelChooser().imgl(1));
            program.state.timescore = 350;
            program.state.movesscore = 1500;
            rt.runtime().dispatch([&] {
                if (program.showNewScoreDialog()) game()->screen().setEnabled(false);
            });
            scores::Congrat& d = *scoreScreens.congrat.find();
            d.showNote(message);
            return *d.notelb;
        }
        case Where::ScoreWindow: {
            testkit::click(levelChooser().imgl(1));
            testkit::click(game()->scoro());
            scores::Besttime& w = *scoreScreens.besttime.find();
            w.showFileNote(message);
            return *w.filenotelb;
        }
        }
        throw std::logic_error("no such place");
    }

    // Plays the game screen's level to the win, from its Start.
    void win() {
        game::Thegame& screen = *game();
        testkit::addSpreadDraws(rt.random, 2000, 12345u);
        testkit::click(screen.strt());
        for (int ms = 0; ms < 60000 && !screen.turnButton("lb4").visible(); ms += 100) rt.advance(100);
        ASSERT_TRUE(screen.turnButton("lb4").visible()) << "the shuffle ends";
        ASSERT_FALSE(testkit::playWayBack(screen, rt, 20).empty()) << "the shuffle leaves the board mixed";
    }
};

class WholeMessage : public MessageTest, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(WholeMessage, ShowsWholeInItsPlace) {
    const MessageCase& c = GetParam();
    const Label& label = tell(c.place, c.message);
    EXPECT_EQ(label.caption(), c.message);
    EXPECT_TRUE(label.showing());
    EXPECT_TRUE(shownWhole(label));
}

const std::string kNotSaved = "The scores could not be saved.\r";
const std::string kNotRead = "The scores could not be read.\r";
const std::string kPlayOn = " You can play, but your scores cannot be saved this time.";
const std::string kPutBack = "The last save of the scores was cut short. The scores from before it are back. ";
const std::string kJournalInTheWay =
    "bestscores.journal stands in the way: it belongs to a user who may not write bestscores.";
const std::string kDiskFull =
    "bestscores cannot be written: the disk is full; it is put back as it was once there is room on the disk.";
const std::string kAnotherUsers = "bestscores cannot be read: it belongs to another user.";
const std::string kNoLock = "bestscores.lock cannot be made in this folder: permission is denied.";
const std::string kNoFileBeside = "No file can be made beside bestscores: permission is denied.";
const std::string kDevice = "bestscores leads to a device, not a file.";
const std::string kStays =
    "bestscores.journal cannot be removed: permission is denied. No score can be saved until it is gone.";
const std::string kShutOut =
    "bestscores.lock cannot be opened: it belongs to maximiliane-winterbottom, and shuts this player out, which is "
    "not the game's doing.";
const std::string kUntrusted =
    "bestscores.journal could not be trusted if the save were cut short: it lets a user who may not write "
    "bestscores write it.";
const std::string kWhoMayRemove =
    "maximiliane-winterbottom may remove it, and the game does so the next time maximiliane-winterbottom plays here.";
const std::string kKeptAsideStays =
    "bestscores.journal did not match what bestscores holds, and was kept as bestscores.bak; bestscores.journal "
    "stays as well: " + kWhoMayRemove;
const std::string kKeptAsideInTheWay =
    "bestscores.journal stands in the way: it is kept as bestscores.bak as well; " + kWhoMayRemove;
const std::string kNotKeptAside =
    "bestscores.journal was left alone: it does not match what bestscores holds, and it cannot be kept aside: "
    "permission is denied; " + kWhoMayRemove;
const std::string kWriterNoMore =
    "bestscores.journal stands in the way: it belongs to a user who may not write bestscores; the folder's owner, "
    "maximiliane-winterbottom, may remove it.";
const std::string kFarCopy = "/home/someone/games/tumbrix/bestscores.bak";
// A copy of a linked score file lies where the link leads, and is named by
// its whole path.
const std::string kDeepCopy =
    "/home/someone/games/tumbrix/shared/the-scores-of-the-whole-family-and-of-every-friend-who-ever-came-round/"
    "kept-on-the-old-disk-in-the-cellar-since-the-winter-the-big-computer-broke-down/"
    "and-nobody-has-dared-to-tidy-it-up-ever-since/bestscores.bak";

INSTANTIATE_TEST_SUITE_P(
    ScoreFile, WholeMessage,
    ::testing::Values(
        MessageCase{"title: the disk full", Where::Title, kNotSaved + kDiskFull + kPlayOn},
        MessageCase{"title: another user's file", Where::Title, kNotRead + kAnotherUsers + kPlayOn},
        MessageCase{"title: a journal left alone", Where::Title,
                    "bestscores.journal is not the game's own and was left alone: it belongs to a user who may "
                    "not write bestscores."},
        MessageCase{"title: a device", Where::Title, kNotRead + kDevice + kPlayOn},
        MessageCase{"title: a journal of a file that has gone", Where::Title,
                    "bestscores has gone, and bestscores.journal is kept as it is."},
        MessageCase{"title: no file, and none can be made", Where::Title,
                    "There is no score file.\rNo score file can be made in this folder: permission is denied." +
                        kPlayOn},
        MessageCase{"title: put back, and the journal stays", Where::Title, kPutBack + kStays},
        MessageCase{"title: a journal kept aside whose name stays", Where::Title, kKeptAsideStays},
        MessageCase{"title: a journal that cannot be kept aside", Where::Title, kNotKeptAside},
        MessageCase{"title: put back, and kept far away", Where::Title,
                    kPutBack + "The score file was damaged. It was kept as " + kFarCopy +
                        ", and a fresh score table was made."},
        MessageCase{"title: put back, and kept deep down", Where::Title,
                    kPutBack + "The score file was damaged. It was kept as " + kDeepCopy +
                        ", and a fresh score table was made."},
        MessageCase{"new score: a journal in the way", Where::NewScoreDialog, kNotSaved + kJournalInTheWay},
        MessageCase{"new score: the disk full", Where::NewScoreDialog, kNotSaved + kDiskFull},
        MessageCase{"new score: a journal kept aside in the way", Where::NewScoreDialog, kNotSaved + kKeptAsideInTheWay},
        MessageCase{"new score: a lock that shuts the player out", Where::NewScoreDialog, kNotSaved + kShutOut},
        MessageCase{"new score: a journal of a writer no more in the way", Where::NewScoreDialog,
                    kNotSaved + kWriterNoMore},
        MessageCase{"new score: a journal that could not be trusted", Where::NewScoreDialog, kNotSaved + kUntrusted},
        MessageCase{"new score: another program's file kept far away", Where::NewScoreDialog,
                    "Another program put a file in place of bestscores while the scores were saved. It was kept as " +
                        kFarCopy + ".1."},
        MessageCase{"new score: no lock", Where::NewScoreDialog, kNotSaved + kNoLock},
        MessageCase{"new score: permission", Where::NewScoreDialog, kNotSaved + kNoFileBeside},
        MessageCase{"new score: put back, and kept far away", Where::NewScoreDialog,
                    kPutBack + "The score file had damaged records. They were kept as " + kFarCopy + "."},
        MessageCase{"new score: put back, and kept deep down", Where::NewScoreDialog,
                    kPutBack + "The score file had damaged records. They were kept as " + kDeepCopy + "."},
        MessageCase{"score window: another user's file", Where::ScoreWindow, kNotRead + kAnotherUsers},
        MessageCase{"score window: a device", Where::ScoreWindow, kNotRead + kDevice},
        MessageCase{"score window: the disk full", Where::ScoreWindow, kNotSaved + kDiskFull},
        MessageCase{"score window: a journal kept aside in the way", Where::ScoreWindow,
                    kNotSaved + kKeptAsideInTheWay},
        MessageCase{"score window: a lock that shuts the player out", Where::ScoreWindow, kNotSaved + kShutOut},
        MessageCase{"score window: put back, and the journal stays", Where::ScoreWindow, kPutBack + kStays},
        MessageCase{"score window: put back, and damaged records", Where::ScoreWindow,
                    kPutBack + "Some records of the score file are damaged. They are shown as free places, and "
                               "the file is kept aside before they are written over."},
        MessageCase{"score window: put back, and kept deep down", Where::ScoreWindow,
                    kPutBack + "The score file had damaged records. They were kept as " + kDeepCopy + "."}));

// The score file is a link into a folder far down, and one of its records
// is damaged. The won game stores the file, keeping it aside first under the
// whole path of where it lies; the player is told so as the game tells it:
// a name given in the name dialog, in the new-score dialog's note as it
// opens, a name typed there, in the note of the score window that OK opens.
enum class NameGiven { InTheNameDialog, InTheNewScoreDialog };
void PrintTo(NameGiven given, std::ostream* os) {
    *os << (given == NameGiven::InTheNameDialog ? "a name given in the name dialog" : "a name typed after the win");
}

class KeptFarAway : public MessageTest, public ::testing::WithParamInterface<NameGiven> {
protected:
    // Where the copy of the damaged file is kept.
    std::filesystem::path damageALinkedFile() {
        const std::filesystem::path folder =
            rt.workDir / "shared" / "the-scores-of-the-whole-family-and-of-every-friend-who-ever-came-round" /
            "kept-on-the-old-disk-in-the-cellar-since-the-winter-the-big-computer-broke-down";
        std::filesystem::create_directories(folder);
        // Level scores low enough for the win to beat.
        storeRecords({player("Ann", {{1, 10, 10}}), player("Bob", {{1, 20, 30}})});
        std::string bytes = fileBytes(scoreFile());
        bytes[157 + 2 + 25 + 2] = 'x';  // a letter in Bob's time field of level 1
        writeFile(folder / "bestscores", bytes);
        std::filesystem::remove(scoreFile());
        std::filesystem::create_symlink(folder / "bestscores", scoreFile());
        return std::filesystem::canonical(folder) / "bestscores.bak";
    }

    // Names the player "Lee" where the case says, wins level 1 and gives the
    // label that tells what became of the file.
    const Label& winAsLee() {
        testkit::click(levelChooser().imgl(1));
        if (GetParam() == NameGiven::InTheNameDialog) {
            testkit::click(game()->namlb());
            testkit::click(*nameDialog()->nametext);
            testkit::typeText(nameDialog()->screen(), QStringLiteral("Lee"));
            testkit::click(*nameDialog()->okname);
            EXPECT_EQ(program.state.playername, "Lee");
        }
        win();
        scores::Congrat* dialog = scoreScreens.congrat.find();
        if (!dialog) throw std::logic_error("the win opens no new-score dialog");
        if (GetParam() == NameGiven::InTheNameDialog) return *dialog->notelb;
        testkit::typeText(dialog->screen(), QStringLiteral("Lee"));
        testkit::click(*dialog->okcongrat);
        scores::Besttime* window = scoreScreens.besttime.find();
        if (!window) throw std::logic_error("OK opens no score window");
        return *window->filenotelb;
    }
};

TEST_P(KeptFarAway, ShowsWholeAndUncovered) {
    const std::filesystem::path kept = damageALinkedFile();
    const Label& label = winAsLee();
    EXPECT_EQ(label.caption(), "The score file had damaged records. They were kept as " + kept.string() + ".");
    EXPECT_TRUE(std::filesystem::exists(kept));
    EXPECT_TRUE(label.showing());
    EXPECT_TRUE(shownWhole(label));
}

INSTANTIATE_TEST_SUITE_P(ScoreFile, KeptFarAway,
                         ::testing::Values(NameGiven::InTheNameDialog, NameGiven::InTheNewScoreDialog),
                         [](const ::testing::TestParamInfo<NameGiven>& info) {
                             return info.param == NameGiven::InTheNameDialog ? "NameGivenInTheNameDialog"
                                                                             : "NameTypedInTheNewScoreDialog";
                         });

}  // namespace
}  // namespace tumbrix::frontend
