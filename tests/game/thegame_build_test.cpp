// The game screen as built: before the load step lays out a level (level 0
// skips the layout, so the screen shows exactly as built).
#include <algorithm>

#include "game_fixture.h"

namespace tumbrix::game {
namespace {

using platform::Place;
using platform::Rgb;

TEST_F(GameScreenTest, IsAnEightHundredBySixHundredWindowCaptionedTumbrixII) {
    Thegame& screen = open(0);
    EXPECT_EQ(screen.screen().caption(), "Tumbrix II");
    EXPECT_EQ(screen.screen().width(), 12000);
    EXPECT_EQ(screen.screen().height(), 9000);
    EXPECT_EQ(testkit::grab(screen.screen()).size(), QSize(800, 600));
}

// The board's columns and rows, left to right and top to bottom.
constexpr int kColumnLeft[] = {795, 1830, 2865, 3900};
constexpr int kRowTop[] = {1020, 2055, 3090, 4125};

TEST_F(GameScreenTest, EveryBoardPictureIsBuiltHiddenAndDisabledAtItsCell) {
    Thegame& screen = open(0);
    std::vector<std::string> ownSize;
    for (int x = 1; x <= 4; ++x) {
        for (int y = 1; y <= 4; ++y) {
            const auto& elements = screen.f(x, y).elements();
            std::vector<int> numbers;
            for (const auto& [n, p] : elements) {
                SCOPED_TRACE(screen.f(x, y).name() + "(" + std::to_string(n) + ")");
                numbers.push_back(n);
                EXPECT_FALSE(p->visible());
                EXPECT_FALSE(p->enabled());
                EXPECT_TRUE(p->border());
                EXPECT_EQ(p->place(), (Place{kColumnLeft[x - 1], kRowTop[y - 1], 1050, 1050}));
                if (!p->stretch()) ownSize.push_back(screen.f(x, y).name() + "(" + std::to_string(n) + ")");
            }
            EXPECT_EQ(numbers, (std::vector<int>{10, 11, 12, 13, 14, 15, 16, 20, 21, 22, 23, 24}));
            // The pointer of a cube front; the blank cube and the squares keep the arrow.
            for (int n : {11, 12, 13, 14, 15, 16}) EXPECT_EQ(screen.f(x, y)[n].cursor(), "cube");
            for (int n : {10, 20, 21, 22, 23, 24}) EXPECT_EQ(screen.f(x, y)[n].cursor(), "");
        }
    }
    // Every picture is stretched to its cell but two, drawn at their own size.
    EXPECT_EQ(ownSize, (std::vector<std::string>{"f13(14)", "f13(15)"}));
}

TEST_F(GameScreenTest, StripsAndCornerPiecesAreBuiltHiddenAtTheirFourByFourPlaces) {
    Thegame& screen = open(0);
    const int topStripLeft[] = {825, 1860, 2895, 3930};
    const int rightStripTop[] = {480, 1515, 2550, 3585};
    for (int n = 1; n <= 4; ++n) {
        for (int c = 0; c <= 6; ++c) {
            EXPECT_EQ(screen.u(n)[c].place(), (Place{topStripLeft[n - 1], 450, 1605, 570}));
            EXPECT_EQ(screen.r(n)[c].place(), (Place{4950, rightStripTop[n - 1], 570, 1590}));
            EXPECT_FALSE(screen.u(n)[c].visible());
            EXPECT_FALSE(screen.r(n)[c].visible());
        }
    }
    // The top strips stand directly above row 1, the right strips beside column 4.
    EXPECT_EQ(screen.u(1)[0].top() + screen.u(1)[0].height(), screen.f(1, 1)[10].top());
    EXPECT_EQ(screen.r(1)[0].left(), screen.f(4, 1)[10].left() + screen.f(4, 1)[10].width());

    // Each corner piece closes the seam of the two strips it overlaps, and no other.
    const char* seams[] = {"u41 r52", "r52 r53", "r53 r54", "r54 r55", "u31 u41", "u21 u31", "u11 u21"};
    auto overlap = [](const platform::Control& a, const platform::Control& b) {
        return a.left() < b.left() + b.width() && b.left() < a.left() + a.width() &&
               a.top() < b.top() + b.height() && b.top() < a.top() + a.height();
    };
    for (int m = 1; m <= 7; ++m) {
        SCOPED_TRACE("repar(" + std::to_string(m) + ")");
        std::string overlapped;
        auto note = [&](platform::PictureArray& strip) {
            if (overlap(screen.repar()[m], strip[0])) overlapped += (overlapped.empty() ? "" : " ") + strip.name();
        };
        for (int n = 1; n <= 4; ++n) note(screen.u(n));
        for (int n = 1; n <= 4; ++n) note(screen.r(n));
        EXPECT_EQ(overlapped, seams[m - 1]);
        EXPECT_EQ(screen.repar()[m].width(), 570);
        EXPECT_EQ(screen.repar()[m].height(), 570);
        EXPECT_FALSE(screen.repar()[m].visible());
        // Corner pieces lie in front of the strips they close.
        EXPECT_TRUE(screen.repar()[m].inFrontOf(screen.u(4)[6]));
        EXPECT_TRUE(screen.repar()[m].inFrontOf(screen.r(4)[6]));
    }
    // Along each edge the pieces stand one cell apart: 1 to 4 down the right
    // edge, 1 and 5 to 7 leftwards along the top.
    const int columnStep = screen.f(2, 1)[10].left() - screen.f(1, 1)[10].left();
    const int rowStep = screen.f(1, 2)[10].top() - screen.f(1, 1)[10].top();
    for (int m : {2, 3, 4}) {
        EXPECT_EQ(screen.repar()[m].left(), screen.repar()[1].left()) << m;
        EXPECT_EQ(screen.repar()[m].top(), screen.repar()[m - 1].top() + rowStep) << m;
    }
    for (int m : {5, 6, 7}) {
        EXPECT_EQ(screen.repar()[m].top(), screen.repar()[1].top()) << m;
        EXPECT_EQ(screen.repar()[m].left(), screen.repar()[m == 5 ? 1 : m - 1].left() - columnStep) << m;
    }
    // A few by place: the top-right corner of the 4x4 board, and the pieces
    // of the right and top edges that close a 2x2 board.
    EXPECT_EQ(screen.repar()[1].place(), (Place{4950, 465, 570, 570}));
    EXPECT_EQ(screen.repar()[3].place(), (Place{4950, 2535, 570, 570}));
    EXPECT_EQ(screen.repar()[5].place(), (Place{3915, 465, 570, 570}));
}

TEST_F(GameScreenTest, TheThreeStartButtonsShareOnePlaceWithStrtInFront) {
    Thegame& screen = open(0);
    for (auto* b : {&screen.strt(), &screen.strt1(), &screen.strt2()}) {
        EXPECT_EQ(b->place(), (Place{8145, 8010, 1020, 750}));
        EXPECT_TRUE(b->visible());
        EXPECT_TRUE(b->enabled());
    }
    EXPECT_EQ(screen.screen().controlAt(8655, 8385), &screen.strt());
    EXPECT_TRUE(screen.strt1().inFrontOf(screen.strt2()));
    EXPECT_EQ(screen.screen().defaultButton(), &screen.strt());
    EXPECT_EQ(screen.screen().controlAt(11190, 8385), &screen.mutoo());
}

TEST_F(GameScreenTest, ScorePanelReadsAsCaptionValueRowsTopToBottom) {
    Thegame& screen = open(0);
    const Rgb cream{255, 233, 163}, brown{100, 50, 0}, captionBrown{143, 77, 38}, black{0, 0, 0};
    // Each row: a caption the player reads, and the value beside it.
    struct Row {
        platform::Label* caption;
        const char* text;
        std::optional<Rgb> captionBack;
        bool captionShown;
        platform::Label* value;
        const char* valueText;
        Rgb valueBack;
    };
    const Row rows[] = {
        {&screen.yoursl(), "Your Score", std::nullopt, true, &screen.yours(), "00000", brown},
        {&screen.yourpsl(), "Max. Score", std::nullopt, false, &screen.yourps(), "", captionBrown},
        {&screen.timl(), "Time:", captionBrown, true, &screen.tim(), "0:00:00", brown},
        {&screen.timsl(), "Time Score:", captionBrown, true, &screen.tims(), "0000", brown},
        {&screen.movl(), "Moves:", captionBrown, true, &screen.mov(), "0000", brown},
        {&screen.movsl(), "Moves Score:", captionBrown, true, &screen.movs(), "0000", brown},
        {&screen.levlsl(), "Level Score:", captionBrown, true, &screen.levls(), "0000", brown},
    };
    const platform::Label* above = nullptr;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.caption->name());
        EXPECT_EQ(r.caption->caption(), r.text);
        EXPECT_EQ(r.caption->visible(), r.captionShown);
        EXPECT_EQ(r.caption->foreColor(), cream);
        EXPECT_EQ(r.caption->backColor(), r.captionBack);
        EXPECT_EQ(r.value->caption(), r.valueText);
        EXPECT_TRUE(r.value->visible());
        EXPECT_EQ(r.value->foreColor(), black);
        EXPECT_EQ(r.value->backColor(), r.valueBack);
        // Caption and value share a row, the caption ending left of the value.
        EXPECT_EQ(r.caption->top(), r.value->top());
        EXPECT_EQ(r.caption->height(), r.value->height());
        EXPECT_LT(r.caption->left() + r.caption->width(), r.value->left());
        // The values form one column, each row below the last.
        if (above) {
            EXPECT_EQ(r.value->left(), above->left());
            EXPECT_EQ(r.value->width(), above->width());
            EXPECT_GE(r.value->top(), above->top() + above->height());
        }
        above = r.value;
    }
    EXPECT_EQ(screen.namlb().caption(), "Enter Your Name");
    EXPECT_EQ(screen.lvllb().caption(), "Level");
    EXPECT_FALSE(screen.shufnot().visible());
    EXPECT_EQ(screen.shufnot().caption(), "Shuffling...");
    EXPECT_FALSE(screen.trgtl().visible());
    EXPECT_EQ(screen.trgtl().caption(), "Target");
    // The player's name lies behind the label that asks for it.
    EXPECT_TRUE(screen.namlb().inFrontOf(screen.namlb2()));
    EXPECT_EQ(screen.namlb().cursor(), "hand");
}

