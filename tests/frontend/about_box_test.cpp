// The about box: built on the first About, kept afterwards; Close, the
// close box and the keyboard bring the title screen back as it was.
#include <QKeySequence>

#include "front_end_fixture.h"

namespace tumbrix::frontend {
namespace {

TEST_F(FrontEndTest, AboutShowsTheNameAndVersionAndCloseBringsTheTitleBack) {
    program.state.soundoff = 1;  // neither sound looks at it
    Welcm& w = startAndWait();
    rt.sound.played.clear();
    testkit::click(*w.aboute);
    Abwt* about = front.abwt.find();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->screen().visible());
    EXPECT_FALSE(w.screen().visible());
    EXPECT_EQ(about->screen().caption(), "About");
    EXPECT_EQ(about->screen().width(), 5490);
    EXPECT_EQ(about->screen().height(), 6810);
    EXPECT_EQ(about->iclb->caption(), "Tumbrix II");
    EXPECT_EQ(about->verlb->caption(), "Version 2.1");

    testkit::click(*about->closeabout);
    EXPECT_FALSE(about->screen().visible());
    EXPECT_TRUE(w.screen().visible());
    EXPECT_TRUE(w.aboute->visible());
    EXPECT_EQ(soundsPlayed(),
              (std::vector<std::string>{"welcm.bigdkhool Dhkool2.wav", "abwt.bigdkhool dkhool.wav"}));
}

TEST_F(FrontEndTest, TheAboutBoxIsBuiltOnceAndItsCloseBoxClosesIt) {
    Welcm& w = startAndWait();
    testkit::click(*w.aboute);
    Abwt* about = front.abwt.find();
    about->iclb->setCaption("as left");
    testkit::pressCloseBox(about->screen());
    EXPECT_FALSE(about->screen().visible());
    EXPECT_TRUE(w.screen().visible());

    testkit::click(*w.aboute);
    EXPECT_EQ(front.abwt.find(), about);
    EXPECT_TRUE(about->screen().visible());
    EXPECT_EQ(about->iclb->caption(), "as left") << "no second load step";
}

// Close, the only button, has the keyboard whenever the box opens, and
// shows it: Space closes the box, and so does Enter.
TEST_F(FrontEndTest, TheAboutBoxClosesFromTheKeyboard) {
    Welcm& w = startAndWait();
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        testkit::click(*w.aboute);
        Abwt& about = *front.abwt.find();
        ASSERT_EQ(testkit::activeScreen({&w.screen(), &about.screen()}), &about.screen());
        EXPECT_TRUE(testkit::focusMarkShows(testkit::grab(about.screen()), *about.closeabout));
        testkit::pressOnKeyboard(key);
        EXPECT_FALSE(about.screen().visible()) << QKeySequence(key).toString().toStdString();
        EXPECT_TRUE(w.screen().visible());
    }
}

}  // namespace
}  // namespace tumbrix::frontend
