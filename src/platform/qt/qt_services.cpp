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
// reason when the module cannot be loaded.
std::pair<std::unique_ptr<detail::ClipPlayer>, std::string> makePlayer(const std::string& path,
                                                                        const detail::PlayerSettings& settings,
                                                                        detail::TellSilence tellSilence) {
    // Every symbol bound now, so that playing never stops to look one up.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) return {nullptr, dlerror()};
    auto make = reinterpret_cast<detail::MakeClipPlayer>(dlsym(module, detail::kMakeClipPlayer));
    if (!make) return {nullptr, dlerror()};
    return {std::unique_ptr<detail::ClipPlayer>(make(settings, std::move(tellSilence))), ""};
}

std::string besideTheProgram() {
    return (QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(detail::kSoundModule))
        .toStdString();
}

QUrl clipUrl(const std::string& clip) {
    // The clip is read straight from the program's resources.
    const std::optional<QUrl> source = assets::findClipUrl(clip);
    if (!source) programError("no sound clip " + clip);
    return *source;
}

}  // namespace

QtSoundOutput::QtSoundOutput(std::string module, detail::PlayerSettings settings)
    : module_(std::move(module)), settings_(std::move(settings)) {}

QtSoundOutput::~QtSoundOutput() {
    // Loading makes the player and returns; the player gives up asking the
    // server as it goes. The module stays loaded, and the program ends soon.
    if (loader_.joinable()) loader_.join();
    player_.reset();
    made_.reset();
}

void QtSoundOutput::loadInBackground() {
    if (ready_ || loader_.joinable()) return;
    if (module_.empty()) module_ = besideTheProgram();
    // Loading the module and the sound library takes a while: that waits on
    // this thread, not on the screen's.
    loader_ = std::thread([this, path = module_] {
        std::tie(made_, whyNotMade_) = makePlayer(path, settings_, tellSilence());
        QMetaObject::invokeMethod(&receiver_, [this] { loaded(); }, Qt::QueuedConnection);
    });
}

detail::TellSilence QtSoundOutput::tellSilence() {
    // The player tells it on a thread of its own.
    return [this](const std::string& why) {
        QMetaObject::invokeMethod(&receiver_, [this, why] { fellSilent(why); }, Qt::QueuedConnection);
    };
}

void QtSoundOutput::loaded() {
    if (loader_.joinable()) loader_.join();
    ready_ = true;
    player_ = std::move(made_);
    if (!player_) fellSilent(whyNotMade_);
    for (const auto& [holder, clip] : std::exchange(preparing_, {}))
        if (player_) player_->prepare(holder, clip);
    for (const auto& [holder, clip] : std::exchange(waiting_, {}))
        if (player_) player_->play(holder, clip);
}

void QtSoundOutput::fellSilent(const std::string& why) {
    whySilent_ = why;
    std::fprintf(stderr, "Tumbrix II plays without sound: %s\n", why.c_str());
}

void QtSoundOutput::prepare(const std::string& holder, const std::string& clip) {
    const QUrl source = clipUrl(clip);
    if (player_) player_->prepare(holder, source);
    else if (!ready_) preparing_.emplace_back(holder, source);
}

void QtSoundOutput::play(const std::string& holder, const std::string& clip) {
    const QUrl source = clipUrl(clip);
    if (!ready_ && loader_.joinable()) {
        waiting_.emplace_back(holder, source);
        return;
    }
    if (!ready_) {
        if (module_.empty()) module_ = besideTheProgram();
        std::tie(made_, whyNotMade_) = makePlayer(module_, settings_, tellSilence());
        loaded();
    }
    if (player_) player_->play(holder, source);
}

void QtProgramEnd::end() { QCoreApplication::exit(0); }

}  // namespace tumbrix::platform
