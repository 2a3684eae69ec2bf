// The game screen as built: before the load step lays out a level (level 0
// skips the layout, so the screen shows exactly as built).
#include "game_fixture.h"

namespace tumbrix::game {
namespace {

using platform::Place;
using platform::Rgb;

TEST_F(GameScreenTest, IsAnEightHundredBySixHundredWindowCaptionedTumbrixII) {
    Thegame& g = open(0);
    EXPECT_EQ(g.screen().caption(), "Tumbrix II");
    EXPECT_EQ(g.screen().width(), 12000);
    EXPECT_EQ(g.screen().height(), 9000);
    EXPECT_EQ(testkit::grab(g.screen()).size(), QSize(800, 600));
}

TEST_F(GameScreenTest, EveryBoardPictureIsBuiltHiddenAndDisabledAtItsCell) {
    Thegame& g = open(0);
    for (int x = 1; x <= 4; ++x) {
        for (int y = 1; y <= 4; ++y) {
            const auto& elements = g.f(x, y).elements();
            std::vector<int> numbers;
            for (const auto& [n, p] : elements) {
                numbers.push_back(n);
                EXPECT_FALSE(p->visible());
                EXPECT_FALSE(p->enabled());
                EXPECT_TRUE(p->border());
                EXPECT_EQ(p->place(), (Place{795 + 1035 * (x - 1), 1020 + 1035 * (y - 1), 1050, 1050}));
                // Only two pictures of f13 are drawn at their own size.
                EXPECT_EQ(p->stretch(), !(x == 1 && y == 3 && (n == 14 || n == 15))) << x << y << " " << n;
                EXPECT_EQ(p->cursor(), n >= 11 && n <= 16 ? "cube" : "");
            }
            EXPECT_EQ(numbers, (std::vector<int>{10, 11, 12, 13, 14, 15, 16, 20, 21, 22, 23, 24}));
        }
    }
}

TEST_F(GameScreenTest, StripsAndCornerPiecesAreBuiltHiddenAtTheirFourByFourPlaces) {
    Thegame& g = open(0);
    for (int n = 1; n <= 4; ++n) {
        for (int c = 0; c <= 6; ++c) {
            EXPECT_EQ(g.u(n)[c].place(), (Place{825 + 1035 * (n - 1), 450, 1605, 570}));
            EXPECT_EQ(g.r(n)[c].place(), (Place{4950, 480 + 1035 * (n - 1), 570, 1590}));
            EXPECT_FALSE(g.u(n)[c].visible());
            EXPECT_FALSE(g.r(n)[c].visible());
        }
    }
    const Place corners[] = {{4950, 465, 570, 570},  {4950, 1500, 570, 570}, {4950, 2535, 570, 570},
                             {4950, 3570, 570, 570}, {3915, 465, 570, 570},  {2880, 465, 570, 570},
                             {1845, 465, 570, 570}};
    for (int m = 1; m <= 7; ++m) {
        EXPECT_EQ(g.repar()[m].place(), corners[m - 1]);
        EXPECT_FALSE(g.repar()[m].visible());
        // Corner pieces lie in front of the strips they close.
        EXPECT_TRUE(g.repar()[m].inFrontOf(g.u(4)[6]));
        EXPECT_TRUE(g.repar()[m].inFrontOf(g.r(4)[6]));
    }
}

TEST_F(GameScreenTest, TheThreeStartButtonsShareOnePlaceWithStrtInFront) {
    Thegame& g = open(0);
    for (auto* b : {g.strt, g.strt1, g.strt2}) {
        EXPECT_EQ(b->place(), (Place{8145, 8010, 1020, 750}));
        EXPECT_TRUE(b->visible());
        EXPECT_TRUE(b->enabled());
    }
    EXPECT_EQ(g.screen().controlAt(8655, 8385), g.strt);
    EXPECT_TRUE(g.strt1->inFrontOf(*g.strt2));
    EXPECT_EQ(g.screen().defaultButton(), g.strt);
    EXPECT_EQ(g.screen().controlAt(11190, 8385), g.mutoo);
}

TEST_F(GameScreenTest, ScorePanelLabelsAreBuiltWithTheirCaptionsAndColours) {
    Thegame& g = open(0);
    const Rgb cream{255, 233, 163}, brown{100, 50, 0}, captionBrown{143, 77, 38}, black{0, 0, 0};
    struct Case {
        platform::Label* label;
        const char* caption;
        Place place;
        bool visible;
        Rgb fore;
        std::optional<Rgb> back;
    };
    const Case cases[] = {
        {g.namlb, "Enter Your Name", {8670, 375, 2565, 360}, true, cream, brown},
        {g.yoursl, "Your Score", {8670, 1110, 1335, 315}, true, cream, std::nullopt},
        {g.yours, "00000", {10155, 1110, 975, 315}, true, black, brown},
        {g.yourpsl, "Max. Score", {8670, 1485, 1335, 315}, false, cream, std::nullopt},
        {g.yourps, "", {10155, 1485, 975, 315}, true, black, captionBrown},
        {g.lvllb, "Level", {9300, 2040, 1260, 300}, true, cream, std::nullopt},
        {g.shufnot, "Shuffling...", {8940, 3120, 1935, 495}, false, Rgb{208, 208, 208}, std::nullopt},
        {g.timl, "Time:", {8670, 4785, 1335, 315}, true, cream, captionBrown},
        {g.tim, "0:00:00", {10155, 4785, 975, 315}, true, black, brown},
        {g.timsl, "Time Score:", {8670, 5340, 1335, 315}, true, cream, captionBrown},
        {g.tims, "0000", {10155, 5340, 975, 315}, true, black, brown},
        {g.movl, "Moves:", {8670, 6120, 1335, 315}, true, cream, captionBrown},
        {g.mov, "0000", {10155, 6120, 975, 315}, true, black, brown},
        {g.movsl, "Moves Score:", {8670, 6675, 1335, 315}, true, cream, captionBrown},
        {g.movs, "0000", {10155, 6675, 975, 315}, true, black, brown},
        {g.levlsl, "Level Score:", {8670, 7440, 1335, 315}, true, cream, captionBrown},
        {g.levls, "0000", {10155, 7440, 975, 315}, true, black, brown},
        {g.trgtl, "Target", {6600, 6075, 1095, 300}, false, cream, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label->name());
        EXPECT_EQ(c.label->caption(), c.caption);
        EXPECT_EQ(c.label->place(), c.place);
        EXPECT_EQ(c.label->visible(), c.visible);
        EXPECT_EQ(c.label->foreColor(), c.fore);
        EXPECT_EQ(c.label->backColor(), c.back);
    }
    // The player's name lies behind the label that asks for it.
    EXPECT_TRUE(g.namlb->inFrontOf(*g.namlb2));
    EXPECT_EQ(g.namlb->cursor(), "hand");
}

TEST_F(GameScreenTest, EveryTimerIsBuiltDisabledWithItsInterval) {
    Thegame& g = open(0);
    EXPECT_TRUE(enabledTimers().empty());
    std::map<std::string, int> intervals;
    int turnTimers = 0;
    for (const auto& t : g.screen().timers()) {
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
    for (const char* name : {"tl01l3", "tl01u4", "tl04u3", "tl07r3", "tl07d4", "tl09d1", "tl13r1"})
        EXPECT_NE(g.findTurnTimer(name), nullptr) << name;
    for (const char* name : {"tl01r3", "tl01l2", "tl04d3", "tl08l1"})
        EXPECT_EQ(g.findTurnTimer(name), nullptr) << name;
}

TEST_F(GameScreenTest, TurnButtonsAndTheQuitBoxAreBuiltHidden) {
    Thegame& g = open(0);
    for (const char* name : {"lb1", "lb4", "rb2", "ub11", "ub14", "ub41", "ub44", "db41", "db44"}) {
        EXPECT_FALSE(g.turnButton(name).visible()) << name;
        EXPECT_TRUE(g.turnButton(name).enabled()) << name;
        EXPECT_EQ(g.turnButton(name).cursor(), "hand") << name;
    }
    EXPECT_EQ(g.turnButton("ub43").place(), (Place{5880, 2925, 750, 945}));
    EXPECT_EQ(g.turnButton("db42").place(), (Place{6840, 1860, 750, 945}));
    EXPECT_EQ(g.turnButton("rb3").place(), (Place{2955, 6510, 975, 750}));
    EXPECT_EQ(g.turnButton("ub12").place(), (Place{5280, 2130, 750, 945}));
    EXPECT_FALSE(g.quitframe->visible());
    EXPECT_EQ(g.quitlabel->caption(), "Are You Sure ?");
    for (int s = 1; s <= 6; ++s)
        for (int c = 1; c <= 6; ++c) EXPECT_FALSE(g.illus()[100 + 10 * s + c].visible());
}

TEST_F(GameScreenTest, SoundHoldersCarryTheirClips) {
    Thegame& g = open(0);
    EXPECT_EQ(g.clk->clip(), "Clk1.wav");
    EXPECT_EQ(g.bigdkhool->clip(), "Dhkool2.wav");
    EXPECT_EQ(g.bigkhroog->clip(), "dkhool.wav");
    EXPECT_EQ(g.seetch->clip(), "Seetch.wav");
    EXPECT_EQ(g.shfswndo->clip(), "shf2.wav");
    EXPECT_EQ(g.ovr->clip(), "over.wav");
}

TEST_F(GameScreenTest, ARenderShowsTheScreenAsDrawn) {
    Thegame& g = open(0);
    const QImage image = testkit::grab(g.screen());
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
    first.tim->setCaption("0:01:00");
    first.strt2->bringToFront();
    first.f(4, 4)[13].setVisible(true);
    Thegame& g = open(0);
    EXPECT_EQ(g.tim->caption(), "0:00:00");
    EXPECT_EQ(g.screen().controlAt(8655, 8385), g.strt);
    EXPECT_FALSE(g.f(4, 4)[13].visible());
    EXPECT_EQ(g.u(4)[0].top(), 450);
}

}  // namespace
}  // namespace tumbrix::game
