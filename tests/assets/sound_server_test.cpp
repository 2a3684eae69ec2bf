// Through a sound server of the tests' own, every play of a clip is heard,
// whole, as a listener would tell the sounds apart; a new play on a holder
// cuts the one before short, and the sound comes back with the server.
// Every wait here is for what is heard, however slow the machine.
#include <gtest/gtest.h>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "assets/private_sound_server.h"
#include "assets/terminal_lines.h"
#include "frontend/title_animation.h"
#include "platform/qt/qt_services.h"

namespace tumbrix::platform {
namespace {

constexpr int kDeadlineMs = 30000;

struct Holder {
    const char* name;
    const char* clip;
};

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

// The cases that play through the tests' own sound server, which is started
// once for them all: where it cannot run at all they are all skipped, and
// their CTest entry shows so (tests/CMakeLists.txt); a server that is only
// slow is waited for.
class SoundServer : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server_ = new testkit::PrivateSoundServer; }
    static void TearDownTestSuite() {
        delete server_;
        server_ = nullptr;
    }
    void SetUp() override {
        // A case that stopped the server and failed left it stopped.
        if (!server_->up() && !server_->cannotRun()) server_->start();
        if (server_->cannotRun()) GTEST_SKIP() << server_->why();
        ASSERT_TRUE(server_->up()) << server_->why();
        ASSERT_TRUE(server_->rendering()) << "the silent stream stopped";
    }

    detail::PlayerSettings settings() const { return {server_->address()}; }

    // Loads the module as the game does and waits until each holder's
    // stream is made, so that the plays that follow start at once.
    static void makeReady(QtSoundOutput& sound, const std::vector<Holder>& holders) {
        sound.loadInBackground();
        for (const Holder& holder : holders) sound.prepare(holder.name, holder.clip);
        ASSERT_TRUE(QTest::qWaitFor([&] { return sound.playsAtOnce(); }, kDeadlineMs)) << sound.whySilent();
    }

    static void record() { ASSERT_EQ(server_->record(), "") << "the recorder never ran"; }

    // Waits until every clip played has played out and the recorder has
    // taken it in, then stops the recorder: heard_ holds every burst, each
    // apart from the next by more than `quietMs` of quiet.
    void hearAll(const QtSoundOutput& sound, int quietMs = 50) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return sound.quiet(); }, kDeadlineMs)) << "a clip never played out";
        // The recorder may lag behind the sink: it has it all once it holds
        // a quarter of a second more than the sink has played by now.
        const std::size_t then = server_->samplesUntil(std::chrono::steady_clock::now() + std::chrono::milliseconds(250));
        ASSERT_TRUE(QTest::qWaitFor([&] { return server_->heardSoFar().size() >= then; }, kDeadlineMs))
            << "the recorder fell behind";
        const std::vector<std::int16_t>& samples = server_->heard();
        recordedMs_ = static_cast<int>(samples.size() / 44);
        heard_ = testkit::bursts(samples, quietMs);
    }

    std::string heardText() const {
        std::string text = "in " + std::to_string(recordedMs_) + " ms recorded, bursts (ms long@ms from start):";
        for (const testkit::Burst& b : heard_)
            text += " " + std::to_string(b.lengthMs) + "@" + std::to_string(b.startMs);
        return text;
    }

    static testkit::PrivateSoundServer* server_;
    testkit::TerminalLines terminal_;
    std::vector<testkit::Burst> heard_;
    int recordedMs_ = 0;
};

testkit::PrivateSoundServer* SoundServer::server_ = nullptr;

TEST_F(SoundServer, TheModuleLoadsOnAThreadOfItsOwnAndPlaysAClipWhole) {
    ASSERT_NO_FATAL_FAILURE(record());
    QtSoundOutput sound(TUMBRIX_SOUND_MODULE, settings());
    sound.loadInBackground();
    // Asked for while the module loads, the clip waits for it.
    sound.play("Thegame.bigdkhool", "Dhkool2.wav");
    ASSERT_NO_FATAL_FAILURE(hearAll(sound));
    ASSERT_EQ(heard_.size(), 1u) << heardText();
    // The chime is loud for 1219 of its 1263 ms.
    EXPECT_GE(heard_[0].lengthMs, 1200) << heardText();
    EXPECT_EQ(terminal_.take(), std::vector<std::string>{}) << "the terminal stays quiet";
}

