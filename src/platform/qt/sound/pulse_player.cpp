// The sound module: plays the clips through the sound server, one stream
// for each sound holder, and connects to the server on a thread of its own:
// at once, and again where the connection has gone.
#include <QString>
#include <QtGlobal>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "platform/qt/clip_player.h"
#include "platform/qt/sound/connection.h"
#include "platform/qt/sound/pulse_server.h"
#include "platform/qt/sound/wav_clip.h"

namespace {

using namespace tumbrix::platform::detail;
using Clock = std::chrono::steady_clock;

class PulsePlayer final : public ClipPlayer {
public:
    PulsePlayer(PlayerSettings settings, TellSilence tellSilence)
        : settings_(std::move(settings)), tellSilence_(std::move(tellSilence)) {
        askServer();
        connector_ = std::thread([this] { connectWhenAsked(); });
    }

    ~PulsePlayer() override {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            // Quitting never waits for a server that does not answer.
            if (asking_) asking_->giveUp();
        }
        asked_.notify_one();
        connector_.join();
    }

    void prepare(const std::string& holder, const QUrl& url) override {
        const WavClip* clip = read(url);
        if (!clip) return;
        std::lock_guard lock(mutex_);
        known_[holder] = clip;
        if (Connection* connection = live()) connection->prepare(holder, *clip);
    }

    void play(const std::string& holder, const QUrl& url) override {
        const WavClip* clip = read(url);
        if (!clip) return;
        std::lock_guard lock(mutex_);
        known_[holder] = clip;
        if (Connection* connection = live()) return connection->play(holder, *clip);
        if (!wanted_ && Clock::now() >= nextAsk_) askServer();
        // A play while the server is being asked is heard if it answers; any
        // other, while no server answers, is dropped.
        if (wanted_) waiting_[holder] = clip;
    }

    bool playsAtOnce() const override {
        std::lock_guard lock(mutex_);
        return connection_ && connection_->alive() && connection_->ready();
    }

    bool quiet() const override {
        std::lock_guard lock(mutex_);
        return waiting_.empty() && (!connection_ || connection_->quiet());
    }

private:
    // Under the mutex: the connection, unless it has gone; the connecting
    // thread drops one that has.
    Connection* live() {
        if (connection_ && !connection_->alive()) gone_ = std::move(connection_);
        return connection_.get();
    }

    // Under the mutex.
    void askServer() {
        wanted_ = true;
        nextAsk_ = Clock::now() + std::chrono::milliseconds(settings_.askAgainAfterMs);
        asked_.notify_one();
    }

    // The connecting thread: each time it is asked, it drops the connection
    // that has gone and asks the server anew.
    void connectWhenAsked() {
        std::unique_lock lock(mutex_);
        for (;;) {
            asked_.wait(lock, [this] { return stopping_ || wanted_; });
            if (stopping_) return;
            std::unique_ptr<Connection> gone = std::move(gone_);
            auto server = std::make_unique<PulseServer>();
            asking_ = server.get();
            lock.unlock();
            gone.reset();
            const bool answered = server->connect(settings_.server, settings_.answerWithinMs);
            lock.lock();
            asking_ = nullptr;
            wanted_ = false;
            if (stopping_) {
                lock.unlock();
                return;
            }
            if (answered) {
                connected(std::make_unique<Connection>(std::move(server)));
            } else {
                waiting_.clear();
                if (!toldSilent_) tellSilence_("no audio device answers");
                toldSilent_ = true;
                lock.unlock();
                server.reset();
                lock.lock();
            }
        }
    }

    // Under the mutex: every holder known so far gets its stream, and the
    // plays that waited for the answer start.
    void connected(std::unique_ptr<Connection> connection) {
        connection_ = std::move(connection);
        toldSilent_ = false;
        for (const auto& [holder, clip] : known_) connection_->prepare(holder, *clip);
        for (const auto& [holder, clip] : std::exchange(waiting_, {})) connection_->play(holder, *clip);
    }

    // Each clip is read once, on the caller's thread; the connecting thread
    // only reaches clips already read, which never move.
    const WavClip* read(const QUrl& url) {
        auto [at, first] = clips_.try_emplace(url.toString());
        if (first) {
            at->second = readWavClip(url);
            if (!at->second)
                std::fprintf(stderr, "Tumbrix II cannot play %s\n", qPrintable(url.toDisplayString()));
        }
        return at->second ? &*at->second : nullptr;
    }

    const PlayerSettings settings_;
    const TellSilence tellSilence_;
    // The streams hold on to the clips, and go first.
    std::map<QString, std::optional<WavClip>> clips_;

    mutable std::mutex mutex_;
    std::condition_variable asked_;
    // What the mutex guards.
    std::unique_ptr<Connection> connection_;
    std::unique_ptr<Connection> gone_;
    std::map<std::string, const WavClip*> known_;
    std::map<std::string, const WavClip*> waiting_;
    // Whether the server is being asked, and by which connection.
    bool wanted_ = false;
    PulseServer* asking_ = nullptr;
    Clock::time_point nextAsk_;
    bool toldSilent_ = false;
    bool stopping_ = false;

    std::thread connector_;
};

}  // namespace

extern "C" Q_DECL_EXPORT ClipPlayer* tumbrix_make_clip_player(const PlayerSettings& settings, TellSilence tellSilence) {
    return new PulsePlayer(settings, std::move(tellSilence));
}
