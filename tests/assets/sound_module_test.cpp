// The sound module loads beside the game on a thread of its own and takes
// over the clips asked for while it was loading; without it the game is silent.
#include <QTest>
#include <gtest/gtest.h>

#include "platform/qt/qt_services.h"

namespace tumbrix::platform {
namespace {

TEST(SoundModule, LoadsInTheBackgroundAndPlaysTheClipsThatWaited) {
    QtSoundOutput sound(TUMBRIX_SOUND_MODULE);
    sound.loadInBackground();
    sound.play("Thegame.bigdkhool", "Dhkool2.wav");
    ASSERT_TRUE(QTest::qWaitFor([&] { return sound.ready(); }, 10000));
    EXPECT_TRUE(sound.hasPlayer());
    sound.play("Thegame.clk", "Clk1.wav");
    sound.play("Thegame.clk", "Clk1.wav");
}

TEST(SoundModule, WithoutTheModuleTheGameIsSilent) {
    QtSoundOutput sound("/nonexistent/libtumbrix_sound.so");
    sound.play("Thegame.clk", "Clk1.wav");
    EXPECT_TRUE(sound.ready());
    EXPECT_FALSE(sound.hasPlayer());
}

}  // namespace
}  // namespace tumbrix::platform
