// The sound module loads beside the game on a thread of its own, and clips
// asked for meanwhile wait for it. Without it, or where no sound server
// answers, the game is silent and says so once; it asks the server again
// now and then, and never waits for it, quitting included.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QElapsedTimer>
#include <QTest>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "assets/terminal_lines.h"
#include "assets/unanswering_socket.h"
#include "platform/qt/qt_services.h"

namespace tumbrix::platform {
namespace {

using testkit::UnansweringSocket;

const char* const kSilence = "Tumbrix II plays without sound: no audio device answers";
// However slow the machine, what works is done by then.
constexpr int kDeadlineMs = 30000;

TEST(SoundModule, WithoutTheModuleTheGameIsSilent) {
    // Clips asked for while the module loads wait for it, then go silent.
    QtSoundOutput loading("/nonexistent/libtumbrix_sound.so");
    loading.loadInBackground();
    loading.play("Thegame.bigdkhool", "Dhkool2.wav");
    ASSERT_TRUE(QTest::qWaitFor([&] { return loading.ready(); }, kDeadlineMs));
    EXPECT_FALSE(loading.hasPlayer());
    EXPECT_NE(loading.whySilent().find("/nonexistent/libtumbrix_sound.so"), std::string::npos) << loading.whySilent();
    loading.play("Thegame.clk", "Clk1.wav");

    // Without loading ahead, the first clip tries the module.
    QtSoundOutput first("/nonexistent/libtumbrix_sound.so");
    first.play("Thegame.clk", "Clk1.wav");
    EXPECT_TRUE(first.ready());
    EXPECT_FALSE(first.hasPlayer());
}

TEST(SoundModule, TheScreensThreadGoesOnWhileTheModuleLoads) {
    // The module's file is a pipe: loading it waits until the case writes
    // into it. Should loading hold the caller, a helper lets it go after a
    // while, and the case fails.
    char dir[] = "/tmp/tumbrix-module-XXXXXX";
    ASSERT_TRUE(::mkdtemp(dir));
    const std::string module = std::string(dir) + "/libtumbrix_sound.so";
    ASSERT_EQ(::mkfifo(module.c_str(), 0600), 0);
    const auto feed = [&](int flags) {
        const int fd = ::open(module.c_str(), O_WRONLY | O_CLOEXEC | flags);
        if (fd < 0) return false;
        (void)!::write(fd, "no module", 9);
        ::close(fd);
        return true;
    };
    std::mutex mutex;
    std::condition_variable changed;
    bool wentOn = false;
    bool letGo = false;
    std::thread helper([&] {
        std::unique_lock lock(mutex);
        if (changed.wait_for(lock, std::chrono::milliseconds(kDeadlineMs), [&] { return wentOn; })) return;
        letGo = feed(0);
    });
    {
        QtSoundOutput sound(module);
        sound.loadInBackground();
        sound.play("Thegame.clk", "Clk1.wav");
        {
            std::lock_guard lock(mutex);
            wentOn = true;
        }
        changed.notify_one();
        helper.join();
        EXPECT_FALSE(letGo) << "loading the module held the screen's thread";
        // Opened for reading by the loader, the pipe now takes a writer.
        if (!letGo) {
            EXPECT_FALSE(sound.ready());
            EXPECT_TRUE(QTest::qWaitFor([&] { return feed(O_NONBLOCK); }, kDeadlineMs)) << "the module was never read";
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return sound.ready(); }, kDeadlineMs));
        EXPECT_FALSE(sound.hasPlayer());
        EXPECT_NE(sound.whySilent().find(module), std::string::npos) << sound.whySilent();
    }
    std::filesystem::remove_all(dir);
}

TEST(SoundModule, WithoutAnAudioDeviceTheTerminalHearsOneLineAndOtherWarningsStillPass) {
    testkit::TerminalLines terminal;
    QtSoundOutput sound(TUMBRIX_SOUND_MODULE, {"unix:/nonexistent/tumbrix-sound-server"});
    sound.loadInBackground();
    sound.play("welcm.typ", "TYPEshort2.wav");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sound.whySilent().empty(); }, kDeadlineMs));
    EXPECT_FALSE(sound.playsAtOnce()) << "a player with no server to play on";
    // Nothing from the sound library, however many clips are asked for.
    for (const char* holder : {"welcm.typ", "welcm.bigdkhool", "Thegame.clk", "Thegame.seetch", "Thegame.ovr"})
        sound.play(holder, "Clk1.wav");
    qWarning("a warning of the game's own");
    EXPECT_EQ(terminal.take(), (std::vector<std::string>{kSilence, "a warning of the game's own"}));
    EXPECT_EQ(sound.whySilent(), "no audio device answers");
}

TEST(SoundModule, AServerThatTurnsTheGameAwayIsAskedAgainEveryThreeSecondsAndTheSilenceIsToldOnce) {
    testkit::TerminalLines terminal;
    UnansweringSocket server(UnansweringSocket::Then::close);
    QtSoundOutput sound(TUMBRIX_SOUND_MODULE, {server.address()});
    sound.loadInBackground();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sound.whySilent().empty(); }, kDeadlineMs));
    // The game plays on, a click every few ms, until the server has been
    // asked twice more: the click after each three seconds asks.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            sound.play("Thegame.clk", "Clk1.wav");
            return server.connections().size() >= 3;
        },
        kDeadlineMs))
        << "asked " << server.connections().size() << " times";
    const auto asked = server.connections();
    const auto span = std::chrono::duration_cast<std::chrono::milliseconds>(asked[2] - asked[0]).count();
    // Six seconds. The first ask may reach the server a little after its
    // wait began; on a loaded machine every ask comes late.
    EXPECT_GE(span, 5000) << "asked again too soon";
    EXPECT_LE(span, 9000) << "asked again too late";
    EXPECT_EQ(terminal.take(), std::vector<std::string>{kSilence});
}

TEST(SoundModule, QuittingDoesNotWaitForAServerThatNeverAnswers) {
    testkit::TerminalLines terminal;
    UnansweringSocket server(UnansweringSocket::Then::hold);
    // The player would wait a minute for the answer, and the sound library
    // gives up on a silent server after 30 s; quitting waits for neither.
    auto sound = std::make_unique<QtSoundOutput>(TUMBRIX_SOUND_MODULE, detail::PlayerSettings{server.address(), 60000});
    sound->loadInBackground();
    sound->play("welcm.typ", "TYPEshort2.wav");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !server.connections().empty(); }, kDeadlineMs));
    QElapsedTimer quitting;
    quitting.start();
    sound.reset();
    EXPECT_LT(quitting.elapsed(), 15000) << "quitting waited for the server's answer";
    EXPECT_EQ(terminal.take(), std::vector<std::string>{}) << "a quit is no silence to tell";
}

}  // namespace
}  // namespace tumbrix::platform
