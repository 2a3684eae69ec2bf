/*
 * Stands in for write, ftruncate, fsync and unlinkat. Each asks failsNow about its own plan; where
 * the plan says fail, it returns -1 with the planned errno. Otherwise it makes the raw system
 * call, going round the C library. failNext and stopFailing only change the plans' atomic counts
 * and errors.
 */
#include "support/failing_file_calls.h"

#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace tumbrix::testkit {

namespace {

struct Plan {
    std::atomic<int> left{0};  // calls still to fail; negative: all of them
    std::atomic<int> err{0};
};
// One plan for each FileCall, indexed by its value, from Write at 0 to Unlink at 3.
Plan plans[4];

Plan& planOf(FileCall call) { return plans[static_cast<int>(call)]; }

// Whether this call is one to fail; errno is set where it is.
bool failsNow(FileCall call) {
    Plan& plan = planOf(call);
    int left = plan.left.load();
    while (left != 0) {
        // A negative count fails every call and is never lowered. A positive one is lowered by
        // compare-exchange, which reloads left where another call got in first. With count 2 the
        // first two calls fail, and the third sees 0 and passes.
        if (left < 0 || plan.left.compare_exchange_weak(left, left - 1)) {
            errno = plan.err.load();
            return true;
        }
    }
    return false;
}

}  // namespace

void failNext(FileCall call, int count, int err) {
    Plan& plan = planOf(call);
    // The error is stored before the count, so a call that sees the new count also reads the new
    // error.
    plan.err = err;
    plan.left = count;
}

void stopFailing() {
    for (Plan& plan : plans) plan.left = 0;
}

}  // namespace tumbrix::testkit

extern "C" {

ssize_t write(int fd, const void* bytes, size_t size) {
    if (tumbrix::testkit::failsNow(tumbrix::testkit::FileCall::Write)) return -1;
    return ::syscall(SYS_write, fd, bytes, size);
}

int ftruncate(int fd, off_t length) noexcept {
    if (tumbrix::testkit::failsNow(tumbrix::testkit::FileCall::Truncate)) return -1;
    return static_cast<int>(::syscall(SYS_ftruncate, fd, length));
}

int fsync(int fd) {
    if (tumbrix::testkit::failsNow(tumbrix::testkit::FileCall::Sync)) return -1;
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

int unlinkat(int folder, const char* name, int flags) noexcept {
    if (tumbrix::testkit::failsNow(tumbrix::testkit::FileCall::Unlink)) return -1;
    return static_cast<int>(::syscall(SYS_unlinkat, folder, name, flags));
}

}  // extern "C"
