#include "platform/qt/qt_services.h"

#include <QCoreApplication>
#include <QSoundEffect>
#include <algorithm>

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

QtSoundOutput::QtSoundOutput() = default;
QtSoundOutput::~QtSoundOutput() = default;

void QtSoundOutput::play(const std::string& holder, const std::string& clip) {
    auto& effect = holders_[holder];
    if (!effect) {
        // The clip is read straight from the program's resources.
        const std::optional<QUrl> source = assets::findClipUrl(clip);
        if (!source) programError("no sound clip " + clip);
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(*source);
    }
    if (effect->isPlaying()) effect->stop();
    effect->play();
}

void QtProgramEnd::end() { QCoreApplication::exit(0); }

}  // namespace tumbrix::platform
