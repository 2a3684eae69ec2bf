// The sound module loads beside the game on a thread of its own; clips asked
// for meanwhile wait for it, and without it the game is silent.
#include <QTest>
#include <gtest/gtest.h>

#include "platform/qt/qt_services.h"

namespace tumbrix::platform {
namespace {

// No clip is played through the real module here: the sound library keeps
// what it was loading when a player goes before its clip has arrived.
TEST(SoundModule, LoadsOnAThreadOfItsOwnAndGivesAPlayer) {
    QtSoundOutput sound(TUMBRIX_SOUND_MODULE);
    sound.loadInBackground();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sound.ready(); }, 10000));
    EXPECT_TRUE(sound.hasPlayer());
}

TEST(SoundModule, WithoutTheModuleTheGameIsSilent) {
    // Clips asked for while the module loads wait for it, then go silent.
    QtSoundOutput loading("/nonexistent/libtumbrix_sound.so");
    loading.loadInBackground();
    loading.play("Thegame.bigdkhool", "Dhkool2.wav");
    ASSERT_TRUE(QTest::qWaitFor([&] { return loading.ready(); }, 10000));
    EXPECT_FALSE(loading.hasPlayer());
    loading.play("Thegame.clk", "Clk1.wav");

    // Without loading ahead, the first clip tries the module.
    QtSoundOutput first("/nonexistent/libtumbrix_sound.so");
    first.play("Thegame.clk", "Clk1.wav");
    EXPECT_TRUE(first.ready());
    EXPECT_FALSE(first.hasPlayer());
}

}  // namespace
}  // namespace tumbrix::platform
