// Turns of the six-colour and adjacent-pair boards (levels 10 to 13) worked
// through on the real screen: states, bands, strips, the corner piece and
// what lies in front where pictures overlap.
#include <map>
#include <sstream>

#include "turn_fixture.h"

namespace tumbrix::game {
namespace {

using platform::Place;

class Cube24 : public TurnTest {
protected:
    // The cells of `names`, as "f41=17 f42=20".
    std::string states(const std::vector<std::string>& names) {
        std::ostringstream out;
        for (const std::string& name : names)
            out << (out.tellp() ? " " : "") << name << "=" << cell(name[1] - '0', name[2] - '0');
        return out.str();
    }

    // A strip by name: "u11".."u41", "r52".."r55".
    platform::PictureArray& strip(const std::string& name) {
        return name[0] == 'u' ? game().u(name[1] - '0') : game().r(name[2] - '0' - 1);
    }

    // What strips show, as "r52:2 r53:4".
    std::string stripsShown(const std::vector<std::string>& names) {
        std::string out;
        for (const std::string& name : names) out += (out.empty() ? "" : " ") + stripShown(strip(name));
        return out;
    }

    // The front picture of the state fXY holds.
    platform::Picture& front(int x, int y) { return game().f(x, y)[faces::frontElement(faces(cell(x, y)).front)]; }
};

// Worked turns: the states after the first tick, the strips between the
// ticks (still the old faces) and after the second.
struct Worked {
    const char* what;
    int level;
    int target;
    std::vector<std::pair<std::string, int>> cells;
    const char* button;
    std::vector<std::string> line;
    const char* turned;
    std::vector<std::string> stripNames;  // the edge line's first, then some of the other family
    std::size_t refreshed;                // how many of them the turn brings up to date
    const char* stripsBetween;
    const char* stripsAfter;
};

void PrintTo(const Worked& w, std::ostream* os) { *os << w.what; }

class WorkedTurn : public Cube24, public ::testing::WithParamInterface<Worked> {};

TEST_P(WorkedTurn, TurnsTheLineAndRefreshesOnlyItsOwnStrips) {
    const Worked& w = GetParam();
    Thegame& screen = play(w.level, w.target);
    setCells(w.cells);
    const int corner = row().cornerpiece;
    const long long cornerOrder = screen.repar()[corner].stackOrder();
    // No picture is shown, hidden, enabled or disabled by a turn.
    std::map<const platform::Picture*, std::pair<bool, bool>> switches;
    for (const auto& control : screen.screen().controls())
        if (auto* p = dynamic_cast<const platform::Picture*>(control.get())) switches[p] = {p->visible(), p->enabled()};

    clickTurn(w.button);
    rt.advance(10);
    EXPECT_EQ(states(w.line), w.turned);
    EXPECT_EQ(stripsShown(w.stripNames), w.stripsBetween) << "the strips wait for the second tick";

    rt.advance(250);
    EXPECT_EQ(stripsShown(w.stripNames), w.stripsAfter);
    if (w.refreshed > 0) {
        // The corner piece closes the frame over the strips just brought up.
        for (const auto& [index, p] : strip(w.stripNames[w.refreshed - 1]).elements())
            EXPECT_TRUE(screen.repar()[corner].inFrontOf(*p)) << w.stripNames[w.refreshed - 1] << "(" << index << ")";
    } else {
        EXPECT_EQ(screen.repar()[corner].stackOrder(), cornerOrder);
    }
    EXPECT_EQ(program.game.movecount, 1);
    for (const auto& [p, was] : switches)
        EXPECT_EQ((std::pair{p->visible(), p->enabled()}), was) << p->name() << "(" << p->index() << ")";
}

INSTANTIATE_TEST_SUITE_P(
    Boards, WorkedTurn,
    ::testing::Values(
        // r3 on level 10 draws no strip; r4 brings the right strips and repar 3.
        Worked{"tl10r3", 10, 2, {{"f33", 1}, {"f34", 17}}, "rb3", {"f33", "f34"}, "f33=21 f34=1",
               {"u31", "u41", "r54", "r55"}, 0, "u31:4 u41:2 r54:6 r55:6", "u31:4 u41:2 r54:6 r55:6"},
        Worked{"tl10r4", 10, 2, {{"f43", 1}, {"f44", 13}}, "rb4", {"f43", "f44"}, "f43=21 f44=24",
               {"r54", "r55", "u31", "u41"}, 2, "r54:2 r55:2 u31:2 u41:4", "r54:1 r55:4 u31:2 u41:4"},
        // f43 lies in both edge lines of the 2x2 board.
        Worked{"tl10u3", 10, 2, {{"f33", 1}, {"f43", 13}}, "ub43", {"f33", "f43"}, "f33=5 f43=1",
               {"u31", "u41", "r54", "r55"}, 2, "u31:4 u41:3 r54:2 r55:6", "u31:1 u41:4 r54:2 r55:6"},
        Worked{"tl11d2", 11, 3, {{"f22", 1}, {"f32", 5}, {"f42", 9}}, "db42", {"f22", "f32", "f42"},
               "f22=13 f32=1 f42=5", {"u21", "u31", "u41", "r53"}, 3, "u21:4 u31:1 u41:6 r53:2",
               "u21:3 u31:4 u41:1 r53:2"},
        Worked{"tl12l4", 12, 3, {{"f41", 1}}, "lb4", {"f41"}, "f41=17", {"r52", "u41"}, 1, "r52:2 u41:4",
               "r52:3 u41:4"},
        Worked{"tl12u1", 12, 3, {{"f11", 1}}, "ub41", {"f11"}, "f11=5", {"u11", "r52"}, 1, "u11:4 r52:5",
               "u11:1 r52:5"},
        Worked{"tl13l4", 13, 2, {{"f41", 1}, {"f42", 5}, {"f43", 9}, {"f44", 13}}, "lb4",
               {"f41", "f42", "f43", "f44"}, "f41=17 f42=20 f43=19 f44=18", {"r52", "r53", "r54", "r55", "u41"}, 4,
               "r52:2 r53:2 r54:2 r55:2 u41:4", "r52:2 r53:4 r54:1 r55:1 u41:4"},
        Worked{"tl13r4", 13, 2, {{"f41", 1}, {"f42", 5}, {"f43", 9}, {"f44", 13}}, "rb4",
               {"f41", "f42", "f43", "f44"}, "f41=21 f42=22 f43=23 f44=24", {"r52", "r53", "r54", "r55", "u41"}, 4,
               "r52:2 r53:2 r54:2 r55:2 u41:4", "r52:1 r53:1 r54:2 r55:4 u41:4"},
        Worked{"tl13u1", 13, 2, {{"f11", 1}, {"f21", 5}, {"f31", 9}, {"f41", 13}}, "ub41",
               {"f11", "f21", "f31", "f41"}, "f11=5 f21=9 f31=13 f41=1", {"u11", "u21", "u31", "u41", "r52"}, 4,
               "u11:4 u21:1 u31:1 u41:2 r52:2", "u11:1 u21:1 u31:2 u41:4 r52:2"},
        Worked{"tl13d1", 13, 2, {{"f11", 1}, {"f21", 5}, {"f31", 9}, {"f41", 13}}, "db41",
               {"f11", "f21", "f31", "f41"}, "f11=13 f21=1 f31=5 f41=9", {"u11", "u21", "u31", "u41", "r52"}, 4,
               "u11:4 u21:1 u31:1 u41:2 r52:2", "u11:2 u21:4 u31:1 u41:1 r52:2"}),
    [](const auto& info) { return std::string(info.param.what); });

// On the adjacent-pair cube a turn can roll in a face of the front's own
// colour: the band is then the picture that was showing, and the rest of the
// cell shows the one beneath it in the cell's stack.
TEST_F(Cube24, AnAdjacentPairBandOfTheSameColourShowsThePictureBeneath) {
    Thegame& screen = play(13, 4);  // blue fronts: only the blue pictures ever brought up
    setCells({{"f12", 9}});    // f12 shows cream once...
    setCells({{"f12", 4}});    // ...and blue again, cream now beneath
    clickTurn("rb1");
    rt.advance(10);
    EXPECT_EQ(states({"f11", "f12", "f13", "f14"}), "f11=8 f12=8 f13=8 f14=8") << "all four keep blue";
    for (int y = 1; y <= 4; ++y) {
        SCOPED_TRACE(y);
        const int top = 1020 + 1035 * (y - 1);
        EXPECT_EQ(screen.f(1, y)[11].place(), (Place{795, top, 350, 1050}));
        EXPECT_EQ(seenAt(795 + 175, top + 525), &screen.f(1, y)[11]);
        // Beneath: the picture brought up last before blue, else the one the
        // screen was built with on top of the other two.
        EXPECT_EQ(seenAt(795 + 700, top + 525), &screen.f(1, y)[y == 2 ? 12 : 14]);
    }
    rt.advance(250);
    for (int y = 1; y <= 4; ++y) EXPECT_EQ(seenInCell(1, y), &screen.f(1, y)[11]);
}

// Cells overlap their neighbours by 15 twips; a turned line lies over its
// neighbours there, and along the line each cell over the one before it.
TEST_F(Cube24, ATurnedLineLiesOverItsNeighboursAtTheSeams) {
    play(13, 1);
    clickTurn("lb1");
    rt.advance(260);
    EXPECT_EQ(seenAt(1837, 2580), &front(1, 2)) << "column 1 over column 2";
    EXPECT_EQ(seenAt(1320, 3097), &front(1, 3)) << "f13 over f12";

    clickTurn("ub42");
    rt.advance(260);
    EXPECT_EQ(seenAt(1837, 2580), &front(2, 2)) << "f22 over f12";
    EXPECT_EQ(seenAt(1320, 2062), &front(1, 2)) << "row 2 over row 1";
    EXPECT_EQ(seenAt(1320, 3097), &front(1, 2)) << "row 2 over row 3";
    EXPECT_EQ(seenAt(3907, 2580), &front(4, 2)) << "f42 over f32";
}

// The top strips overlap one another and meet the right strips in the
// board's corner; the last refresh decides which lies on top, and the
// corner piece closes both.
TEST_F(Cube24, TheLastEdgeTurnDecidesTheStripsOnTopAndTheCornerClosesThem) {
    Thegame& screen = play(13, 1);
    platform::Picture& corner = screen.repar()[1];
    auto shown = [&](const std::string& name) -> platform::Picture& {
        const std::string s = stripShown(strip(name));
        return strip(name)[std::stoi(s.substr(s.find(':') + 1))];
    };
    clickTurn("ub41");
    rt.advance(260);
    EXPECT_TRUE(shown("u41").inFrontOf(shown("r52")));
    for (const char* later : {"u21", "u31", "u41"}) EXPECT_TRUE(shown(later).inFrontOf(shown("u11"))) << later;
    EXPECT_EQ(seenAt(2100, 735), &shown("u21")) << "u21 over u11";
    EXPECT_EQ(seenAt(5235, 750), &corner);

    clickTurn("lb4");
    rt.advance(260);
    EXPECT_TRUE(shown("r52").inFrontOf(shown("u41")));
    EXPECT_TRUE(shown("r53").inFrontOf(shown("r52")));
    EXPECT_EQ(seenAt(5235, 750), &corner);
    EXPECT_EQ(seenAt(5235, 1520), &shown("r53")) << "r53 over r52";
}

// Level 12's f13 draws its pink and green pictures at their own size, so a
// band of either shows the near part of the face, cut off.
TEST_F(Cube24, APinkBandOnF13IsCutOffBesideSqueezedOnes) {
    Thegame& screen = play(12, 3);
    setCells({{"f11", 18}, {"f12", 2}, {"f13", 2}, {"f14", 22}});
    clickTurn("rb1");
    rt.advance(10);
    EXPECT_EQ(states({"f11", "f12", "f13", "f14"}), "f11=13 f12=14 f13=14 f14=15") << "all turn pink";
    for (int y = 1; y <= 4; ++y) {
        platform::Picture& band = screen.f(1, y)[14];
        EXPECT_EQ(band.place(), (Place{795, 1020 + 1035 * (y - 1), 350, 1050}));
        EXPECT_EQ(band.stretch(), y != 3) << "f1" << y;
    }
    EXPECT_FALSE(screen.f(1, 3)[15].stretch());
    rt.advance(250);
    EXPECT_EQ(seenInCell(1, 3), &screen.f(1, 3)[14]);
}

}  // namespace
}  // namespace tumbrix::game