TEST_F(SoundServer, TheTitlesTypingIsHeardAtEveryTickWhole) {
    const std::vector<int> times = titleTypingTimes();
    ASSERT_EQ(times.size(), 10u) << "the title types ten times";
    QtSoundOutput sound(TUMBRIX_SOUND_MODULE, settings());
    ASSERT_NO_FATAL_FAILURE(makeReady(sound, {{"welcm.typ", "TYPEshort2.wav"}}));
    ASSERT_NO_FATAL_FAILURE(record());
    // Each key after the title's pause, counted from when the key before
    // has played out: however late a play reaches the server, quiet lies
    // between the keys.
    for (std::size_t key = 0; key < times.size(); ++key) {
        if (key > 0) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return sound.quiet(); }, kDeadlineMs)) << "key " << key << " played on";
            QTest::qWait(times[key] - times[key - 1]);
        }
        sound.play("welcm.typ", "TYPEshort2.wav");
    }
    ASSERT_NO_FATAL_FAILURE(hearAll(sound));
    ASSERT_EQ(heard_.size(), 10u) << heardText();
    // The key is loud for its first 32 ms: a play cut short is shorter.
    for (const testkit::Burst& b : heard_) EXPECT_GE(b.lengthMs, 30) << heardText();
    EXPECT_EQ(terminal_.take(), std::vector<std::string>{}) << "the terminal stays quiet";
}

TEST_F(SoundServer, TheTitlesTypingAtItsOwnPaceIsHeardTenTimes) {
    const std::vector<int> times = titleTypingTimes();
    ASSERT_EQ(times.size(), 10u) << "the title types ten times";
    QtSoundOutput sound(TUMBRIX_SOUND_MODULE, settings());
    ASSERT_NO_FATAL_FAILURE(makeReady(sound, {{"welcm.typ", "TYPEshort2.wav"}}));
    // A loaded machine may bring two keys closer than their length, where
    // the second cuts the first short, as the game would: the typing is
    // heard again, up to three times, and once whole is enough. Keys lost
    // or cut short every time fail.
    std::string rounds;
    for (int round = 1; round <= 3; ++round) {
        ASSERT_NO_FATAL_FAILURE(record());
        // A first key, heard whole and quiet after it before the title
        // types: the stream, the server and the recorder are under way.
        sound.play("welcm.typ", "TYPEshort2.wav");
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const std::vector<std::int16_t>& samples = server_->heardSoFar();
                const std::vector<testkit::Burst> first = testkit::bursts(samples);
                return sound.quiet() && !first.empty() &&
                       static_cast<int>(samples.size() / 44) > first[0].startMs + first[0].lengthMs + 100;
            },
            kDeadlineMs))
            << "the first key unheard";
        // Each key the title's pause after the key before was played, as
        // the title's timer plays them, whether or not that key has played
        // out.
        for (std::size_t key = 0; key < times.size(); ++key) {
            if (key > 0) QTest::qWait(times[key] - times[key - 1]);
            sound.play("welcm.typ", "TYPEshort2.wav");
        }
        // A key is loud for its first 30 ms without a break: any quiet
        // between two runs tells two keys apart, even two that a loaded
        // machine brought closer than other sounds are told apart.
        ASSERT_NO_FATAL_FAILURE(hearAll(sound, 0));
        // A key that the stream was paused over is cut short.
        const bool whole = std::all_of(heard_.begin(), heard_.end(),
                                       [](const testkit::Burst& b) { return b.lengthMs >= 30; });
        if (heard_.size() == 11u && whole) return;
        rounds += "\nround " + std::to_string(round) + ": " + heardText();
    }
    ADD_FAILURE() << "eleven whole keys were never heard:" << rounds;
}

TEST_F(SoundServer, TwoHoldersSoundTogether) {
    QtSoundOutput sound(TUMBRIX_SOUND_MODULE, settings());
    ASSERT_NO_FATAL_FAILURE(makeReady(sound, {{"Thegame.bigkhroog", "dkhool.wav"}, {"Thegame.seetch", "Seetch.wav"}}));
    ASSERT_NO_FATAL_FAILURE(record());
    // The swish, then the swell, which stays quiet for its first 200 ms: a
    // player with one voice for both would give one or the other.
    sound.play("Thegame.seetch", "Seetch.wav");
    sound.play("Thegame.bigkhroog", "dkhool.wav");
    ASSERT_NO_FATAL_FAILURE(hearAll(sound));
    ASSERT_EQ(heard_.size(), 2u) << heardText();
    EXPECT_GE(heard_[0].lengthMs, 20) << heardText();
    EXPECT_LE(heard_[0].lengthMs, 60) << heardText();
    EXPECT_GE(heard_[1].lengthMs, 3000) << heardText();
}

