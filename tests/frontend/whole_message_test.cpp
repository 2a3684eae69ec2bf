// Every message about the score file shows whole where it is told: the
// title's note, the new-score dialog's note and the score window's note.
// Each place gets the longest sentences it can carry. Most of them (another
// user's file, a permission refused) cannot be brought about by a test run
// as root, so they are put in the way the game puts them in: the title's
// note as its load step does, the two dialogs through their notes.
#include <QFontMetrics>
#include <QRect>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "front_end_fixture.h"
#include "platform/qt/paint.h"
#include "scores/besttime.h"
#include "scores/congrat.h"
#include "scores/score_screens.h"

namespace tumbrix::frontend {
namespace {

using platform::Control;
using platform::Label;

QRect inPixels(platform::Place p) {
    const auto px = [](platform::Twips t) {
        return static_cast<int>(std::lround(double(t) / platform::kTwipsPerPixel));
    };
    return QRect(QPoint(px(p.left), px(p.top)), QPoint(px(p.left + p.width) - 1, px(p.top + p.height) - 1));
}

// Where a label's caption lies on its screen, in pixels: laid out in the
// label's font at its width, wrapped at words, lines broken at character 13.
QRect textOf(const Label& label) {
    const platform::LabelStyle& style = label.style();
    QString text = QString::fromLatin1(label.caption().c_str());
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    int flags = Qt::AlignTop | (style.wordWrap ? Qt::TextWordWrap : 0);
    flags |= style.align == platform::Align::Centre ? Qt::AlignHCenter
             : style.align == platform::Align::Right ? Qt::AlignRight
                                                     : Qt::AlignLeft;
    const QRect box = inPixels(label.screenPlace());
    const QFontMetrics metrics(platform::detail::toQFont(style.font));
    return metrics.boundingRect(QRect(box.left(), box.top(), box.width(), 100000), flags, text);
}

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

// The player reads the whole caption: it lies inside the label, inside the
// frame that holds the label and inside the client area, and nothing the
// screen shows covers it, neither a control in front nor another text.
::testing::AssertionResult shownWhole(const Label& label) {
    const QRect text = textOf(label);
    auto failure = [&] {
        return ::testing::AssertionFailure() << label.name() << "'s text, " << where(text) << ", ";
    };
    const QRect box = inPixels(label.screenPlace());
    if (!box.contains(text)) return failure() << "leaves the label, " << where(box);
    const platform::Screen& screen = label.screen();
    if (!inPixels({0, 0, screen.width(), screen.height()}).contains(text)) return failure() << "leaves the client area";
    const Control& holder = outermost(label);
    if (!inPixels(holder.screenPlace()).contains(text)) return failure() << "leaves " << holder.name();
    const bool note = dynamic_cast<const platform::Frame*>(&holder) != nullptr;
    for (const auto& c : screen.controls()) {
        if (c.get() == &label || c.get() == &holder || !c->showing()) continue;
        const Control& mine = outermost(*c);
        // A note hides what lies behind it.
        if (note && &mine != &holder && holder.inFrontOf(mine)) continue;
        if (auto* other = dynamic_cast<const Label*>(c.get())) {
            if (!other->caption().empty() && textOf(*other).intersects(text))
                return failure() << "runs into the text of " << other->name();
            continue;
        }
        const bool inFront = &mine == &holder ? c->inFrontOf(label) : mine.inFrontOf(holder);
        if (inFront && inPixels(c->screenPlace()).intersects(text)) return failure() << "lies under " << c->name();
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

class WholeMessage : public FrontEndTest, public ::testing::WithParamInterface<MessageCase> {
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
};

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
        MessageCase{"title: no file, and none can be made", Where::Title,
                    "There is no score file.\rNo score file can be made in this folder: permission is denied." +
                        kPlayOn},
        MessageCase{"title: put back, and the journal stays", Where::Title, kPutBack + kStays},
        MessageCase{"title: put back, and kept far away", Where::Title,
                    kPutBack + "The score file was damaged. It was kept as " + kFarCopy +
                        ", and a fresh score table was made."},
        MessageCase{"title: put back, and kept deep down", Where::Title,
                    kPutBack + "The score file was damaged. It was kept as " + kDeepCopy +
                        ", and a fresh score table was made."},
        MessageCase{"new score: a journal in the way", Where::NewScoreDialog, kNotSaved + kJournalInTheWay},
        MessageCase{"new score: the disk full", Where::NewScoreDialog, kNotSaved + kDiskFull},
        MessageCase{"new score: no lock", Where::NewScoreDialog, kNotSaved + kNoLock},
        MessageCase{"new score: permission", Where::NewScoreDialog, kNotSaved + kNoFileBeside},
        MessageCase{"new score: put back, and kept far away", Where::NewScoreDialog,
                    kPutBack + "The score file had damaged records. They were kept as " + kFarCopy + "."},
        MessageCase{"new score: put back, and kept deep down", Where::NewScoreDialog,
                    kPutBack + "The score file had damaged records. They were kept as " + kDeepCopy + "."},
        MessageCase{"score window: another user's file", Where::ScoreWindow, kNotRead + kAnotherUsers},
        MessageCase{"score window: a device", Where::ScoreWindow, kNotRead + kDevice},
        MessageCase{"score window: the disk full", Where::ScoreWindow, kNotSaved + kDiskFull},
        MessageCase{"score window: put back, and the journal stays", Where::ScoreWindow, kPutBack + kStays},
        MessageCase{"score window: put back, and damaged records", Where::ScoreWindow,
                    kPutBack + "Some records of the score file are damaged. They are shown as free places, and "
                               "the file is kept aside before they are written over."},
        MessageCase{"score window: put back, and kept deep down", Where::ScoreWindow,
                    kPutBack + "The score file had damaged records. They were kept as " + kDeepCopy + "."}));

}  // namespace
}  // namespace tumbrix::frontend
