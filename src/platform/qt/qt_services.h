#pragma once
// The real services of a run: time from the toolkit's event loop, sound
// through the sound module, and the end of the program.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/qt/clip_player.h"
#include "platform/scheduler.h"
#include "platform/services.h"

namespace tumbrix::platform {

class QtTimeSource final : public QObject, public TimeSource {
    Q_OBJECT
public:
    QtTimeSource();
    void attach(Scheduler& scheduler) { scheduler_ = &scheduler; }
    Millis now() const override { return elapsed_.elapsed(); }
    void wake(std::optional<Millis> due) override;

private:
    void fire();

    QElapsedTimer elapsed_;
    QTimer timer_;
    Scheduler* scheduler_ = nullptr;
    std::optional<Millis> armedFor_;
};

// Plays the synthesised clips through the sound module (clip_player.h).
// Without the module or a sound server the game stays silent, and says so
// once each time it falls silent.
class QtSoundOutput final : public SoundOutput {
public:
    // `module`: the sound module's file; "" for the one beside the program.
    explicit QtSoundOutput(std::string module = {}, detail::PlayerSettings settings = {});
    // Returns at once, whatever the sound server does.
    ~QtSoundOutput() override;
    // Loads the sound module and makes its player on a thread of its own
    // while the first screen is built; a clip asked for meanwhile starts as
    // soon as the player is there. Without this call the first clip loads it.
    void loadInBackground();
    void prepare(const std::string& holder, const std::string& clip) override;
    void play(const std::string& holder, const std::string& clip) override;
    // Whether loading the module is over, and whether it gave a player.
    bool ready() const { return ready_; }
    bool hasPlayer() const { return player_ != nullptr; }
    // Whether a play now starts at once, and whether every clip played has
    // played out (clip_player.h).
    bool playsAtOnce() const { return player_ && player_->playsAtOnce(); }
    bool quiet() const { return waiting_.empty() && (!player_ || player_->quiet()); }
    // Why the game last fell silent; "" while it never did.
    const std::string& whySilent() const { return whySilent_; }

private:
    // On the toolkit's thread: takes over what the loading made and passes
    // on what waited for it.
    void loaded();
    detail::TellSilence tellSilence();
    // On the toolkit's thread: one line, whatever the reason.
    void fellSilent(const std::string& why);

    std::string module_;
    const detail::PlayerSettings settings_;
    std::thread loader_;
    // What the loading made, and why nothing; the loader writes them before
    // it ends, the toolkit's thread reads them after joining it.
    std::unique_ptr<detail::ClipPlayer> made_;
    std::string whyNotMade_;
    bool ready_ = false;
    std::unique_ptr<detail::ClipPlayer> player_;
    std::string whySilent_;
    // What was asked for while the module loaded, in order.
    std::vector<std::pair<std::string, QUrl>> preparing_;
    std::vector<std::pair<std::string, QUrl>> waiting_;
    // Receives the loader's and the player's word on the toolkit's thread;
    // goes first, so that word is dropped once this output is gone.
    QObject receiver_;
};

class QtProgramEnd final : public ProgramEnd {
public:
    void end() override;
};

}  // namespace tumbrix::platform
