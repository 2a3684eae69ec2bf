#pragma once
// The real services of a run: time from the toolkit's event loop, sound
// through Qt Multimedia, and the end of the program.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <map>
#include <memory>
#include <string>

#include "platform/scheduler.h"
#include "platform/services.h"

class QSoundEffect;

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

// Plays the synthesised clips. Without a sound device the game stays silent.
class QtSoundOutput final : public SoundOutput {
public:
    QtSoundOutput();
    ~QtSoundOutput() override;
    void play(const std::string& holder, const std::string& clip) override;

private:
    std::map<std::string, std::unique_ptr<QSoundEffect>> holders_;
};

class QtProgramEnd final : public ProgramEnd {
public:
    void end() override;
};

}  // namespace tumbrix::platform
