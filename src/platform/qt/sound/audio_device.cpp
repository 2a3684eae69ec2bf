#include "platform/qt/sound/audio_device.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QString>
#include <atomic>
#include <thread>
#include <utility>
#include <vector>

namespace tumbrix::platform::detail {

namespace {

struct HeldMessage {
    QtMsgType type;
    // The places a message names are string literals of the code that says it.
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};

// The handler in force before we ask, and what the asking thread said
// meanwhile; only that thread holds messages back, the others pass on.
std::atomic<QtMessageHandler> passOn = nullptr;
std::atomic<std::thread::id> asker;
std::vector<HeldMessage> held;

void holdTheAskersMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // A fatal message ends the program when the handler returns: it goes out now.
    if (std::this_thread::get_id() != asker.load() || type == QtFatalMsg) return passOn.load()(type, context, text);
    held.push_back({type, context.file, context.line, context.function, context.category, text});
}

}  // namespace

bool audioOutputAnswers() {
    asker = std::this_thread::get_id();
    passOn = qInstallMessageHandler(holdTheAskersMessages);
    const bool answers = !QMediaDevices::audioOutputs().isEmpty();
    qInstallMessageHandler(passOn.load());

    const std::vector<HeldMessage> said = std::exchange(held, {});
    if (answers) {
        for (const HeldMessage& m : said)
            passOn.load()(m.type, QMessageLogContext(m.file, m.line, m.function, m.category), m.text);
    }
    return answers;
}

}  // namespace tumbrix::platform::detail
