// Looking up a picture, pointer, clip or font name that does not exist stops
// the program with a message naming it; "" is no picture and the arrow.
#include <QCursor>
#include <gtest/gtest.h>

#include "assets/store/pictures.h"
#include "platform/qt/paint.h"
#include "platform/qt/qt_services.h"

namespace tumbrix::platform {
namespace {

TEST(UnknownNamesDeathTest, StopTheProgramWithTheName) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(detail::pictureFor("button/START"), "no picture button/START");
    EXPECT_DEATH(detail::fadedPictureFor("turn/lft"), "no picture turn/lft");
    EXPECT_DEATH(detail::cursorFor("arrow"), "no mouse pointer arrow");
    EXPECT_DEATH(detail::toQFont({.face = "Comic Sans MS"}), "no font Comic Sans MS");
    EXPECT_DEATH(QtSoundOutput().play("Thegame.clk", "clk1.wav"), "no sound clip clk1.wav");
}

TEST(UnknownNames, EmptyNamesShowNothing) {
    EXPECT_TRUE(detail::pictureFor("").isNull());
    EXPECT_EQ(detail::cursorFor("").shape(), Qt::ArrowCursor);
    EXPECT_FALSE(detail::pictureFor("thegame/background").isNull());
    EXPECT_EQ(detail::cursorFor("hand").shape(), Qt::BitmapCursor);
}

}  // namespace
}  // namespace tumbrix::platform
