// The sound module loads beside the game on a thread of its own; clips asked
// for meanwhile wait for it, and without it, or without an audio device, the
// game is silent.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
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

// The sound library finds its sound server once for the whole program, so
// each case about a server runs in a program of its own: this one, started
// again for just that case, which is left out of the usual run.
struct AloneRun {
    int status = -1;       // as waitpid gives it
    std::string terminal;  // what it wrote to its standard error
};

AloneRun runAlone(const std::string& test, const std::vector<std::string>& env) {
    char dir[] = "/tmp/tumbrix-alone-XXXXXX";
    AloneRun run;
    if (!::mkdtemp(dir)) return run;
    const std::string errors = std::string(dir) + "/stderr";
    std::vector<std::string> args{"/proc/self/exe", "--gtest_also_run_disabled_tests",
                                  "--gtest_filter=SoundModuleAlone.DISABLED_" + test};
    std::vector<std::string> environment = env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        const bool overridden = std::any_of(env.begin(), env.end(), [&](const std::string& mine) {
            return mine.compare(0, name.size() + 1, name + "=") == 0;
        });
        if (!overridden && name.rfind("GTEST_", 0) != 0) environment.push_back(entry);
    }
    const auto pointers = [](std::vector<std::string>& strings) {
        std::vector<char*> p;
        for (std::string& s : strings) p.push_back(s.data());
        p.push_back(nullptr);
        return p;
    };
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t child = -1;
    std::vector<char*> argv = pointers(args);
    std::vector<char*> envp = pointers(environment);
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0)
        ::waitpid(child, &run.status, 0);
    posix_spawn_file_actions_destroy(&actions);
    std::ifstream in(errors);
    run.terminal.assign(std::istreambuf_iterator<char>(in), {});
    std::filesystem::remove_all(dir);
    return run;
}

bool passed(const AloneRun& run) { return WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0; }

// Run alone: without a sound server, the terminal hears one line. Without
// it the library would tell the terminal so, and each sound effect would
// say that it found no device.
TEST(SoundModuleAlone, DISABLED_WithoutAServer) {
    TerminalLines terminal;
    QtSoundOutput sound(TUMBRIX_SOUND_MODULE);
    sound.loadInBackground();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sound.ready(); }, 10000));
    ASSERT_FALSE(sound.hasPlayer()) << "a player with no device: each sound effect would say that it finds none";
    for (const char* holder : {"welcm.typ", "welcm.bigdkhool", "Thegame.clk", "Thegame.seetch", "Thegame.ovr"})
        sound.play(holder, "Clk1.wav");
    qWarning("a warning of the game's own");
    const std::vector<std::string> lines = terminal.take();
    EXPECT_EQ(lines, (std::vector<std::string>{std::string("Tumbrix II plays without sound: ") + kNoDevice,
                                               "a warning of the game's own"}));
    EXPECT_EQ(sound.whySilent(), kNoDevice);
}

// Run alone, with a sound server: the module loads on a thread of its own,
// gives a player, and a clip plays through it without a word.
TEST(SoundModuleAlone, DISABLED_WithAServer) {
    QtSoundOutput sound(TUMBRIX_SOUND_MODULE);
    sound.loadInBackground();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sound.ready(); }, 10000));
    ASSERT_TRUE(sound.hasPlayer()) << sound.whySilent();
    sound.play("Thegame.bigdkhool", "Dhkool2.wav");
    // Long enough for the clip to arrive and play out.
    QTest::qWait(2000);
}

TEST(SoundModule, WithoutAnAudioDeviceTheTerminalHearsOneLineAndOtherWarningsStillPass) {
    const AloneRun run = runAlone("WithoutAServer", {"PULSE_SERVER=unix:/nonexistent/tumbrix-sound-server"});
    EXPECT_TRUE(passed(run)) << run.terminal;
}

