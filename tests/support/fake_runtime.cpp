#include "support/fake_runtime.h"

#include <QCoreApplication>
#include <QEvent>
#include <atomic>
#include <unistd.h>

namespace tumbrix::testkit {

namespace {

std::filesystem::path freshFolder() {
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("tumbrix-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace

double ScriptedRandom::next() {
    ++drawn;
    if (draws.empty()) return 0.5;
    const double r = draws.front();
    draws.pop_front();
    return r;
}

FakeRuntime::FakeRuntime() : workDir(freshFolder()), runtime_(clock, sound, random, end, workDir) {
    clock.attach(runtime_.scheduler());
}

FakeRuntime::~FakeRuntime() {
    settle();
    std::error_code ec;
    std::filesystem::remove_all(workDir, ec);
}

void FakeRuntime::advance(platform::Millis ms) {
    clock.advance(ms);
    settle();
}

void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace tumbrix::testkit
