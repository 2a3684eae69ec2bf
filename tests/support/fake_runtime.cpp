/*
 * Builds the platform runtime over a fake clock, recorded sound, scripted random source and
 * recorded end. Each FakeRuntime works in a folder of its own under the system temp folder, named
 * by process id and a per-process counter. Time moves only through advance, which afterwards lets
 * deferred deletions run.
 */
#include "support/fake_runtime.h"

#include <QCoreApplication>
#include <QEvent>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace tumbrix::testkit {

namespace {

constexpr const char* kFolderPrefix = "tumbrix-test-";

// The child of a death test ends without tidying its folder: the folders of
// test runs that have ended go before this run makes its first.
void sweepEndedRuns(const std::filesystem::path& temp) {
    std::error_code ec;
    for (const std::filesystem::directory_entry& e : std::filesystem::directory_iterator(temp, ec)) {
        const std::string name = e.path().filename().string();
        if (name.rfind(kFolderPrefix, 0) != 0) continue;
        // atol stops at the dash, so "tumbrix-test-4312-0" gives 4312. ESRCH from kill with signal
        // 0 means no such process is left.
        const pid_t pid = static_cast<pid_t>(std::atol(name.c_str() + std::strlen(kFolderPrefix)));
        if (pid > 0 && pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH)
            std::filesystem::remove_all(e.path(), ec);
    }
}

std::filesystem::path freshFolder() {
    static std::atomic<int> counter{0};
    // The sweep runs once for each process, when its first folder is made.
    static const bool swept = (sweepEndedRuns(std::filesystem::temp_directory_path()), true);
    (void)swept;
    auto dir = std::filesystem::temp_directory_path() /
               (kFolderPrefix + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // A folder left over under this name, as when a process id comes round again, is cleared
    // first.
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

// runtime_ is declared after every public member, so the clock, sound, random source, end and
// workDir it takes are all built before it.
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