TEST_F(GameScreenTest, EveryTimerIsBuiltDisabledWithItsInterval) {
    Thegame& screen = open(0);
    EXPECT_TRUE(enabledTimers().empty());
    std::map<std::string, int> intervals;
    int turnTimers = 0;
    for (const auto& t : screen.screen().timers()) {
        if (t->name().rfind("tl", 0) == 0) {
            ++turnTimers;
            EXPECT_EQ(t->interval(), 10) << t->name();
        } else {
            intervals[t->name()] = t->interval();
        }
    }
    EXPECT_EQ(turnTimers, 124);
    EXPECT_EQ(intervals, (std::map<std::string, int>{{"tcwnter", 967}, {"ideunload", 600}, {"deqq", 150},
                                                      {"shf", 500}, {"shfswnd", 700}, {"showbuttons", 600}}));
    // Each level has the timers of its own turns and no others, found by
    // level, direction and line.
    for (int level = 1; level <= kLevelCount; ++level) {
        const std::vector<Turn>& turns = levelRow(level).turnset;
        for (Direction d : {Direction::Left, Direction::Right, Direction::Up, Direction::Down}) {
            for (int line = 1; line <= 4; ++line) {
                const Turn turn{d, line};
                const bool own = std::find(turns.begin(), turns.end(), turn) != turns.end();
                EXPECT_EQ(screen.hasTurnTimer(level, turn), own) << turnTimerName(level, turn);
                if (own) {
                    EXPECT_EQ(screen.turnTimer(level, turn).name(), turnTimerName(level, turn));
                }
            }
        }
    }
}

