// The sound module loads beside the game on a thread of its own; clips asked
// for meanwhile wait for it, and without it, or without an audio device, the
// game is silent. Through a sound server, every play of a clip is heard,
// whole, as a listener would tell the sounds apart.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "assets/private_sound_server.h"
#include "frontend/title_animation.h"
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

// A case about a sound server runs in a program of its own, which is given
// the server in its environment as a desktop gives it: this one, started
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

// Run alone: without a sound server, the terminal hears the game's one line,
// and nothing from the sound library, however many clips are asked for.
TEST(SoundModuleAlone, DISABLED_WithoutAServer) {
    TerminalLines terminal;
    QtSoundOutput sound(TUMBRIX_SOUND_MODULE);
    sound.loadInBackground();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sound.ready(); }, 10000));
    ASSERT_FALSE(sound.hasPlayer()) << "a player with no server to play on";
    for (const char* holder : {"welcm.typ", "welcm.bigdkhool", "Thegame.clk", "Thegame.seetch", "Thegame.ovr"})
        sound.play(holder, "Clk1.wav");
    qWarning("a warning of the game's own");
    const std::vector<std::string> lines = terminal.take();
    EXPECT_EQ(lines, (std::vector<std::string>{std::string("Tumbrix II plays without sound: ") + kNoDevice,
                                               "a warning of the game's own"}));
    EXPECT_EQ(sound.whySilent(), kNoDevice);
}

struct Play {
    int atMs;
    const char* holder;
    const char* clip;
};

// Loads the module as the game does, plays each clip at its time, and stays
// for `thenMs`, while the last plays out.
void playInTime(const std::vector<Play>& plays, int thenMs) {
    QtSoundOutput sound(TUMBRIX_SOUND_MODULE);
    sound.loadInBackground();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sound.ready(); }, 10000));
    ASSERT_TRUE(sound.hasPlayer()) << sound.whySilent();
    QElapsedTimer clock;
    clock.start();
    for (const Play& play : plays) {
        QTest::qWait(static_cast<int>(std::max<qint64>(0, play.atMs - clock.elapsed())));
        sound.play(play.holder, play.clip);
    }
    QTest::qWait(thenMs);
}

// When the title types, in ms from its first letter: each tick of its timer
// comes after the interval that the tick before left.
std::vector<int> titleTypingTimes() {
    std::vector<int> times;
    int at = 0;
    int interval = 0;
    for (int tick = 1; frontend::titleTick(tick).sound == frontend::TitleSound::Typing; ++tick) {
        times.push_back(at);
        if (frontend::titleTick(tick).interval > 0) interval = frontend::titleTick(tick).interval;
        at += interval;
    }
    return times;
}

// Run alone, with a sound server: the module loads on a thread of its own,
// gives a player, and a clip plays through it without a word.
TEST(SoundModuleAlone, DISABLED_WithAServer) { playInTime({{0, "Thegame.bigdkhool", "Dhkool2.wav"}}, 1600); }

TEST(SoundModuleAlone, DISABLED_TitleTyping) {
    std::vector<Play> typing;
    for (int at : titleTypingTimes()) typing.push_back({at, "welcm.typ", "TYPEshort2.wav"});
    playInTime(typing, 300);
}

// A long swell on one holder and, at once, a turn's swish on another.
TEST(SoundModuleAlone, DISABLED_TwoHolders) {
    playInTime({{0, "Thegame.bigkhroog", "dkhool.wav"}, {0, "Thegame.seetch", "Seetch.wav"}}, 1000);
}

TEST(SoundModule, WithoutAnAudioDeviceTheTerminalHearsOneLineAndOtherWarningsStillPass) {
    const AloneRun run = runAlone("WithoutAServer", {"PULSE_SERVER=unix:/nonexistent/tumbrix-sound-server"});
    EXPECT_TRUE(passed(run)) << run.terminal;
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

// The cases that play through the tests' own sound server, which is started
// once for them all: where it cannot run they are all skipped, and their
// CTest entry shows so (tests/CMakeLists.txt).
class SoundServer : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server_ = new testkit::PrivateSoundServer; }
    static void TearDownTestSuite() {
        delete server_;
        server_ = nullptr;
    }
    void SetUp() override {
        if (!server_->up()) GTEST_SKIP() << server_->why();
        ASSERT_TRUE(server_->rendering()) << "the silent stream stopped";
    }

    // Runs `test` alone while the sink is recorded, into heard_.
    void hear(const std::string& test) {
        ASSERT_EQ(server_->record(), "") << "the recorder never ran";
        const AloneRun run = runAlone(test, server_->environment());
        EXPECT_TRUE(passed(run)) << run.terminal;
        EXPECT_EQ(run.terminal, "") << "the terminal stays quiet";
        // What the sink played last reaches the recorder a little later.
        QTest::qWait(150);
        const std::vector<std::int16_t> samples = server_->heard();
        recordedMs_ = static_cast<int>(samples.size() / 44);
        heard_ = testkit::bursts(samples);
    }

    std::string heardText() const {
        std::string text = "in " + std::to_string(recordedMs_) + " ms recorded, bursts (ms long@ms from start):";
        for (const testkit::Burst& b : heard_)
            text += " " + std::to_string(b.lengthMs) + "@" + std::to_string(b.startMs);
        return text;
    }

    static testkit::PrivateSoundServer* server_;
    std::vector<testkit::Burst> heard_;
    int recordedMs_ = 0;
};

testkit::PrivateSoundServer* SoundServer::server_ = nullptr;

TEST_F(SoundServer, TheModuleLoadsOnAThreadOfItsOwnAndPlaysAClipWhole) {
    ASSERT_NO_FATAL_FAILURE(hear("WithAServer"));
    ASSERT_EQ(heard_.size(), 1u) << heardText();
    // The chime is loud for 1219 of its 1263 ms.
    EXPECT_GE(heard_[0].lengthMs, 1200) << heardText();
}

TEST_F(SoundServer, TheTitlesTypingIsHeardAtEveryTickWhole) {
    ASSERT_EQ(titleTypingTimes().size(), 10u) << "the title types ten times";
    ASSERT_NO_FATAL_FAILURE(hear("TitleTyping"));
    ASSERT_EQ(heard_.size(), 10u) << heardText();
    // The key is loud for its first 32 ms: a play cut short is shorter.
    for (const testkit::Burst& b : heard_) EXPECT_GE(b.lengthMs, 30) << heardText();
}

TEST_F(SoundServer, TwoHoldersSoundTogether) {
    // The swish, then the swell, which stays quiet for its first 200 ms: a
    // player with one voice for both would give one or the other.
    ASSERT_NO_FATAL_FAILURE(hear("TwoHolders"));
    ASSERT_EQ(heard_.size(), 2u) << heardText();
    EXPECT_GE(heard_[0].lengthMs, 20) << heardText();
    EXPECT_LE(heard_[0].lengthMs, 60) << heardText();
    EXPECT_GE(heard_[1].lengthMs, 600) << heardText();
}

}  // namespace
}  // namespace tumbrix::platform
