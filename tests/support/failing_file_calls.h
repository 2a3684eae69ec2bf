#pragma once
// Makes writes, truncations, syncs of files and removals of names fail, as
// a failing disk does: after failNext(call, count), the next `count` calls
// of `call` in this process (every one, for a negative count) fail with
// `err`, until stopFailing(). Every other call goes to the system as it is. The test
// program's own definitions of write, ftruncate, fsync and unlinkat stand
// in for the C library's. Safe to call from a watch of the write steps.

namespace tumbrix::testkit {

enum class FileCall { Write, Truncate, Sync, Unlink };

void failNext(FileCall call, int count, int err);
void stopFailing();

}  // namespace tumbrix::testkit
