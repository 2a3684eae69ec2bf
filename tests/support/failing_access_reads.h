#pragma once
// Makes one read of a file's access list fail, as a disk fault would: while
// an object of this class lives, the `n`th read from its making on (of
// the list the system keeps under "system.posix_acl_access", by fgetxattr,
// getxattr or lgetxattr) fails with `err`; every other read goes to the
// system as it is. The test program's own definitions of those calls stand
// in for the C library's.

namespace tumbrix::testkit {

class FailingAccessRead {
public:
    FailingAccessRead(int n, int err);
    ~FailingAccessRead();
    FailingAccessRead(const FailingAccessRead&) = delete;
    FailingAccessRead& operator=(const FailingAccessRead&) = delete;

    // How many reads of an access list there were since.
    int reads() const;
};

}  // namespace tumbrix::testkit