TEST_F(GameScreenTest, AskingForATurnTimerALevelLacksIsAProgrammingError) {
    Thegame& screen = open(1);
    EXPECT_DEATH(screen.turnTimer(1, {Direction::Right, 3}), "no turn timer tl01r3");
    EXPECT_DEATH(screen.turnTimer(8, {Direction::Left, 1}), "no turn timer tl08l1");
}

TEST_F(GameScreenTest, TurnButtonsAndTheQuitBoxAreBuiltHidden) {
    Thegame& screen = open(0);
    for (const char* name : {"lb1", "lb4", "rb2", "ub11", "ub14", "ub41", "ub44", "db41", "db44"}) {
        EXPECT_FALSE(screen.turnButton(name).visible()) << name;
        EXPECT_TRUE(screen.turnButton(name).enabled()) << name;
        EXPECT_EQ(screen.turnButton(name).cursor(), "hand") << name;
    }
    EXPECT_EQ(screen.turnButton("ub43").place(), (Place{5880, 2925, 750, 945}));
    EXPECT_EQ(screen.turnButton("db42").place(), (Place{6840, 1860, 750, 945}));
    EXPECT_EQ(screen.turnButton("rb3").place(), (Place{2955, 6510, 975, 750}));
    EXPECT_EQ(screen.turnButton("ub12").place(), (Place{5280, 2130, 750, 945}));
    EXPECT_FALSE(screen.quitframe().visible());
    EXPECT_EQ(screen.quitlabel().caption(), "Are You Sure ?");
    for (int s = 1; s <= 6; ++s)
        for (int c = 1; c <= 6; ++c) EXPECT_FALSE(screen.illus()[100 + 10 * s + c].visible());
}

