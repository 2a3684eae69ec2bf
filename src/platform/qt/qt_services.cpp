#include "platform/qt/qt_services.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <tuple>

#include "assets/store/clips.h"
#include "platform/program_error.h"

namespace tumbrix::platform {

QtTimeSource::QtTimeSource() {
    elapsed_.start();
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { fire(); });
}

void QtTimeSource::wake(std::optional<Millis> due) {
    if (!due) {
        timer_.stop();
        armedFor_.reset();
        return;
    }
    if (armedFor_ && timer_.isActive() && *armedFor_ <= *due) return;
    armedFor_ = due;
    timer_.start(static_cast<int>(std::max<Millis>(0, *due - now())));
}

void QtTimeSource::fire() {
    armedFor_.reset();
    // One tick per turn of the event loop, so other events come in between.
    if (scheduler_) scheduler_->runNext();
}

namespace {

// The player of the sound module at `path`, made at once; null and the
// reason when the module cannot be loaded or has nothing to play on.
std::pair<std::unique_ptr<detail::ClipPlayer>, std::string> makePlayer(const std::string& path) {
    // Every symbol bound now, so that playing never stops to look one up.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) return {nullptr, dlerror()};
    auto make = reinterpret_cast<detail::MakeClipPlayer>(dlsym(module, detail::kMakeClipPlayer));
    if (!make) return {nullptr, dlerror()};
    std::string whyNot;
    std::unique_ptr<detail::ClipPlayer> player(make(whyNot));
    return {std::move(player), whyNot};
}

std::string besideTheProgram() {
    return (QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(detail::kSoundModule))
        .toStdString();
}

}  // namespace

QtSoundOutput::QtSoundOutput(std::string module) : module_(std::move(module)) {}

QtSoundOutput::~QtSoundOutput() {
    if (loader_.joinable()) loader_.join();
    // The module stays loaded: its player goes first, and the program ends soon.
    player_.reset();
    made_.reset();
}

void QtSoundOutput::loadInBackground() {
    if (ready_ || loader_.joinable()) return;
    if (module_.empty()) module_ = besideTheProgram();
    // Making the player meets the sound server, which takes a few round
    // trips: that waits on this thread too, not on the screen's.
    loader_ = std::thread([this, path = module_] {
        std::tie(made_, whyNotMade_) = makePlayer(path);
        QMetaObject::invokeMethod(&receiver_, [this] { loaded(); }, Qt::QueuedConnection);
    });
}

void QtSoundOutput::loaded() {
    if (loader_.joinable()) loader_.join();
    ready_ = true;
    player_ = std::move(made_);
    // One line, whatever the reason; the game goes on without sound.
    if (!player_) {
        whySilent_ = whyNotMade_;
        std::fprintf(stderr, "Tumbrix II plays without sound: %s\n", whySilent_.c_str());
    }
    for (const auto& [holder, clip] : std::exchange(waiting_, {}))
        if (player_) player_->play(holder, clip);
}

void QtSoundOutput::play(const std::string& holder, const std::string& clip) {
    // The clip is read straight from the program's resources.
    const std::optional<QUrl> source = assets::findClipUrl(clip);
    if (!source) programError("no sound clip " + clip);
    if (!ready_ && loader_.joinable()) {
        waiting_.emplace_back(holder, *source);
        return;
    }
    if (!ready_) {
        if (module_.empty()) module_ = besideTheProgram();
        std::tie(made_, whyNotMade_) = makePlayer(module_);
        loaded();
    }
    if (player_) player_->play(holder, *source);
}

void QtProgramEnd::end() { QCoreApplication::exit(0); }

}  // namespace tumbrix::platform