TEST_F(SoundServer, ANewPlayDropsWhatIsLeftOfTheClipBefore) {
    QtSoundOutput sound(TUMBRIX_SOUND_MODULE, settings());
    ASSERT_NO_FATAL_FAILURE(makeReady(sound, {{"Thegame.bigkhroog", "dkhool.wav"}}));
    ASSERT_NO_FATAL_FAILURE(record());
    // The swell, loud for 3.67 s after a quiet 200 ms, and at once a click
    // on the same holder, which drops what the server holds of the swell.
    sound.play("Thegame.bigkhroog", "dkhool.wav");
    sound.play("Thegame.bigkhroog", "Clk1.wav");
    ASSERT_NO_FATAL_FAILURE(hearAll(sound));
    ASSERT_FALSE(heard_.empty()) << heardText();
    EXPECT_LT(heard_[0].lengthMs, 2000) << "the swell played on; " << heardText();
    EXPECT_EQ(heard_.size(), 1u) << "the click came late; " << heardText();
}

TEST_F(SoundServer, TheSoundComesBackWithTheServer) {
    // Asked again at each play, so that the first play after the server is
    // back is the one heard.
    detail::PlayerSettings askAtOnce = settings();
    askAtOnce.askAgainAfterMs = 0;
    QtSoundOutput sound(TUMBRIX_SOUND_MODULE, askAtOnce);
    ASSERT_NO_FATAL_FAILURE(makeReady(sound, {{"Thegame.clk", "Clk1.wav"}}));

    server_->stop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sound.playsAtOnce(); }, kDeadlineMs)) << "the server's end unnoticed";
    // Played while no server answers, the swell is dropped, not kept.
    sound.play("Thegame.bigkhroog", "dkhool.wav");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sound.whySilent().empty(); }, kDeadlineMs)) << "the silence untold";

    server_->start();
    ASSERT_TRUE(server_->up()) << server_->why();
    ASSERT_NO_FATAL_FAILURE(record());
    sound.play("Thegame.clk", "Clk1.wav");
    ASSERT_NO_FATAL_FAILURE(hearAll(sound));
    ASSERT_EQ(heard_.size(), 1u) << "the click unheard, or the swell kept; " << heardText();
    EXPECT_LT(heard_[0].lengthMs, 300) << "the swell came back; " << heardText();
    EXPECT_EQ(terminal_.take(), std::vector<std::string>{"Tumbrix II plays without sound: no audio device answers"});
}

TEST_F(SoundServer, APlayBetweenAsksIsDroppedNotKeptForWhenTheServerComesBack) {
    // With the game's own wait between asks, most plays while no server
    // answers ask nothing: none of them may be kept for the next connection.
    QtSoundOutput sound(TUMBRIX_SOUND_MODULE, settings());
    ASSERT_NO_FATAL_FAILURE(makeReady(sound, {{"Thegame.clk", "Clk1.wav"}, {"Thegame.bigkhroog", "dkhool.wav"}}));

    server_->stop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sound.playsAtOnce(); }, kDeadlineMs)) << "the server's end unnoticed";
    // The player clicks on until a click has asked for the server and found
    // none. The swell follows at once, seconds before the next ask.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            sound.play("Thegame.clk", "Clk1.wav");
            return !sound.whySilent().empty();
        },
        kDeadlineMs))
        << "the silence untold";
    sound.play("Thegame.bigkhroog", "dkhool.wav");

    server_->start();
    ASSERT_TRUE(server_->up()) << server_->why();
    ASSERT_NO_FATAL_FAILURE(record());
    // The clicks go on until one has asked again and the sound is back.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            sound.play("Thegame.clk", "Clk1.wav");
            return sound.playsAtOnce();
        },
        kDeadlineMs))
        << "the sound stayed away";
    ASSERT_NO_FATAL_FAILURE(hearAll(sound));
    ASSERT_FALSE(heard_.empty()) << "the click unheard; " << heardText();
    // Clicks of 118 ms cut one another short; the swell is loud for 3.67 s.
    for (const testkit::Burst& b : heard_) EXPECT_LT(b.lengthMs, 300) << "the swell was kept; " << heardText();
    EXPECT_EQ(terminal_.take(), std::vector<std::string>{"Tumbrix II plays without sound: no audio device answers"});
}

}  // namespace
}  // namespace tumbrix::platform
