/*
 * Counts and fails reads of the access list while a FailingAccessRead lives. The three calls below
 * stand in for the C library's: each asks failsNow first, and otherwise goes straight to the
 * kernel by syscall. The constructor resets the count and arms the check, and the destructor
 * disarms it, so reads outside a live object are neither counted nor failed.
 */
#include "support/failing_access_reads.h"

#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace tumbrix::testkit {

namespace {

std::atomic<bool> armed{false};
std::atomic<int> seen{0};
std::atomic<int> failing{0};
std::atomic<int> failure{0};

// Whether this read is the one to fail.
bool failsNow(const char* name) {
    if (!armed || name == nullptr || std::strcmp(name, "system.posix_acl_access") != 0) return false;
    // Only reads of that one name count. With n = 2, the first read makes seen 1 and passes, the
    // second makes it 2 and fails, and each later one passes. An n of 0 or less fails none.
    return ++seen == failing;
}

}  // namespace

FailingAccessRead::FailingAccessRead(int n, int err) {
    seen = 0;
    failing = n;
    failure = err;
    armed = true;
}

FailingAccessRead::~FailingAccessRead() { armed = false; }

int FailingAccessRead::reads() const { return seen; }

}  // namespace tumbrix::testkit

extern "C" {

ssize_t fgetxattr(int fd, const char* name, void* value, size_t size) noexcept {
    if (tumbrix::testkit::failsNow(name)) {
        errno = tumbrix::testkit::failure;
        return -1;
    }
    return ::syscall(SYS_fgetxattr, fd, name, value, size);
}

ssize_t getxattr(const char* path, const char* name, void* value, size_t size) noexcept {
    if (tumbrix::testkit::failsNow(name)) {
        errno = tumbrix::testkit::failure;
        return -1;
    }
    return ::syscall(SYS_getxattr, path, name, value, size);
}

ssize_t lgetxattr(const char* path, const char* name, void* value, size_t size) noexcept {
    if (tumbrix::testkit::failsNow(name)) {
        errno = tumbrix::testkit::failure;
        return -1;
    }
    return ::syscall(SYS_lgetxattr, path, name, value, size);
}

}  // extern "C"
