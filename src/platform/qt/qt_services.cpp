#include "platform/qt/qt_services.h"

#include <QCoreApplication>
#include <QFile>
#include <QSoundEffect>
#include <QUrl>
#include <algorithm>

#include "assets/sounds.h"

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

QString QtSoundOutput::fileFor(const std::string& clip) {
    if (auto it = files_.find(clip); it != files_.end()) return it->second;
    QString path;
    if (folder_.isValid()) {
        path = folder_.filePath(QString::fromStdString(clip));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(assets::clip(clip)) < 0) path.clear();
    }
    files_[clip] = path;
    return path;
}

void QtSoundOutput::play(const std::string& holder, const std::string& clip) {
    auto& effect = holders_[holder];
    if (!effect) {
        const QString path = fileFor(clip);
        if (path.isEmpty()) return;
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl::fromLocalFile(path));
    }
    if (effect->isPlaying()) effect->stop();
    effect->play();
}

void QtProgramEnd::end() { QCoreApplication::exit(0); }

}  // namespace tumbrix::platform
