/*
 * Tests the face display on the screen's illus picture array. The row cases clear the display,
 * show one state's six-face row, and then check the exact set of shown elements. They also check
 * that pictures outside elements 111 to 166 keep their visibility. The last test shows that
 * showing only adds pictures and never hides or moves any.
 */
#include "game/viewer/face_display.h"

#include "viewer_fixture.h"

namespace tumbrix::game::viewer {
namespace {

struct RowCase {
    PieceKind kind;
    int state;
    // The six elements expected to show after clearing, one for each slot.
    std::set<int> shown;
};

void PrintTo(const RowCase& c, std::ostream* os) { *os << "state " << c.state; }

class FaceDisplayRow : public ViewerTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(FaceDisplayRow, ClearingThenShowingLeavesOnePicturePerSlot) {
    const RowCase& c = GetParam();
    Thegame& screen = open(13);
    // These are made visible first so that the clear is seen to hide them.
    for (int e : {112, 126, 133, 141, 155, 164}) screen.illus()[e].setVisible(true);
    // The rest of the array (the target picture) is not the display's.
    std::vector<platform::Picture*> others;
    for (const auto& [e, p] : screen.illus().elements())
        if (e < 111 || e > 166) others.push_back(p);
    for (platform::Picture* p : others) p->setVisible(true);

    clearFaceDisplay(screen.illus());
    EXPECT_TRUE(shownFaces().empty());
    showFaceRow(screen.illus(), *sixFaceRow(c.kind, c.state));

    EXPECT_EQ(shownFaces(), c.shown);
    for (const platform::Picture* p : others) EXPECT_TRUE(p->visible()) << p->index();
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FaceDisplayRow,
    ::testing::Values(RowCase{PieceKind::OppositePairCube, 1, {111, 124, 132, 142, 151, 164}},
                      RowCase{PieceKind::MixedPairCube, 5, {114, 124, 131, 141, 152, 162}},
                      RowCase{PieceKind::SixColourCube, 1, {111, 124, 132, 145, 153, 166}},
                      RowCase{PieceKind::AdjacentPairCube, 1, {111, 124, 132, 144, 152, 161}}));

TEST_F(ViewerTest, ShowingHidesNothingAndChangesNoPlace) {
    Thegame& screen = open(10);
    const SixFaceRow first = *sixFaceRow(PieceKind::SixColourCube, 1);
    const SixFaceRow second = *sixFaceRow(PieceKind::SixColourCube, 24);
    std::map<int, platform::Place> places;
    // Every element's place is recorded before any showing, so the final loop can detect a moved
    // picture.
    for (const auto& [e, p] : screen.illus().elements()) places[e] = p->place();

    showFaceRow(screen.illus(), first);
    showFaceRow(screen.illus(), first);
    EXPECT_EQ(shownFaces(), facesOf(first));

    // Shown without clearing, the second row adds to the first, so the result is the union.
    showFaceRow(screen.illus(), second);
    std::set<int> both = facesOf(first);
    both.merge(facesOf(second));
    EXPECT_EQ(shownFaces(), both);
    for (const auto& [e, p] : screen.illus().elements()) EXPECT_EQ(p->place(), places[e]) << e;
}

}  // namespace
}  // namespace tumbrix::game::viewer