// A sound server of the test's own, with a sink that goes nowhere, and what
// the sink hears, recorded from its monitor.
class PrivateSoundServer {
public:
    PrivateSoundServer() {
        char dir[] = "/tmp/tumbrix-pulse-XXXXXX";
        if (!::mkdtemp(dir)) return;
        dir_ = dir;
        std::filesystem::create_directory(dir_ + "/run");
        std::filesystem::permissions(dir_ + "/run", std::filesystem::perms::owner_all);
        server_ = "unix:" + dir_ + "/native";
        server_pid_ = spawn({"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                             "--disable-shm=yes", "-L", "module-null-sink sink_name=tumbrix", "-L",
                             "module-native-protocol-unix auth-anonymous=1 socket=" + dir_ + "/native"},
                            dir_ + "/server.log");
        if (server_pid_ <= 0) return;
        for (int i = 0; i < 100 && !std::filesystem::exists(dir_ + "/native"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        up_ = std::filesystem::exists(dir_ + "/native");
    }
    ~PrivateSoundServer() {
        stopRecording();
        if (server_pid_ > 0) {
            ::kill(server_pid_, SIGTERM);
            ::waitpid(server_pid_, nullptr, 0);
        }
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }

    bool up() const { return up_; }
    std::string why() const {
        std::ifstream in(dir_ + "/server.log");
        return "no PulseAudio server can run here: " + std::string(std::istreambuf_iterator<char>(in), {});
    }
    const std::string& address() const { return server_; }
    // A runtime folder of the player's, as a desktop gives one.
    std::string runtimeFolder() const { return dir_ + "/run"; }

    void record() {
        recorder_pid_ = spawn({"parec", "--device=tumbrix.monitor", "--raw", "--format=s16le", "--channels=1",
                               "--rate=44100", dir_ + "/heard.raw"},
                              dir_ + "/recorder.log");
        // The recorder is ready once it has asked for the monitor.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    // The loudest sample the sink heard, from 0 to 32768.
    int loudest() {
        stopRecording();
        std::ifstream in(dir_ + "/heard.raw", std::ios::binary);
        int most = 0;
        for (char pair[2]; in.read(pair, 2);) {
            const auto sample = static_cast<std::int16_t>(static_cast<std::uint8_t>(pair[0]) |
                                                          (static_cast<std::uint8_t>(pair[1]) << 8));
            most = std::max(most, std::abs(static_cast<int>(sample)));
        }
        return most;
    }

private:
    pid_t spawn(std::vector<std::string> args, const std::string& log) {
        std::vector<std::string> environment{"PULSE_SERVER=" + server_, "XDG_RUNTIME_DIR=" + dir_ + "/run",
                                             "HOME=" + dir_, "PATH=/usr/bin:/bin"};
        std::vector<char*> argv, envp;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        for (std::string& e : environment) envp.push_back(e.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        pid_t pid = -1;
        if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        return pid;
    }
    void stopRecording() {
        if (recorder_pid_ <= 0) return;
        ::kill(recorder_pid_, SIGINT);
        ::waitpid(recorder_pid_, nullptr, 0);
        recorder_pid_ = -1;
    }

    std::string dir_;
    std::string server_;
    pid_t server_pid_ = -1;
    pid_t recorder_pid_ = -1;
    bool up_ = false;
};

TEST(SoundModule, LoadsOnAThreadOfItsOwnAndPlaysThroughADeviceThatAnswers) {
    PrivateSoundServer server;
    if (!server.up()) GTEST_SKIP() << server.why();
    server.record();
    const AloneRun run =
        runAlone("WithAServer", {"PULSE_SERVER=" + server.address(), "XDG_RUNTIME_DIR=" + server.runtimeFolder()});
    EXPECT_TRUE(passed(run)) << run.terminal;
    EXPECT_EQ(run.terminal, "") << "the terminal stays quiet";
    EXPECT_GT(server.loudest(), 1000) << "the clip reached the sink";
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
