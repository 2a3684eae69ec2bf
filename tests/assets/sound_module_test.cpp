// The sound module loads beside the game on a thread of its own; clips asked
// for meanwhile wait for it, and without it, or without an audio device, the
// game is silent.
#include <QTest>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "platform/qt/qt_services.h"

namespace tumbrix::platform {
namespace {

const char* const kNoDevice = "no audio device answers";

// What the process writes to its standard error meanwhile, line by line.
class TerminalLines {
public:
    TerminalLines() : file_(std::tmpfile()) {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        dup2(fileno(file_), STDERR_FILENO);
    }
    ~TerminalLines() {
        take();
        std::fclose(file_);
    }
    std::vector<std::string> take() {
        if (saved_ >= 0) {
            std::fflush(stderr);
            dup2(saved_, STDERR_FILENO);
            close(saved_);
            saved_ = -1;
        }
        std::string text;
        std::rewind(file_);
        for (int c; (c = std::fgetc(file_)) != EOF;) text += static_cast<char>(c);
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

private:
    std::FILE* file_;
    int saved_ = -1;
};

// First, before anything else wakes the sound library in this program: it
// reads where its sound server is only then. Without one it would tell the
// terminal so, and each sound effect would say that it found no device.
TEST(SoundModule, WithoutAnAudioDeviceTheTerminalHearsOneLineAndOtherWarningsStillPass) {
    qputenv("PULSE_SERVER", "unix:/nonexistent/tumbrix-sound-server");
    TerminalLines terminal;
    QtSoundOutput sound(TUMBRIX_SOUND_MODULE);
    sound.loadInBackground();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sound.ready(); }, 10000));
    ASSERT_FALSE(sound.hasPlayer()) << "a player with no device: each sound effect would say that it finds none";
    for (const char* holder : {"welcm.typ", "welcm.bigdkhool", "Thegame.clk", "Thegame.seetch", "Thegame.ovr"})
        sound.play(holder, "Clk1.wav");
    qWarning("a warning of the game's own");
    EXPECT_EQ(terminal.take(), (std::vector<std::string>{std::string("Tumbrix II plays without sound: ") + kNoDevice,
                                                          "a warning of the game's own"}));
    EXPECT_EQ(sound.whySilent(), kNoDevice);
}

// No clip is played through a real player here: the sound library keeps
// what it was loading when a player goes before its clip has arrived.
TEST(SoundModule, LoadsOnAThreadOfItsOwnAndGivesAPlayerWhereADeviceAnswers) {
    QtSoundOutput sound(TUMBRIX_SOUND_MODULE);
    sound.loadInBackground();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sound.ready(); }, 10000));
    // The module loaded either way: it is only the device that can be missing.
    if (!sound.hasPlayer()) {
        EXPECT_EQ(sound.whySilent(), kNoDevice);
    }
}

TEST(SoundModule, WithoutTheModuleTheGameIsSilent) {
    // Clips asked for while the module loads wait for it, then go silent.
    QtSoundOutput loading("/nonexistent/libtumbrix_sound.so");
    loading.loadInBackground();
    loading.play("Thegame.bigdkhool", "Dhkool2.wav");
    ASSERT_TRUE(QTest::qWaitFor([&] { return loading.ready(); }, 10000));
    EXPECT_FALSE(loading.hasPlayer());
    EXPECT_NE(loading.whySilent().find("/nonexistent/libtumbrix_sound.so"), std::string::npos) << loading.whySilent();
    loading.play("Thegame.clk", "Clk1.wav");

    // Without loading ahead, the first clip tries the module.
    QtSoundOutput first("/nonexistent/libtumbrix_sound.so");
    first.play("Thegame.clk", "Clk1.wav");
    EXPECT_TRUE(first.ready());
    EXPECT_FALSE(first.hasPlayer());
}

}  // namespace
}  // namespace tumbrix::platform