TEST_F(GameScreenTest, SoundHoldersPlayTheirClips) {
    // What the player hears from each holder, played through the sound output.
    Thegame& screen = open(0);
    rt.sound.played.clear();
    for (platform::Sound* holder : {&screen.clk(), &screen.bigdkhool(), &screen.bigkhroog(), &screen.seetch(),
                                    &screen.shfswndo(), &screen.ovr()})
        holder->play();
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{
                                  "Thegame.clk Clk1.wav", "Thegame.bigdkhool Dhkool2.wav",
                                  "Thegame.bigkhroog dkhool.wav", "Thegame.seetch Seetch.wav",
                                  "Thegame.shfswndo shf2.wav", "Thegame.ovr over.wav"}));
}

TEST_F(GameScreenTest, ARenderShowsTheScreenAsDrawn) {
    Thegame& screen = open(0);
    const QImage image = testkit::grab(screen.screen());
    // The dark recess of the face display.
    EXPECT_EQ(testkit::pixel(image, 660, 250), (Rgb{100, 50, 0}));
    // The name label's ground, left of its centred caption.
    EXPECT_EQ(testkit::pixel(image, 579, 27), (Rgb{100, 50, 0}));
    // A value label's ground.
    EXPECT_EQ(testkit::pixel(image, 678, 320), (Rgb{100, 50, 0}));
    // A caption label's ground.
    EXPECT_EQ(testkit::pixel(image, 579, 320), (Rgb{143, 77, 38}));
    // No board picture is shown: the play area is sand, not a grey cube.
    const Rgb sand = testkit::pixel(image, 295, 310);
    EXPECT_GT(sand.r, sand.b + 30);
}

TEST_F(GameScreenTest, AScreenBuiltAgainAfterADiscardStartsAsBuilt) {
    Thegame& first = open(7);
    first.tim().setCaption("0:01:00");
    first.strt2().bringToFront();
    first.f(4, 4)[13].setVisible(true);
    Thegame& screen = open(0);
    EXPECT_EQ(screen.tim().caption(), "0:00:00");
    EXPECT_EQ(screen.screen().controlAt(8655, 8385), &screen.strt());
    EXPECT_FALSE(screen.f(4, 4)[13].visible());
    EXPECT_EQ(screen.u(4)[0].top(), 450);
}

}  // namespace
}  // namespace tumbrix::game
