#include "support/full_disk.h"

#include <gtest/gtest.h>

namespace tumbrix::testkit {

FullDisk::FullDisk(rlim_t bytes) {
    EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &was_), 0);
    struct rlimit small = was_;
    small.rlim_cur = bytes;  // only the soft limit, which anyone may lower and raise again
    handler_ = std::signal(SIGXFSZ, SIG_IGN);
    EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
}

FullDisk::~FullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &was_);
    std::signal(SIGXFSZ, handler_);
}

}  // namespace tumbrix::testkit
