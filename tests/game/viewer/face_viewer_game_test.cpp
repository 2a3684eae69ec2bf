// The face viewer in a whole level-4 game: Start, shuffle, reveal, turns and
// the win, all on the virtual clock with scripted draws.

#include "frontend/tour.h"
#include "viewer_fixture.h"
#include "support/play.h"

namespace tumbrix::game::viewer {
namespace {

using Names = std::vector<std::string>;

class FaceViewerGame : public ViewerTest {
protected:
    // Starts level 4 with target state 1, shuffles it with a fixed run of
    // draws and runs the clock until the reveal has shown the turn buttons.
    Thegame& revealedGame() {
        Thegame& screen = open(4);
        rt.random.draws = {0.05};  // target state 1
        testkit::addSpreadDraws(rt.random, 400, 12345u);
        testkit::click(screen.strt());
        EXPECT_EQ(program.game.targetstate, 1);
        for (int ms = 0; ms < 120000 && !screen.turnButton("lb3").visible(); ms += 10) {
            // During the shuffle the cubes take no pointer.
            if (ms == 1000) pointAt(3, 3);
            rt.advance(10);
        }
        EXPECT_TRUE(screen.turnButton("lb3").visible());
        return screen;
    }
};

TEST_F(FaceViewerGame, FollowsThePointerFromTheRevealToTheWin) {
    Thegame& screen = revealedGame();
    EXPECT_TRUE(shownFaces().empty());
    EXPECT_EQ(hoverSounds(), 0u);
    EXPECT_TRUE(flagsSet().empty());

    pointAt(3, 3, 200, 200);
    EXPECT_EQ(shownFaces(), facesOf(program.game.cell(4, 3, 3)));
    pointAt(3, 3, 800, 700);
    pointAt(4, 4);
    EXPECT_EQ(shownFaces(), facesOf(program.game.cell(4, 4, 4)));
    EXPECT_EQ(flagsSet(), (Names{"f44"}));
    pointOffBoard();
    pointAt(4, 4, 300, 300);
    EXPECT_EQ(shownFaces(), facesOf(program.game.cell(4, 4, 4)));
    EXPECT_EQ(hoverSounds(), 2u);
    program.state.soundoff = 1;
    pointAt(3, 4);
    EXPECT_EQ(shownFaces(), facesOf(program.game.cell(4, 3, 4)));
    EXPECT_EQ(hoverSounds(), 2u);
    program.state.soundoff = 0;

    // A turn of column 3 empties the display; between its two ticks the
    // pointer onto the same cube finds the turned state.
    const std::int16_t before = program.game.cell(4, 3, 4);
    testkit::click(screen.turnButton("lb3"));
    EXPECT_TRUE(shownFaces().empty());
    EXPECT_TRUE(flagsSet().empty());
    rt.advance(10);
    ASSERT_NE(program.game.cell(4, 3, 4), before);
    pointAt(3, 4, 600, 600);
    EXPECT_EQ(shownFaces(), facesOf(program.game.cell(4, 3, 4)));
    EXPECT_EQ(hoverSounds(), 3u);
    rt.advance(250);
    ASSERT_TRUE(screen.turnButton("lb3").enabled());

    // Solve the board; after the win no cube answers the pointer.
    testkit::playWayBack(screen, rt, 260);
    ASSERT_EQ(screen.shufnot().caption(), "Well done");
    const std::set<int> atTheWin = shownFaces();
    const std::size_t sounds = hoverSounds();
    pointAt(3, 3);
    pointAt(4, 3);
    EXPECT_EQ(shownFaces(), atTheWin);
    EXPECT_EQ(hoverSounds(), sounds);
}

TEST_F(FaceViewerGame, TheOpenTourCoversTheCubes) {
    program.attachFrontEnd = frontend::attach;  // the tour, as the front end puts it on
    Thegame& screen = revealedGame();
    testkit::click(screen.instrctbton());
    pointAt(3, 3);
    pointAt(4, 4);
    EXPECT_TRUE(shownFaces().empty());
    EXPECT_TRUE(flagsSet().empty());
    EXPECT_EQ(hoverSounds(), 0u);
}

}  // namespace
}  // namespace tumbrix::game::viewer
