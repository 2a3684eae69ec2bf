#pragma once
// Makes system calls fail in the calling process from now on, as a disk or
// a kernel that cannot do them would: each call of `calls` returns -1 with
// errno `err`, without reaching the kernel. It cannot be undone, so call it
// in a child process of the test. Whether the system let it be set.

#include <initializer_list>

namespace tumbrix::testkit {

bool failCalls(std::initializer_list<long> calls, int err);

}  // namespace tumbrix::testkit
